#pragma once

#include <functional>
#include <optional>

#include "engine/base/event.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/rig/view_hold.h"
#include "engine/scene/component.h"

namespace Engine {

class MeshView;
struct DrawnPoint;

/// Where a rig wants the camera.
struct Shot {
    Pose pose;
    float fieldOfView = 50;
};

/// A ring around the followed object on which the camera can sit.
struct Orbit {
    float height = 0;
    float radius = 0;
    float tilt = 0;  ///< Degrees by which the view is raised above its aim point.
};

/// Eases one axis of a rig back to its home while nobody steers it.
struct Recentering {
    bool enabled = false;
    float waitSeconds = 1;
    float seconds = 2;
    float maxSpeed = kInfinity;  ///< Units of the axis a second.

    /// Stops a move under way; the wait starts again.
    void Cancel() { idleSeconds = velocity = 0; }
    float Step(float value, float home, float deltaSeconds);

    float idleSeconds = 0, velocity = 0;
};

/// Shifts the shot of the rig on its object, in the camera's own axes, without turning it.
class RigOffset : public Component {
public:
    Vec3 offset;
};

/// A free-look camera: it circles an object on a surface through three orbits. It only proposes a shot; a RigBrain
/// shows that of the rig enabled last. Orbits and offsets grow with the scale of the followed object.
class OrbitRig : public Component {
public:
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;  ///< None means `follow`.
    Vec3 aimOffset;           ///< World offset of the aim point from `lookAt`.
    float lift = 0;           ///< Raises both the orbits and the aim point.
    Orbit top{4.5f, 1.75f}, middle{2.5f, 3}, bottom{0.4f, 1.3f};
    float fieldOfView = 50;
    /// Seconds in which the camera makes up nearly all of its lag: sideways, upward and along the view.
    Vec3 damping{0.3f, 0.3f, 0.3f};
    float maxLag = kInfinity;  ///< Metres.

    float heading = 0;       ///< World yaw of the view, degrees.
    float elevation = 0.5f;  ///< 0 on the bottom orbit, 0.5 on the middle one, 1 on the top one.
    /// Elevation that the view is brought up to, by `raiseRate` a second, while it lies under it: for an object lying
    /// on the ground, as a body lies, a view from under it looks up past the object. 0 leaves the elevation alone.
    float leastElevation = 0;
    float raiseRate = 1;
    /// Asked once a frame while the rig is live and time runs: the changes of heading and elevation.
    Callback<Vec2()> steering;
    /// Takes over the heading from the rig that was live before it.
    bool inheritsView = false;

    Recentering headingRecentering;    ///< To the way the followed object faces.
    Recentering elevationRecentering;  ///< To the middle orbit.
    float recenterWithin = 180;        ///< The heading is left alone while it is more degrees off than this.

    /// Solid colliders of these layers, other than the followed object's own, never come between the camera and its aim
    /// point.
    uint32_t wallLayers = 0;
    uint32_t fixtureLayers = 0;   ///< Here only broad colliders count as walls: posts pass by without a jolt.
    float wallClearance = 0.25f;  ///< Metres kept between the eye and any wall: more than its near plane reaches.
    /// Metres by which the camera rises over the aim point as walls pull it in, so that close to the followed object
    /// it looks over its head rather than into it. Where it can look past a shoulder it rises by `shoulderRise` only.
    float overheadRise = 0;
    /// Metres by which the camera also moves aside, and as far back, as walls pull it in, to the right of the view if
    /// positive, so that it looks past the followed object's shoulder: past the other one where walls leave more room
    /// there.
    float shoulderSide = 0;
    /// Metres over the aim point from which the camera looks past the shoulder, along the view that it was steered to.
    float shoulderRise = 0;
    /// Metres under the aim point to which the camera past the shoulder comes down instead as the view is steered to
    /// look up from the bottom orbit, so that it looks up past the followed object rather than over it into the sky.
    float shoulderDrop = 0;
    /// Metres about the aim point that stay in view as walls pull the camera in over it: the view tilts down or up as
    /// far as it must, the more the closer the camera comes. Past a shoulder it keeps the orbit's pitch as far as that
    /// leaves them within the picture's height, and turns toward the aim point as far as it must for that to lie just
    /// within the edge of the picture, never so far behind in easing that it leaves it. 0 keeps the aim.
    float framedRadius = 0;
    /// Share of the way in from the edge of the picture to its middle at which the view turned toward the followed
    /// object beside it frames him: further in than the edge, his head and shoulders show whole rather than cut by it.
    float framedAside = 0;
    /// Share of the picture's height, from its bottom, over which the view beside the followed object keeps its aim
    /// point, looking down on it as far as it must: from beside his head, a level view would show his head alone at
    /// the bottom edge. 0 keeps the steered pitch. Looking up, it is left alone.
    float framedHigh = 0;
    /// Share of the picture's height, from its bottom, that the top of the followed object stays under as the view
    /// beside him looks down, as far as that keeps it looking down: over that lie the bars of what is shown over the
    /// picture. 1 lets him up to its top edge.
    float framedTop = 1;
    /// Degrees that the view looks down at most once walls have pulled the camera in beside the followed object's head
    /// past its shoulder, eased in as they pull it in.
    float steepestDownBeside = 90;
    /// Degrees that the view looks down at most as the camera passes right over the followed object's head on the way
    /// over to his other shoulder, where no turn of a view as steep as `steepestDownBeside` keeps him in the picture;
    /// coming down beside the other shoulder, the camera waits for the view to turn onto him there. 0 leaves him out of
    /// the picture on the way over, and the view is never held on him.
    float steepestOverHead = 0;
    /// Metres over the followed object's origin of its middle, which stays in the lower third of the picture as an
    /// orbit's tilt raises the view to look up: raised further, the followed object would sit on the bottom edge of the
    /// picture or under it. 0 leaves the tilt alone.
    float middleHeight = 0;
    float aspect = 16.f / 9;  ///< Width over height of the picture: the brain sets it from its camera.

    /// Starts again from this place, with no lag: the heading becomes that of `rotation`.
    void ForcePose(Vec3 position, Quat rotation);
    /// Takes its next shot as if the followed object had always stood where it stands then: with no lag behind it,
    /// and each of its eases, out from walls, past a shoulder, onto the followed object beside it, run to its end. The
    /// heading and elevation stay as they are set.
    void Settle();

    void Steer(Vec2 change);
    /// Moves on by `seconds`. A rig whose target is gone holds its last shot.
    const Shot& Advance(float seconds);

    /// The rig enabled last, or none.
    static Ref<OrbitRig> Live();
    /// The view that the player steers by, from `rotation`, that of the camera that shows the live rig: without the
    /// turn by which that rig has turned it on its own to keep the followed object in the picture beside it. What he
    /// does is read against it, so that the rig's framing, which eases in and out as walls come and go, never steers
    /// him.
    static Quat Steered(Quat rotation);

    /// The body that carries the followed object without being its own, as a vehicle that a rider sits in or is
    /// getting into: none while it moves by itself, or is followed itself.
    Ref<Body> Carrier() const;
    /// Where the rig looked at in its last shot.
    Vec3 AimPoint() const { return aimPoint; }

    /// The nearest point to `position` that the camera can see the followed object from, going no further into walls
    /// than the rig's last shot did, and out of the posts and of the followed object's own solids. A blend or an
    /// interpolation between two clear shots passes through it.
    Vec3 KeptClear(Vec3 position) const;
    /// Metres about `eye` that are clear of the followed object's own drawn parts, up to `wallClearance`: fewer where
    /// no point near is as far off them as off the walls, as in a gap between a vehicle's roof and a low fixture over
    /// it. The camera's near plane is fitted within it.
    float ClearanceAt(Vec3 eye) const;

private:
    /// A target that moves this far in one step was teleported, and is not chased.
    static constexpr float kTeleportMetres = 25;
    /// Kept between a ball and what it is moved out of: one that only touches a collider still counts as reaching
    /// into it.
    static constexpr float kSkinMetres = 0.005f;

    void OnEnable() override;
    void OnDisable() override;

    /// Forgets the lag and the eases under way.
    void Restart();
    /// Moves on by `seconds` but for the recentering.
    const Shot& TakeShot(float seconds);
    Orbit OrbitNow() const;
    /// Where the camera wants to be on the orbit, looking at `target`, before walls pull it in.
    Pose OnOrbit(Vec3 target) const;
    /// The heading from which the camera looks at the followed object from its own side of the vehicle that it has
    /// just got into, if that vehicle stands between `aim` and `wanted`: rather than at him through the vehicle.
    std::optional<float> SideOfCarrier(Vec3 aim, Vec3 wanted) const;
    /// Whether a ball of `wallClearance` going from `from` to `to` meets the carrier.
    bool CarrierBetween(Vec3 from, Vec3 to) const;
    /// `rotation`, the view from `position` raised over `aim` by an orbit's tilt, raised no further than leaves the
    /// followed object's middle in the lower third of the picture: where it is, not where the lagging camera follows
    /// it, which lies over it as it falls.
    Quat KeptLow(Quat rotation, Vec3 position, Vec3 aim) const;
    /// 0 with the camera where it wants to be, 1 with walls pulling it all the way in.
    float PulledIn(Vec3 eye, Vec3 wanted) const;
    void Recenter(float seconds);
    void FollowTarget(float seconds);
    Vec3 AvoidWalls(Vec3 aim, Vec3 wanted, float seconds);
    /// The view from `eye`, where walls have pulled the camera in from `wanted`, with the followed object in it.
    Quat KeepInView(Quat rotation, Vec3 eye, Vec3 wanted, Vec3 subject, float seconds);
    /// Degrees that the view looks up by, at most, to see the point at `toSubject` from the eye no lower than
    /// `framedHigh` of the way up the picture, looking down by no more than `steepestDownBeside`; straight up where
    /// `framedHigh` is 0.
    float FramedPitch(Vec3 toSubject) const;
    /// `rotation`, turned and pitched as little as it takes for the ball of `framedRadius` about `subject` to lie
    /// within the picture from `eye`, where walls have pulled the camera in from `wanted`, while the view is held on
    /// him: once the player steers it quicker than its eases follow, as in one instant turn to look past his other
    /// shoulder, until they have caught up beside the shoulder that it went over to. At the pace that they follow, they
    /// keep him in the picture themselves, and glide where a hold would jerk the view after him.
    Quat KeptOnHim(Quat rotation, Vec3 eye, Vec3 wanted, Vec3 subject, float seconds);
    /// 1 with the camera at `eye` right over `subject` on the way over to the other shoulder, 0 beside him or under.
    float OverHisHead(Vec3 eye, Vec3 subject) const;
    /// A point near the followed object and clear of walls, from which to look for them.
    Vec3 Start(Vec3 aim) const;
    /// Over whatever lies on the aim point, as a car that has landed on the followed object: where a ball of
    /// `wallClearance` coming down onto it stops.
    Vec3 OverTheTop(Vec3 aim) const;
    /// The walls and broad fixtures that a ball of `wallClearance` at `point` reaches into: a cast that starts there
    /// would not see them.
    std::vector<Ref<Collider>> WallsAt(Vec3 point) const;
    /// Where a ball of `wallClearance` going from `from` toward `to` first meets a wall, if it does.
    std::optional<CastHit> FirstWall(Vec3 from, Vec3 to) const;
    /// How far a ball of `wallClearance` gets from `from` toward `to`, in metres, before it meets a wall.
    float Room(Vec3 from, Vec3 to) const;
    /// The walls and fixtures of these layers, other than the followed object's own body.
    Physics::Filter Walls(LayerMask layers) const;
    /// The body that the followed object moves with: the outermost one that it is part of, so that a vehicle that a
    /// rider sits in, or is getting into, counts as his own, and the camera keeps out of it rather than being pulled
    /// in by it.
    Ref<Body> OwnBody() const;
    /// Whether it changed.
    bool TakeOwnBody();
    /// From `low` over the aim point, to the shoulder that the camera looks past, as far as the walls leave room there.
    Vec3 Aside(Vec3 low, float size, float seconds);
    /// Where the camera goes out to toward `wanted`, from the close-up or, where that is wedged in a pocket, from
    /// `pivot`, which becomes the close-up.
    Vec3 OutOfPocket(Vec3 pivot, Vec3 wanted);
    /// `position`, moved up or down as far as the walls let it so that it stands no nearer to `pivot` than the camera
    /// past the shoulder does: going over from one shoulder to the other, it goes round the followed object's head
    /// rather than past it so close that it would have to be hidden.
    Vec3 OffTheHead(Vec3 pivot, Vec3 position) const;
    /// How far past a shoulder the camera stands once walls pull it all the way in: 0 right over the aim point.
    float PastShoulder() const;
    /// The share of the way past the shoulder on its side at which `further`, the close-up carried on along a wall
    /// behind it, stands out from `raised`, over the aim point.
    float CarriedPast(Vec3 raised, Vec3 further, float size) const;
    /// Metres over `pivot`, from `ShoulderRise` down to none, from which the way past a shoulder, either of them, has
    /// room: the highest that leaves it nearly all of its room, or else the one that leaves it most. Under a ceiling
    /// that slopes down over the way aside, as an awning's does out from a shop front, the camera looks past his
    /// shoulder from beside his head rather than from over it, where the ceiling would shut the way.
    float OpenRise(Vec3 pivot, float size) const;
    /// Metres aside, and as far back, from which the camera looks past the shoulder: more as the view is steered from
    /// the middle orbit toward the top one, to look down.
    float ShoulderSide() const;
    /// Metres over the aim point from which the camera looks past the shoulder: fewer, down to under it, as the view
    /// is steered from the middle orbit toward the bottom one.
    float ShoulderRise() const;
    /// `side` eased in and out, as the camera moves over from one shoulder to the other.
    float Sideways() const;
    /// As far toward `to` as the walls let it go.
    Vec3 Clear(Vec3 from, Vec3 to) const;
    /// As far toward `position` from `from` as the walls let it go, round the posts, out of the followed object and
    /// the walls at once, and off the followed object's drawn solid parts, as its mirrors, that stand out of its
    /// solids.
    Vec3 ClearFrom(Vec3 from, Vec3 position) const;
    /// The first steps of that: up over the followed object where nothing near is out of both, or else past another of
    /// its sides, or where all of them are shut, to the nearest point out of them all.
    Vec3 OutOfSolids(Vec3 from, Vec3 position) const;
    /// Out of the posts again, where the way out of the walls led back into one, as past the end of a car stopped
    /// along a low wall: round or over it, if that leaves it out of the walls too, or else to the nearest point out of
    /// them all.
    Vec3 KeptOffPosts(Vec3 position) const;
    /// The rigid parts shown of the followed object's own body that are on the wall layers, those of a vehicle and not
    /// of its rider, but for those that thin out as the camera comes close. Looked for once a frame: a body's parts
    /// seldom change, and a frame asks for them at every shot and fit of the near plane.
    const std::vector<Ref<MeshView>>& OwnDrawnParts() const;
    /// How far the camera keeps off those: as far as off the walls.
    float DrawnKeep() const;
    /// The point of those nearest to `position`, if any is within that.
    std::optional<DrawnPoint> NearestOwnDrawn(Vec3 position, const std::vector<Ref<MeshView>>& parts) const;
    /// Moved as little as it takes to stand as far off those as off the walls.
    Vec3 OffOwnDrawn(Vec3 position, const std::vector<Ref<MeshView>>& parts) const;
    /// The first point on the way in from `position` to `from` that is as far off those as off the walls, and out of
    /// the walls and the followed object's solids, if any is.
    std::optional<Vec3> InOffOwnDrawn(Vec3 from, Vec3 position, const std::vector<Ref<MeshView>>& parts) const;
    /// The nearest point past a side of the followed object's own solids about `position`, found from `from`, that is
    /// clear of them and of the walls, if any is: where the way out across the nearest side is shut.
    std::optional<Vec3> PastOwnSides(Vec3 from, Vec3 position) const;
    /// The followed object's own solids that a ball of `wallClearance` at `point` reaches into: the walls leave them
    /// out, and a blend from another rig's shot may cross them.
    std::vector<Ref<Collider>> OwnAt(Vec3 point) const;
    /// Those and the walls that the ball reaches into.
    std::vector<Ref<Collider>> OwnOrWallsAt(Vec3 point) const;
    /// The posts and other narrow fixtures that do not count as walls that a ball of `wallClearance` at `point`
    /// reaches into.
    std::vector<Ref<Collider>> PostsAt(Vec3 point) const;
    /// As far toward `position` from `from` as the walls let it go, moved sideways out of the posts; or over them
    /// where the walls leave no way round.
    Vec3 AroundPosts(Vec3 from, Vec3 position) const;
    /// The plane that a ball of `wallClearance` at `position` keeps in front of to stay out of `solid`: across from its
    /// nearest point, or from within it out across its thinnest way; `level` keeps the plane upright.
    Plane OutsideOf(const Collider& solid, Vec3 position, bool level) const;
    /// Moved by as little as it takes for a ball of `wallClearance` about it to reach into none of the solids that
    /// `reached` finds about it, nor about where that moves it: in a corner, out of both walls at once rather than out
    /// of one into the other. `level` moves it level.
    Vec3 PushedOut(Vec3 position, bool level, const std::function<std::vector<Ref<Collider>>(Vec3)>& reached) const;
    /// The nearest point to `position`, within `reach` of it and no lower than the followed object, at which a ball of
    /// `wallClearance` reaches into none of the solids that `reached` finds: out across whichever side of those it lies
    /// within is nearest, and round the solids joined to them on the way, as the buildings of a row are, rather than
    /// into them or into the ground.
    std::optional<Vec3> OutOfAll(Vec3 position, float reach,
                                 const std::function<std::vector<Ref<Collider>>(Vec3)>& reached) const;

    Shot shot;
    Vec3 aimPoint;
    Ref<Body> ownBody;  ///< As `OwnBody` was at the last shot.
    /// `OwnDrawnParts` as found in a frame, of a body.
    struct DrawnParts {
        std::vector<Ref<MeshView>> parts;
        Ref<Body> of;
        int64_t frame = -1;
    };
    mutable DrawnParts ownDrawn;
    Vec3 anchor;  ///< The followed position, lagging.
    bool anchored = false;
    bool settling = false;  ///< The next shot settles.
    /// Where the camera stops once walls pull it all the way in, over, beside and behind the aim point; always clear of
    /// them.
    Vec3 closeUp;
    float riseShare = 1;   ///< How much of the highest rise the ceilings leave.
    float side = 1;        ///< 1 past the shoulder that `shoulderSide` names, -1 past the other one, evenly between.
    float sideWanted = 1;  ///< The shoulder that it goes over to, or stays past.
    float shoulderRoom = 1, roomVelocity = 0;  ///< How much of the way past that shoulder the walls leave, eased.
    float shoulderDip = 0;  ///< Metres under `ShoulderRise` that the ceilings take the camera past the shoulder, eased.
    float carriedPast = 0;  ///< How far past its shoulder the last close-up was carried, as `CarriedPast`.
    float freeShare = 1;    ///< How much of the way out from `overhead` to the orbit the walls leave.
    /// Degrees by which the view is turned toward the followed object beside it, to the right if positive: eased, and
    /// as far as it would go in the last shot.
    float turnToFrame = 0, turnWanted = 0;
    /// Turns the view on from there to hold the followed object in the picture, while the eases catch up.
    ViewHold hold;
    float headingSteered = 0;  ///< `heading` as it was in the last shot.
    bool framing = false;      ///< The last shot's turn kept the followed object in the picture.
    /// Degrees that the last shot's view had yet to turn to frame him beside the other shoulder, on the way over to it.
    float turnLeft = 0;
    float overHead = 0;  ///< How far the view has gone over to looking down on him as steeply as over his head.
};

}  // namespace Engine
