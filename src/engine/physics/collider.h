#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collision_mesh.h"

namespace Engine {

/// How a collider rubs and bounces.
struct Surface {
    /// How the values of two surfaces are joined. Of two different rules the later one here holds.
    enum class Blend { Mean, Least, Product, Most };

    float friction = 0.6f;
    float bounce = 0;
    Blend frictionBlend = Blend::Mean, bounceBlend = Blend::Mean;
};
constexpr Surface kFrictionless{.friction = 0, .frictionBlend = Surface::Blend::Least};

/// A shape that things hit, on its object's layer and following its pose and scale. It is part of the nearest `Body` on
/// or above its object; with none it is static, and may still be moved.
///
/// Solid colliders raise `OnContact...` on their body's object, or on their own if they are static.
///
/// A trigger stops nothing. It notices any collider of another body, solid or trigger, provided that one of the two has
/// a body and their layers meet. `OnTrigger...` is raised after each step on the objects of both colliders, and on the
/// body's object of a solid one. A collider that is switched off raises no end or exit.
class Collider : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Surface surface;
    /// Makes a trigger that code moves notice what it passed since the last step. One on a dynamic body always does.
    bool swept = false;
    /// Makes a trigger on a body of a kin pass over the colliders of other bodies of that kin (`Body::kin`). Set it
    /// before the collider is live.
    bool overlooksKin = false;
    /// Lets a trigger on a body lag its body's moves by up to this many metres: it looks again for what is inside it
    /// only once some point of it has moved further than that since it last looked, or it has changed. What moves
    /// into it or out of it is still noticed at the next step. Set it before the collider is live.
    float lagAllowed = 0;

    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool value = true);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 local);

    Ref<Body> AttachedBody() const { return Object().GetAbove<Body>(Search::All); }
    int Layer() const { return Object().Layer(); }

    /// These two follow the object at once, and also work while it is inactive.
    Bounds WorldBounds() const;
    /// `point` itself if it lies inside. For a mesh that is not convex, the nearest point of its bounds.
    Vec3 NearestPoint(Vec3 point) const;

    /// Lets this pair pass through each other, with neither contacts nor trigger notices.
    void Ignore(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

    /// Public so that the kernel sees which hooks the derived classes have.
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnHierarchyChanged() override;
    void OnLayerChanged() override;

protected:
    explicit Collider(Vec3 center) : center(center) {}

    /// Tells the simulation to look at this collider again.
    void Changed();

private:
    friend class Dynamics::World;

    struct Link {
        Dynamics::Fixture* fixture = nullptr;
        bool queued = false, rebind = false;
        bool waiting = false;  ///< Queued, but left for the first search that can find it.
    };

    /// The shape of an object with this pose and scale.
    Dynamics::Shape ShapeAt(const Pose& pose, Vec3 scale) const;
    virtual Dynamics::Shape CenteredShape(const Pose& pose, Vec3 scale) const = 0;

    Vec3 center;
    bool trigger = false;
    std::vector<Ref<Collider>> ignored;
    NotCloned<Link> link;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = {}) : Collider(center), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    Dynamics::Shape CenteredShape(const Pose& pose, Vec3 scale) const override;

    Vec3 size;
};

/// It grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    Dynamics::Shape CenteredShape(const Pose& pose, Vec3 scale) const override;

    float radius;
};

class CapsuleCollider final : public Collider {
public:
    enum class Along { X, Y, Z };

    /// The height includes both caps.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Along axis = Along::Y)
        : Collider(center), radius(radius), height(height), axis(axis) {}

    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    Along Axis() const { return axis; }
    void SetAxis(Along value);

private:
    Dynamics::Shape CenteredShape(const Pose& pose, Vec3 scale) const override;

    float radius, height;
    Along axis;
};

/// For shapes that boxes cannot make; boxes are faster and firmer. As it stands it is a hollow skin for static things;
/// `convex` makes it the solid hull of its vertices, which suits a dynamic body or a ramp.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(CollisionMeshPtr mesh, bool convex = false);

    const CollisionMesh& Triangles() const { return *mesh; }

private:
    Dynamics::Shape CenteredShape(const Pose& pose, Vec3 scale) const override;

    CollisionMeshPtr mesh;
    bool convex;
};

struct ContactPoint {
    Vec3 position;
    Vec3 normal;  ///< Points at the receiver of the notice.
};

/// Two solid colliders touching, as the receiver of the notice sees it.
struct Contact {
    Ref<Collider> own, other;
    Ref<Body> otherBody;               ///< Empty if the other is static.
    Ref<SceneObject> otherObject;      ///< The other body's object, or the static collider's.
    std::vector<ContactPoint> points;  ///< Never empty; the deepest comes first.
    Vec3 relativeVelocity;             ///< The other's minus the receiver's, from before they pushed each other.
    Vec3 impulse;                      ///< What the receiver was given in this step.

    Vec3 Point() const { return points.front().position; }
    Vec3 Normal() const { return points.front().normal; }
    /// Positive, on both sides, when the two were approaching.
    float ClosingSpeed() const { return Dot(relativeVelocity, Normal()); }
};

}  // namespace Engine
