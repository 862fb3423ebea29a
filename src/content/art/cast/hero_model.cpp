/*
 * Builds the hero as one skinned view per body slot, so that slots can be dressed separately. Slot
 * functions paint their shapes with zone numbers instead of colours, and these are resolved in one
 * of two ways: SlotMesh turns them into texture coordinates for the swatch material of
 * OutfitMaterial, while HeroShape replaces them with an outfit's real colours for pictures.
 * AddHero needs the skeleton first, then hangs the slot views and the accessory anchors on it.
 * Meshes, materials and icons are kept on shelves by key and made on demand.
 */
#include "content/art/cast/hero_model.h"

#include "content/art/cast/anatomy.h"
#include "content/art/cast/scarf.h"
#include "content/art/kit/catalogue.h"
#include "content/art/kit/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace Content {
namespace {

using namespace Palette;
using enum HumanBone;

// The hero is modelled in zones, whose number stands in for the red of a surface. An outfit is a row of pixels with a
// colour for each zone, so that one material re-dresses any slot.
constexpr int kZoneCount = 6;
// Only the red carries the zone. The numbers after the colour survive both SlotMesh and HeroShape,
// so they are the same in every outfit.
constexpr Surface kSuit{{0}, 0.12f}, kUnder{{1}}, kMetal{{2}, 0.45f}, kCloth{{3}}, kLight{{4}, 0, 1}, kShell{{5}, 0.3f};

// The colours stand in zone order: suit, under, metal, cloth, light, shell. In "Midnight", for
// example, index 3 makes the cloth violet. The name is the key for lookups and must match its
// entry in kHeroOutfits.
struct Outfit {
    std::string_view name;
    std::array<Color, kZoneCount> colors;
};

constexpr Outfit kOutfits[] = {
    {"Brasslune", {Hex(0x14a3a8), Hex(0x1f2c55), Hex(0xf2b53c), Hex(0xf4553a), Hex(0x9cf8ff), kWhite}},
    {"Midnight", {Hex(0x363a55), kInk, kSilver, kViolet, Hex(0xd9a6ff), kSlate}},
    {"Ember", {kRed, Hex(0x38222c), kOrange, kYellow, Hex(0xffe08a), kCharcoal}},
    {"Glacier", {kWhite, Hex(0x5b86b8), kSky, kBlue, kCyan, kCloud}},
    {"Viper", {kGreen, Hex(0x1d3028), kSteel, kLime, Hex(0xe2ff70), kForest}},
    {"Regal", {kViolet, Hex(0x2e1c4f), kYellow, kWhite, kPink, kCream}},
    {"Sunburst", {kYellow, kRust, kWhite, kTeal, kWhite, kOrange}},
};

constexpr Physique kPhysique{.chest = 1.12f, .waist = 0.95f, .hips = 0.98f, .arms = 1.14f, .legs = 1.08f};
constexpr float kArmX = RestPosition(RightUpperArm).x, kLegX = RestPosition(RightThigh).x;
// The index of "ExternalBody" in kHeroSlots. SlotMesh and AddHero both give this slot the scarf's
// extra joints, so it must follow if the slots are reordered.
constexpr int kPackSlot = 9;

// Valid only until the colour is overwritten. Zone surfaces must be painted unmixed: an even blend
// of zones 0 and 2 would read as zone 1.
int ZoneOf(const Shape::Point& point) { return RoundInt(point.surface.color.r); }

Shape Helmet() {
    Shape helmet = Scalp(1.775f, 1.63f, 1.6f, 0.016f, kShell);
    helmet.Decal(SeenFrom::Back, Symmetric({{0.12f, 1.59f}, {0.12f, 1.665f}, {0, 1.71f}}), kSuit);
    const Outline crest = {{0.135f, 1.775f}, {0.115f, 1.86f},   {0.03f, 1.915f},  {-0.08f, 1.915f},
                           {-0.2f, 1.85f},   {-0.115f, 1.845f}, {-0.135f, 1.74f}, {-0.02f, 1.76f}};
    helmet.Add(ExtrudeX(crest, 0.034f, 0.008f).Paint(kMetal));
    Shape ear = Cone(0.048f, 0.036f, 0.024f, 8).Paint(kMetal).Add(Cylinder(0.02f, 0.03f, 6).Paint(kLight));
    // Lays the ear piece's axis along x, pointing outward. The fin is added afterwards because it
    // is drawn upright in side view and has its own turn and move.
    ear.Turn({0, 0, -90}).Move({0.122f, 1.71f, 0});
    ear.Add(ExtrudeX({{0, 1.745f}, {-0.15f, 1.81f}, {-0.04f, 1.69f}}, 0.012f)
                .Turn({0, -8, 0})
                .Move({0.122f, 0, 0})
                .Paint(kMetal));
    // The neck is added after OnBone so that it is not tied to the head with the helmet.
    return OnBone(helmet.AddPair(ear), Head).Add(NeckShape(kUnder, 0.055f));
}

Shape Visor() {
    Shape face = HeadForm().Layer(1.578f, 1.8f, kUnder, 0.003f);
    DecalPair(face, SeenFrom::Front, {{0, 1.695f}, {0.072f, 1.712f}, {0.094f, 1.756f}, {0, 1.738f}}, kLight);
    face.Add(Loft({RingAtY(Symmetric({{0, 0.125f}, {0.06f, 0.1f}, {0.085f, 0.02f}}), 1.572f),
                   RingAtY(Symmetric({{0, 0.145f}, {0.08f, 0.11f}, {0.11f, 0.02f}}), 1.675f)})
                 .Paint(kShell));
    return OnBone(face, Head);
}

Shape Torso() {
    const Form trunk = TrunkForm(kPhysique);
    Shape torso = trunk.Layer(1.04f, 1.555f, kSuit);
    for (SeenFrom side : {SeenFrom::Front, SeenFrom::Back})
        DecalPair(torso, side, {{0.055f, 1.04f}, {0.3f, 1.04f}, {0.3f, 1.37f}, {0.14f, 1.31f}}, kUnder);
    DecalPair(torso, SeenFrom::Front, {{0, 1.29f}, {0.2f, 1.42f}, {0.2f, 1.465f}, {0, 1.335f}}, kShell, 0.006f);
    torso.Add(ExtrudeZ(CrescentOutline(0.062f), 0.02f)
                  .Turn({0, 0, 90})
                  .Turn({-8, 0, 0})
                  .Move({0, 1.425f, 0.135f})
                  .Paint(kMetal));
    // Shows when his pack is off.
    torso.Add(ExtrudeZ(CrescentOutline(0.085f), 0.02f).Turn({0, 0, 35}).Move({0, 1.36f, -0.132f}).Paint(kMetal));
    // Suit and underlayer meet at 1.04. The belt spans 1.015 to 1.065 and stands 0.012 proud,
    // which hides that seam.
    torso.Add(trunk.Layer(0.85f, 1.04f, kUnder)).Add(trunk.Layer(1.015f, 1.065f, kMetal, 0.012f));
    torso.Add(Gem(0.032f).Move({0, 1.04f, 0.12f}).Paint(kLight));
    torso.AddPair(
        BevelBox({0.075f, 0.085f, 0.05f}, 0.012f).Turn({0, -22, 0}).Move({0.1f, 1.02f, -0.118f}).Paint(kShell));
    return OnTrunk(torso);
}

Shape UpperArms() {
    Shape pauldron = Lathe({{0.098f, -0.05f}, {0.094f, 0.01f}, {0.06f, 0.055f}, {0, 0.068f}}, 8).Paint(kMetal);
    // The sleeve ends at 1.17, where Forearms takes over with the same ArmForm and physique, so
    // the two slots share an edge. A change to either height or to the form has to be made in
    // both.
    return OnArms(ArmForm(kPhysique).Layer(1.17f, 1.518f, kSuit))
        .Add(OnBoth(pauldron.Turn({0, 0, -24}).Move({kArmX, 1.465f, 0}), RightUpperArm));
}

Shape Forearms() {
    // The bracer has a form of its own, flaring toward the elbow. It reaches up to 1.115, over the
    // lower end of the sleeve at 1.09, so no gap shows between them.
    const Form bracer{.sections = {{0.915f, 0.044f, 0.047f}, {1.08f, 0.068f, 0.07f}, {1.115f, 0.066f, 0.068f}},
                      .x = kArmX};
    Shape gauntlet = bracer.Layer(0.915f, 1.115f, kMetal)
                         .Decal(SeenFrom::Right, RectangleBetween({-0.011f, 0.95f}, {0.011f, 1.07f}), kLight);
    gauntlet.Add(ExtrudeX({{-0.04f, 1}, {-0.115f, 1.17f}, {-0.04f, 1.1f}}, 0.016f).Move({kArmX, 0, 0}).Paint(kMetal));
    return OnArms(ArmForm(kPhysique).Layer(1.09f, 1.17f, kSuit)).Add(OnBoth(gauntlet, RightForearm));
}

Shape Hands() { return HandPair(kUnder, kShell, 1.15f); }

Shape Thighs() {
    // The thighs reach up to 1.0 while the torso goes down to 0.85, so the two slots overlap at
    // the hips. The lower end at 0.52 is where Shins begins.
    Shape thigh = LegForm(kPhysique).Layer(0.52f, 1, kUnder);
    return OnLegs(
        thigh.Decal(SeenFrom::Right, {{-0.075f, 0.97f}, {0.075f, 0.97f}, {0.018f, 0.58f}, {-0.018f, 0.58f}}, kSuit));
}

Shape Shins() {
    const Form leg = LegForm(kPhysique);
    return OnLegs(leg.Layer(0.44f, 0.52f, kUnder).Add(leg.Layer(0.08f, 0.44f, kSuit, 0.006f)));
}

Shape Feet() { return OnFeet(Shoe(kShell, kUnder, 1.12f)); }

Shape ScarfTail() {
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < Scarf::kRest.size(); ++i) {
        // The tail widens by 0.008 on each side per joint, so joint 2 has a half width of 0.051.
        // On the last ring the two sides hang 0.09 below the middle, which forks the end.
        const float half = 0.035f + 0.008f * static_cast<float>(i), point = i + 1 == Scarf::kRest.size() ? 0.09f : 0;
        const Vec3 at = Scarf::kRest[i];
        rings.push_back({at + Vec3{half, -point, 0}, at + Vec3{0, 0, 0.014f}, at + Vec3{-half, -point, 0},
                         at + Vec3{0, 0, -0.014f}});
    }
    return std::move(Loft(rings).Smooth(70).Paint(kCloth).Bind([](Vec3 p) {
        // Walks down to the joint whose ring the point belongs to and gives it the whole weight.
        // The margin of 0.02 stops a ring at its own joint, provided the joints descend by more
        // than that. The bound on the size keeps the forked tips, which hang lower still, on the
        // last joint.
        std::uint8_t joint = 0;
        while (joint + 1u < Scarf::kRest.size() && p.y < Scarf::kRest[joint].y - 0.02f) ++joint;
        // Scarf joints are numbered after the skeleton's bones, matching the order in which
        // AddHero appends them to the view.
        const auto bone = static_cast<std::uint8_t>(kBoneCount + joint);
        return Binding{bone, bone, 0};
    }));
}

/// The winch that winds his rope, with the moon glowing on its face.
Shape PackAndScarf() {
    Shape winch = Lathe({{0.125f, 0}, {0.135f, 0.06f}, {0.122f, 0.078f}, {0.108f, 0.07f}}, 16).Paint(kMetal);
    // The drum is turned on a vertical axis, then tipped so that its top faces backward. What
    // follows is placed in the tipped space: the moon at z = -0.078 lies level with the rim's
    // height of 0.078.
    winch.Add(Cylinder(0.108f, 0.01f, 16).Move({0, 0.07f, 0}).Paint(kUnder)).Turn({-90, 0, 0});
    winch.Add(ExtrudeZ(CrescentOutline(0.088f), 0.01f).Turn({0, 0, 35}).Move({0, 0, -0.078f}).Paint(kLight));
    winch.AddPair(TaperTube({{0.07f, -0.08f, -0.03f}, {0.095f, -0.19f, -0.04f}}, {0.026f, 0.036f}).Paint(kShell));
    Shape collar =
        Torus(0.082f, 0.04f, 10, 5).Scale({1.08f, 1, 1.05f}).Turn({16, 0, 0}).Move({0, 1.55f, 0}).Paint(kCloth);
    collar.Add(Sphere(0.045f, 6).Move(Scarf::kRest[0]).Paint(kCloth));
    // The winch is moved into place before the collar joins, as the collar is already in the
    // model's space. The tail comes after OnBone and so keeps its own joints.
    return OnBone(winch.Move({0, 1.36f, -0.122f}).Add(collar), Chest).Add(ScarfTail());
}

Shape Greaves() {
    const Form leg = LegForm(kPhysique);
    // The bands are lifted 0.016 to stand clear of the shins, whose suit is lifted 0.006.
    Shape greave = leg.Layer(0.39f, 0.445f, kMetal, 0.016f).Add(leg.Layer(0.115f, 0.16f, kMetal, 0.016f));
    greave.Add(Ellipsoid({0.052f, 0.085f, 0.036f}, 6).Facet().Move({kLegX, 0.5f, 0.066f}).Paint(kMetal));
    greave.Add(Beam({kLegX, 0.19f, -0.056f}, {kLegX, 0.36f, -0.093f}, 0.018f, 0.01f).Paint(kLight));
    return OnBoth(greave, RightShin);
}

// Runs parallel to kHeroSlots. One entry too many fails to compile, but one too few leaves a null
// pointer at the end, which SlotMesh and HeroShape would call.
constexpr std::array<Shape (*)(), kHeroSlots.size()> kSlotShapes = {Helmet, Visor, Torso, UpperArms,    Forearms, Hands,
                                                                    Thighs, Shins, Feet,  PackAndScarf, Greaves};

struct Anchor {
    HumanBone bone;
    Vec3 place;  ///< In the model's space.
};

// Runs parallel to kHeroAnchors. AddHero subtracts the bone's rest position from each place to get
// the child's local position.
constexpr std::array<Anchor, kHeroAnchors.size()> kAnchors = {{
    {Head, {0, 1.83f, 0}},
    {Head, {0, 1.725f, 0.01f}},
    {Head, {0, 1.64f, 0.02f}},
    {LeftForearm, {-kArmX, 1, 0}},
    {RightForearm, {kArmX, 1, 0}},
    {LeftThigh, {-0.21f, 0.85f, 0}},
    {RightThigh, {0.21f, 0.85f, 0}},
    {LeftHand, {-kArmX, 0.83f, 0}},
    {RightHand, {kArmX, 0.83f, 0}},
    {LeftFoot, {-kLegX, 0.06f, 0.05f}},
    {RightFoot, {kLegX, 0.06f, 0.05f}},
}};

MeshPtr SlotMesh(std::size_t slot) {
    Shape shape = kSlotShapes[slot]();
    for (Shape::Point& point : shape.points) {
        // Aims at the middle of the zone's texel: zone 4 gives (4 + 0.5) / 6 = 0.75. The zone must
        // be read before the next line paints the point white, which leaves the colouring to the
        // material.
        point.uv = {(static_cast<float>(ZoneOf(point)) + 0.5f) / kZoneCount, 0.5f};
        point.surface.color = Colors::kWhite;
    }
    return slot == kPackSlot ? ToPersonMesh(shape, {Scarf::kRest.begin(), Scarf::kRest.end()}) : ToPersonMesh(shape);
}

RunStatic<Shelf<MeshPtr>> slotMeshes;
RunStatic<Shelf<MaterialPtr>> materials;
RunStatic<Shelf<SpritePtr>> icons;

}  // namespace

void AddHero(SceneObject& model, std::string_view outfit) {
    AddSkeleton(model);
    for (std::size_t slot = 0; slot < kHeroSlots.size(); ++slot) {
        const MeshPtr mesh = slotMeshes->Get(kHeroSlots[slot], [slot] { return SlotMesh(slot); });
        SkinnedView& view = AddSkin(model, std::string(kHeroSlots[slot]), mesh, OutfitMaterial(outfit));
        if (slot != kPackSlot) continue;
        // The joints must be appended in the order of Scarf::kRest, because ScarfTail refers to
        // them by index.
        for (const Ref<SceneObject>& joint : Scarf::AddTo(BoneOf(model, Chest))) view.bones.push_back(joint);
    }
    for (std::size_t i = 0; i < kAnchors.size(); ++i) {
        BoneOf(model, kAnchors[i].bone)
            .AddChild(std::string(kHeroAnchors[i]), kAnchors[i].place - RestPosition(kAnchors[i].bone));
    }
}

MaterialPtr OutfitMaterial(std::string_view outfit) {
    return materials->Get(outfit, [outfit] {
        const auto& colors = RowNamed(kOutfits, outfit, "outfit").colors;
        auto swatches = std::make_shared<Texture>(kZoneCount, 1, std::vector<Rgba8>(colors.begin(), colors.end()));
        // Nearest sampling keeps neighbouring zones from blending into each other.
        swatches->filter = TextureFilter::Nearest;
        MaterialPtr material = Material::Lit(Colors::kWhite, swatches);
        material->name = outfit;
        return material;
    });
}

Shape HeroShape(std::string_view outfit, int firstSlot, int lastSlot) {
    const auto& colors = RowNamed(kOutfits, outfit, "outfit").colors;
    Shape hero;
    // The range includes both ends, and a first slot beyond the last gives an empty shape. at()
    // throws std::out_of_range for a bad slot, including a negative one, which becomes a huge
    // index.
    for (int slot = firstSlot; slot <= lastSlot; ++slot) hero.Add(kSlotShapes.at(slot)());
    for (Shape::Point& point : hero.points) point.surface.color = colors.at(ZoneOf(point));
    return hero;
}

SpritePtr OutfitIcon(std::string_view outfit, int firstSlot, int lastSlot) {
    // The key holds the slot range as well as the outfit, as in "Ember 0 10", so that a picture of
    // one slot is not handed out for the whole figure.
    return icons->Get(Format("{} {} {}", outfit, firstSlot, lastSlot), [=] {
        // Owns a copy of the name, because the picture is drawn only when shown and the caller's
        // string_view may no longer be valid by then.
        const auto hero = [outfit = std::string(outfit), firstSlot, lastSlot] {
            return HeroShape(outfit, firstSlot, lastSlot);
        };
        return Sprite::Whole(DrawPictureWhenShown(hero, {.width = 192, .height = 192, .pitch = 5}),
                             std::string(outfit));
    });
}

}  // namespace Content
