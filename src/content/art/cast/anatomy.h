#pragma once

#include "content/art/cast/skeleton.h"
#include "content/art/kit/solids.h"

// The pieces that every body is made of, modelled around the rest pose. Limbs are those of the right side.
namespace Content {

/// Factors on the girth of an average man.
struct Physique {
    float chest = 1, waist = 1, hips = 1, arms = 1, legs = 1;
    float bust = 0, belly = 0;  ///< Metres forward.
};

/// The line between the lips, and half the gap between them when shut.
constexpr float kMouthHeight = 1.6385f, kLipsParted = 0.001f;

/// A level slice through a body part.
struct Section {
    float y, radiusX, radiusZ, z = 0, x = 0;
};

/// A body part as slices from the bottom up.
struct Form {
    std::vector<Section> sections;
    float x = 0;
    int sides = 8;
    float squareness = 0.1f;

    Section At(float y) const;
    /// The smooth solid between two heights, `extra` thicker than the skin: garments are layers of their wearer's form.
    Shape Layer(float bottom, float top, Surface surface, float extra = 0) const;
};

Form TrunkForm(const Physique& physique);
Form ArmForm(const Physique& physique);
Form LegForm(const Physique& physique);
Form HeadForm();

/// A shell over the skull down to a line of these heights: hair, helmets, hoods.
Shape Scalp(float front, float side, float back, float thickness, Surface surface);
Shape NeckShape(Surface surface, float radius = 0.05f);

/// The right hand at rest, from its wrist: a finger's place across the palm, from the thumb's side, its girth at the
/// knuckle and its length beyond the middle joint.
struct FingerLayout {
    float z, radius, tip;
};
inline constexpr FingerLayout kFingerLayout[] = {
    {0.0355f, 0.0104f, 0.036f}, {0.0145f, 0.0108f, 0.039f}, {-0.0065f, 0.0104f, 0.037f}, {-0.0275f, 0.009f, 0.029f}};
/// The thumb's axis from its root in the heel of the hand to its tip, and its girth at each of those points.
inline constexpr Vec3 kThumbPath[] = {
    {-0.01f, -0.022f, 0.022f}, {-0.024f, -0.05f, 0.045f}, {-0.034f, -0.07f, 0.048f}, {-0.042f, -0.09f, 0.044f}};
inline constexpr float kThumbRadii[] = {0.017f, 0.0125f, 0.011f, 0.0088f};

Shape Fist(Surface back, Surface fingers, float scale = 1);
/// Both hands, bound: four fingers that bend at the knuckles and the middle joints, and a thumb. At rest they hang
/// open.
Shape HandPair(Surface back, Surface fingers, float scale = 1);
Shape Shoe(Surface upper, Surface sole, float width = 1);
/// A crescent moon in the x-y plane, open toward +x.
Outline CrescentOutline(float radius);

// These bind a shape by where its points are, and return it. Pairs gain their mirror image on the left.
Shape OnTrunk(Shape shape);
Shape OnBone(Shape shape, HumanBone bone);
/// To the head, but the chin and what lies below the lips in front to the jaw.
Shape OnHead(Shape shape);
Shape OnArms(Shape right);
Shape OnLegs(Shape right);
Shape OnFeet(Shape right);
Shape OnBoth(Shape right, HumanBone rightBone);
/// For skirts and coat tails, which follow the nearer thigh more toward the hem.
Shape OnSkirt(Shape shape);

/// Adds a decal and its mirror image.
void DecalPair(Shape& shape, SeenFrom side, const Outline& outline, Surface surface, float lift = 0.003f);

}  // namespace Content
