/*
 * Holds the table of human looks and the costume pieces that a few of them wear. A row combines a
 * physique, colours, clothes and detail flags, and may end in a pointer to a costume function.
 * Those functions return shapes already bound to bones, modelled in the space of the standing
 * person and, for paired limbs, on the right side only, with OnBoth supplying the left. HumanLooks
 * hands the table out as a view.
 */
#include "content/art/cast/look.h"

namespace Content {
namespace {

using namespace Palette;
using enum HumanBone;

// Members that a physique leaves out keep the defaults of Physique. Only kWoman sets a bust and
// only kStout a belly, and kAverage is the defaults throughout.
constexpr Physique kAverage{};
constexpr Physique kLean{.chest = 0.93f, .waist = 0.92f, .hips = 0.95f, .arms = 0.9f, .legs = 0.92f};
constexpr Physique kWoman{.chest = 0.86f, .waist = 0.8f, .hips = 1.03f, .arms = 0.78f, .legs = 0.94f, .bust = 0.04f};
constexpr Physique kStout{.chest = 1.06f, .waist = 1.25f, .hips = 1.12f, .arms = 1.1f, .legs = 1.1f, .belly = 0.07f};
constexpr Physique kBurly{.chest = 1.16f, .waist = 1.08f, .hips = 1.04f, .arms = 1.3f, .legs = 1.12f};
constexpr Physique kHulking{.chest = 1.4f, .waist = 1.2f, .hips = 1.1f, .arms = 1.75f, .legs = 1.3f};

constexpr Color kFair = Hex(0xf6cfae), kPeach = Hex(0xeab48c), kTan = Hex(0xcf9566), kBronze = Hex(0xa56b45),
                kDeep = Hex(0x744832);
constexpr Color kBlond = Hex(0xe6c063), kAuburn = Hex(0xa5482a), kBrown = Hex(0x553723), kDenim = Hex(0x3d5f94),
                kSoot = Hex(0x26232a);

Shape AnvilCostume() {
    Shape gauntlet = BevelBox({0.2f, 0.24f, 0.2f}, 0.04f).Move({0.24f, 1.02f, 0}).Paint(kGunmetal);
    // The glowing band is 0.21 across against the gauntlet's 0.2, so it stands out by 0.005 on
    // each side instead of lying hidden inside.
    gauntlet.Add(Box({0.21f, 0.03f, 0.21f}).Move({0.24f, 1.0f, 0}).Paint(Glowing(kOrange)));
    Shape pauldron = Dome(0.16f, 8).Facet().Paint(kGunmetal);
    // The spikes join while the dome still sits at the origin, so they tilt and move with it when
    // it is placed on the shoulder below.
    for (float z : {-0.06f, 0.06f}) pauldron.Add(Cone(0.035f, 0, 0.13f, 5).Move({0, 0.19f, z}).Paint(kChrome));
    Shape mask = BevelBox({0.23f, 0.29f, 0.14f}, 0.04f).Move({0, 1.71f, 0.085f}).Paint(kGunmetal);
    // The mask's front face is at z = 0.085 + 0.07 = 0.155. The slit, 0.01 deep around 0.156,
    // therefore stands 0.006 in front of it.
    mask.Add(Box({0.15f, 0.035f, 0.01f}).Move({0, 1.735f, 0.156f}).Paint(Glowing(kOrange)));
    Shape furnace = BevelBox({0.34f, 0.36f, 0.16f}, 0.04f).Move({0, 1.34f, -0.22f}).Paint(kRust);
    furnace.AddPair(Rod({0.11f, 1.45f, -0.23f}, {0.15f, 1.85f, -0.27f}, 0.045f).Paint(kGunmetal));
    // Turned to run front to back through the body. With a length of 0.56 around z = -0.055 it
    // reaches from -0.335, just behind the furnace, to 0.225, so the same cylinder glows on the
    // back and on the chest.
    furnace.Add(Cylinder(0.075f, 0.56f).Turn({90, 0, 0}).Move({0, 1.35f, -0.055f}).Paint(Glowing(kOrange)));
    return std::move(OnBoth(gauntlet, RightForearm)
                         .Add(OnBoth(Fist(kGunmetal, kSteel, 2.1f), RightHand))
                         .Add(OnBoth(pauldron.Turn({0, 0, -28}).Move({0.25f, 1.45f, 0}), RightUpperArm))
                         .Add(OnBone(mask, Head))
                         .Add(OnBone(furnace, Chest)));
}

Shape AdmiralCostume() {
    const Outline bicorne = Symmetric({{0.27f, 0}, {0.25f, 0.04f}, {0.13f, 0.11f}, {0.06f, 0.17f}});
    // The gold trim is the same outline enlarged by 1.07 but much thinner. It shows only as a rim
    // around the edge, at 0.289 against 0.27 on the sides, while its faces stay inside the navy
    // body.
    Shape hat = ExtrudeZ(bicorne, 0.17f, 0.03f).Paint(kNavy).Add(ExtrudeZ(bicorne, 0.06f).Scale(1.07f).Paint(kGold));
    hat.Add(Gem(0.035f).Move({0, 0.08f, 0.09f}).Paint(kGold));
    Shape pod = BevelBox({0.17f, 0.17f, 0.36f}, 0.03f).Paint(kGunmetal);
    // The corners of a rectangle serve as the places of the rockets. The turn points each cone
    // forward, and its centre at z = 0.22 sets the base flush with the pod's front face at 0.18.
    for (Vec2 tube : Rectangle(0.076f, 0.076f))
        pod.Add(Cone(0.03f, 0, 0.08f, 6).Turn({90, 0, 0}).Move({tube.x, tube.y, 0.22f}).Paint(kRed));
    // The pod is tilted nose up and moved to the shoulder before the strut joins, because the
    // strut is given in the person's space. AddPair below then mirrors both together.
    pod.Turn({-12, 0, 0})
        .Move({0.26f, 1.72f, -0.14f})
        .Add(Beam({0.08f, 1.35f, -0.16f}, {0.26f, 1.68f, -0.2f}, 0.06f, 0.06f).Paint(kSteel));
    return std::move(
        OnBone(hat.Move({0, 1.78f, 0}), Head)
            .Add(OnBone(Shape().AddPair(pod), Chest))
            .Add(OnBoth(Cone(0.095f, 0.075f, 0.06f, 8).Move({0.235f, 1.505f, 0}).Paint(kGold), RightUpperArm)));
}

Shape EclipseCostume() {
    const Surface aura = Glowing(Hex(0xc77dff));
    // The lift of 0.006 is just enough to cover the painted face: eyes, brows and lips of a
    // beardless head are lifted by 0.005 at most. The box hides the nose, which stands out too far
    // for the layer.
    Shape mask = HeadForm()
                     .Layer(1.578f, 1.8f, kInk, 0.006f)
                     .Add(Box({0.05f, 0.07f, 0.04f}).Move({0, 1.7f, 0.125f}).Paint(kInk));
    mask.AddPair(
        ExtrudeZ({{0.02f, 1.715f}, {0.075f, 1.745f}, {0.065f, 1.712f}}, 0.03f).Move({0, 0, 0.115f}).Paint(aura));
    // Ring and star are built lying flat, and the turn of 90 degrees in the return stands them
    // upright behind the head.
    Shape halo = Torus(0.33f, 0.022f, 20, 4).Paint(aura).Add(ExtrudeY(Star(0.3f, 0.2f, 10), 0.02f).Paint(kInk));
    // The last radius of 0 draws the collar out to a point. It is given in the person's space, so
    // it is added only after the halo has been turned and moved.
    const Shape mantle =
        TaperTube({{0.14f, 1.49f, 0}, {0.29f, 1.53f, 0}, {0.4f, 1.66f, 0}}, {0.1f, 0.075f, 0}, 5).Facet().Paint(kGold);
    return std::move(OnBone(mask, Head)
                         .Add(OnBone(halo.Turn({90, 0, 0}).Move({0, 1.72f, -0.22f}).AddPair(mantle), Chest))
                         .Add(OnBoth(Torus(0.075f, 0.012f, 10, 4).Move({0.225f, 0.98f, 0}).Paint(aura), RightForearm)));
}

// Brings its own hat, trim and beard front, so the look that wears it has Hat::None; a hat there
// would occupy the same space.
Shape SantaCostume() {
    Shape head = TaperTube({{0, 1.8f, 0}, {0, 1.92f, -0.02f}, {0.07f, 1.99f, -0.07f}, {0.15f, 1.93f, -0.1f}},
                           {0.115f, 0.08f, 0.04f, 0.015f}, 8)
                     .Paint(kRed);
    // The bobble is added after the brim's Move, as its place is already in the person's space,
    // and before Paint, so that one call whitens both.
    head.Add(
        Torus(0.112f, 0.03f, 10, 5).Move({0, 1.8f, 0}).Add(Sphere(0.04f, 6).Move({0.16f, 1.9f, -0.1f})).Paint(kWhite));
    head.Add(Ellipsoid({0.095f, 0.11f, 0.07f}, 8).Move({0, 1.53f, 0.11f}).Paint(kWhite));
    // Belt, hem and cuffs are layers over the kStout forms and must use the same physique as the
    // Santa row. With another build they would sink into the clothes or float off them.
    Shape belt = TrunkForm(kStout)
                     .Layer(1.07f, 1.14f, kInk, 0.024f)
                     .Add(Box({0.09f, 0.08f, 0.02f}).Move({0, 1.105f, 0.215f}).Paint(kGold));
    belt.Add(TrunkForm(kStout).Layer(0.92f, 0.98f, kWhite, 0.03f));
    return std::move(
        OnBone(head, Head).Add(OnTrunk(belt)).Add(OnArms(ArmForm(kStout).Layer(0.92f, 0.98f, kWhite, 0.022f))));
}

Shape RiotVisor() {
    // The lift of 0.036 keeps the glass outside the helmet's shell at 0.032, and Keep leaves only
    // the part in front of z = 0.02.
    return OnBone(HeadForm().Layer(1.67f, 1.775f, kGlass, 0.036f).Keep({{{0, 0, 0.02f}, kForward}}), Head);
}

// clang-format off
constexpr Look kLooks[] = {
    // name, physique, skin, hair, top, bottom, shoes, accent, details, hat, shirt
    {"Clerk", kLean, kPeach, Hair::Quiff, kBrown, Top::Shirt, kSky, Bottom::Trousers, kSlate, kBark, kWine,
     kTie | kSpectacles},
    {"Jogger", kWoman, kTan, Hair::Ponytail, kBrown, Top::Vest, kPink, Bottom::Shorts, kCharcoal, kMint},
    {"Tourist", kStout, kFair, Hair::Short, kBlond, Top::Tee, kCoral, Bottom::Shorts, kKhaki, kWood, kCream,
     kStripes | kShades, Hat::Brimmed, kSand},
    {"Student", kWoman, kDeep, Hair::Curls, kInk, Top::Tee, kYellow, Bottom::Trousers, kDenim, kRed, kTeal,
     kBackpack | kLipstick},
    {"Docker", kBurly, kBronze, Hair::Short, kInk, Top::Tee, kOrange, Bottom::Boots, kNavy, kRust, kCloud,
     kStripes | kBeard, Hat::Helmet, kYellow},
    {"Grandad", kStout, kPeach, Hair::Fringe, kCloud, Top::Jacket, kForest, Bottom::Trousers, kKhaki, kBark, kRust,
     kMoustache | kSpectacles},
    {"Banker", kWoman, kFair, Hair::Bun, kBlond, Top::Jacket, kTeal, Bottom::Skirt, kTeal, kInk, kWhite, kLipstick},
    {"Florist", kWoman, kPeach, Hair::Long, kAuburn, Top::Tee, kWhite, Bottom::Skirt, kCoral, kWood, kGreen,
     kLipstick, Hat::Brimmed, kCream},
    {"Skater", kLean, kBronze, Hair::Short, kInk, Top::Tee, kLime, Bottom::Shorts, kDenim, kViolet, kWhite,
     0, Hat::Cap, kRed},
    {"Nurse", kWoman, kTan, Hair::Bob, kInk, Top::Tee, kMint, Bottom::Trousers, kMint, kWhite, kRed, kLipstick},
    {"Cabbie", kAverage, kDeep, Hair::Short, kInk, Top::Jacket, kWood, Bottom::Trousers, kDenim, kBark, kSlate,
     kMoustache, Hat::Cap, kSlate, kCream},
    {"Artist", kLean, kFair, Hair::Short, kAuburn, Top::Shirt, kWhite, Bottom::Trousers, kWine, kInk, kNavy,
     kStripes | kBeard, Hat::Beret, kInk},

    {"Constable", kAverage, kPeach, Hair::Short, kBrown, Top::Shirt, kBlue, Bottom::Trousers, kNavy, kInk, kInk,
     kTie | kBadge | kShades, Hat::Peaked, kNavy},
    {"Sergeant", kWoman, kBronze, Hair::Ponytail, kInk, Top::Shirt, kBlue, Bottom::Boots, kNavy, kInk, kInk,
     kBadge | kArmour | kScowl, Hat::Peaked, kNavy},
    {"RiotOfficer", kBurly, kTan, Hair::Bald, kInk, Top::Shirt, kNavy, Bottom::Boots, kNavy, kInk, kInk,
     kArmour | kBadge | kGloves | kScowl, Hat::Helmet, kNavy, kWhite, RiotVisor},
    {"Soldier", kAverage, kTan, Hair::Bald, kBrown, Top::Shirt, kOlive, Bottom::Boots, kOlive, kBark, kKhaki,
     kArmour | kBackpack | kScowl, Hat::Helmet, kOlive},
    {"Commando", kBurly, kDeep, Hair::Short, kInk, Top::Tee, kKhaki, Bottom::Boots, kOlive, kInk, kInk,
     kArmour | kGloves | kScowl, Hat::Beret, kWine},
    {"Punk", kLean, kFair, Hair::Mohawk, kLime, Top::Jacket, kViolet, Bottom::Boots, kCharcoal, kInk, kLime,
     kScowl | kGloves, Hat::None, kInk, kLime},
    {"Bruiser", kBurly, kBronze, Hair::Bald, kInk, Top::Vest, kViolet, Bottom::Trousers, kCharcoal, kWhite, kLime,
     kFaceCloth | kScowl, Hat::Beanie, kViolet},
    {"Rancher", kLean, kTan, Hair::Short, kBlond, Top::Shirt, kRed, Bottom::Boots, kDenim, kRust, kWine,
     kStripes | kMoustache | kScowl, Hat::Cowboy, kWood},
    {"Trapper", kStout, kPeach, Hair::Long, kAuburn, Top::Tee, kCream, Bottom::Boots, kRust, kBark, kCream,
     kBraces | kBeard | kScowl, Hat::Cap, kForest},
    {"Mobster", kAverage, kPeach, Hair::Short, kInk, Top::Jacket, kCharcoal, Bottom::Trousers, kCharcoal, kInk, kRed,
     kTie | kScowl, Hat::Brimmed, kCharcoal},
    {"Enforcer", kBurly, kFair, Hair::Bald, kInk, Top::Coat, kSlate, Bottom::Trousers, kCharcoal, kInk, kRed,
     kTie | kShades | kGloves | kScowl},
    {"Don", kStout, kTan, Hair::Short, kSilver, Top::Coat, kCream, Bottom::Trousers, kCream, kWine, kBrass,
     kTie | kMoustache | kScowl, Hat::Brimmed, kCream, kWine},
    {"Blade", kLean, kPeach, Hair::Quiff, kInk, Top::Jacket, kWhite, Bottom::Trousers, kWhite, kInk, kRed,
     kShades | kScowl, Hat::None, kInk, kRed},
    {"Lotus", kWoman, kFair, Hair::Bun, kInk, Top::Jacket, kWhite, Bottom::Boots, kInk, kRed, kRed,
     kFaceCloth | kScowl, Hat::None, kInk, kRed},

    {"Anvil", kHulking, kBronze, Hair::Bald, kInk, Top::Vest, kCharcoal, Bottom::Boots, kRust, kInk, kOrange,
     kBraces, Hat::None, kInk, kWhite, AnvilCostume},
    {"Admiral", kStout, kPeach, Hair::Short, kCloud, Top::Coat, kWine, Bottom::Boots, kWhite, kInk, kBrass,
     kBeard | kMoustache | kScowl | kBadge | kGloves, Hat::None, kInk, kBrass, AdmiralCostume},
    {"Eclipse", kLean, kInk, Hair::Bald, kInk, Top::Coat, Hex(0x45287a), Bottom::Boots, kInk, kInk, kBrass,
     kGloves, Hat::Hood, Hex(0x45287a), kBrass, EclipseCostume},
    {"Santa", kStout, kFair, Hair::Bob, kWhite, Top::Jacket, kRed, Bottom::Boots, kRed, kInk, kWhite,
     kBeard | kMoustache | kGloves, Hat::None, kRed, kWhite, SantaCostume},
    {"Zombie", kLean, Hex(0x8fb383), Hair::Fringe, kSlate, Top::Tee, kSlate, Bottom::Shorts, kBark, kSoot, kWine,
     kScowl | kStripes},
    {"Burnt", kLean, kSoot, Hair::Bald, kSoot, Top::Tee, kInk, Bottom::Shorts, kSoot, kInk, kRust, kScowl},
    {"Dummy", kAverage, kSand, Hair::Bald, kWood, Top::Vest, kYellow, Bottom::Shorts, kCharcoal, kCharcoal, kInk,
     kStripes},
};
// clang-format on

}  // namespace

// The span refers to a constant array with static lifetime, so it stays valid for the whole run.
// Rows are filled by position: fields left off the end keep the defaults of Look, but none can be
// skipped in between. That is why a row with a costume spells out hat, hat colour and shirt first,
// even when the hat is None. Details are bits: kTie | kSpectacles is 1 + 4 = 5, and Has(kBeard)
// tests 5 & 8, which is 0.
std::span<const Look> HumanLooks() { return kLooks; }

}  // namespace Content
