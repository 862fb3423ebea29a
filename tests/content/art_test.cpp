/*
 * Checks the art that is built in code: shapes are finite and closed, poses keep feet planted and
 * hands on their guns, and pictures reach the screen as painted. Geometry tests measure shapes
 * directly, while pose tests build a skeleton, call StrikePose and then read the bones, so what
 * they read belongs to the latest pose. VolumeOf, IsSound, SegmentGap and IsInside reduce shapes
 * and poses to the numbers and yes-or-no answers that the tests assert on.
 */
#include "content/art/cast/anatomy.h"
#include "content/art/cast/hero_model.h"
#include "content/art/cast/people.h"
#include "content/art/cast/speech.h"
#include "content/art/clips/clips.h"
#include "content/art/effects/effects.h"
#include "content/art/kit/solids.h"
#include "content/art/models/models.h"
#include "content/screens/theme.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/font.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

#include <set>

namespace Content {
namespace {

using Art = EngineTest;

/// Negative for a closed shape that is inside out.
float VolumeOf(const Shape& shape) {
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. For a closed
    // shape the parts outside it cancel, wherever the origin lies; with a hole in the skin the sum
    // can change as the shape moves.
    float volume = 0;
    const auto corner = [&](size_t index) { return shape.points[shape.indices[index]].position; };
    for (size_t i = 0; i < shape.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

bool IsSound(const Shape& shape) {
    // The check for emptiness is needed because all_of is true for a shape without points.
    return !shape.Empty() && std::ranges::all_of(shape.points, [](const Shape::Point& point) {
        return point.position.IsFinite() && point.normal.IsFinite();
    });
}

TEST_F(Art, SolidsAreClosedAndFaceOutward) {
    // An L of area 2 + 1 = 3, so extruding it by 2 gives 6, mirrored or not.
    const Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Each shape comes with its expected volume. The torus has 2 * pi^2 * 2 * 1^2 = 4 * pi^2, the
    // rod is as long as {1, 2, 2}, which is 3, and the box tapered to a point keeps a third of 1 *
    // 3 * 1. Scaling x by -1 must flip the winding too, or the first volume would come out as -6.
    const std::pair<Shape, float> cases[] = {
        {Box({1, 2, 3}).Scale({-1, 1, 1}), 6}, {BevelBox({1, 2, 3}, 0.02f), 6},
        {TaperBox({1, 3, 1}, {}), 1},          {ExtrudeX(ell, 2), 6},
        {ExtrudeY(Mirrored(ell), 2), 6},       {Cylinder(1, 1, 40), kPi},
        {Sphere(1, 40), 4 * kPi / 3},          {Torus(2, 1, 40, 40), 4 * kPi * kPi},
        {Rod({}, {1, 2, 2}, 1, 40), 3 * kPi},  {Gem(1), 2.536f},
    };
    // Moved off the origin, a shape with a missing face can no longer hide it in a zero term. The
    // 2 % leaves room for flat faces: 40 sides enclose about 99.6 % of a circle.
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(VolumeOf(Shape(shape).Move({3, 4, 5})), volume, volume * 0.02f);
}

TEST_F(Art, ACutLosesNothing) {
    Shape kept = Sphere(1, 12);
    const float whole = VolumeOf(kept);
    const Shape removed = kept.Cut({{{0.2f, 0, 0}, kRight}, {{}, kUp}});
    // The removed piece begins at the first plane. For the two volumes to add up to the whole,
    // both pieces have to be closed again along the cut.
    EXPECT_NEAR(removed.Extent().min.x, 0.2f, 1e-4f);
    EXPECT_NEAR(VolumeOf(kept) + VolumeOf(removed), whole, 1e-3f);
}

TEST_F(Art, EveryLookAndModelIsSoundAndWithinItsTriangles) {
    for (std::string_view look : AllLooks()) {
        const Shape person = PersonShape(look);
        EXPECT_TRUE(IsSound(person)) << look;
        EXPECT_LT(person.TriangleCount(), 3300) << look;
    }
    for (std::string_view name : ModelNames()) {
        const Model& model = ModelNamed(name);
        EXPECT_TRUE(IsSound(model.Whole())) << name;
        EXPECT_LT(model.Whole().TriangleCount(), 3000) << name;
        // Nothing is asserted here, but an exception from any style fails the test.
        for (ModelStyle style : EnumValues<ModelStyle>()) AddModel(SceneObject::Create("Model"), name, style);
        if (!model.hull.empty()) EXPECT_NEAR(model.Extent().min.y, 0, 0.03f) << name;
    }
    EXPECT_THROW(ModelNamed("Nothing"), Failure);
}

TEST_F(Art, AHelicopterDoorIsCutFromTheCabinSideAlone) {
    const Model& helicopter = ModelNamed("Helicopter");
    // The first hull box is taken as the cabin, centred on x = 0, so its max.x is half its width
    // and a door on the negative side is measured by -min.x.
    const float cabinHalfWidth = helicopter.hull.front().max.x;
    for (const char* door : {"DoorL", "DoorR"}) {
        const Bounds extent = helicopter.Part(door).shape.Extent();
        EXPECT_LE(std::max(-extent.min.x, extent.max.x), cabinHalfWidth) << door;
    }
}

TEST_F(Art, APlantedFootStaysPutWhileTheRootTravels) {
    SceneObject& person = SceneObject::Create("Person");
    AddSkeleton(person);
    for (const char* gait :
         {"Stroll", "Walk", "Jog", "Run", "Sprint", "CrouchWalk", "StrafeBack", "StrafeLeft", "StrafeRight"}) {
        const Clip& clip = *HumanClip(gait);
        // Adds the root's travel to the posed toes by hand, taking it as even over the clip. If a
        // clip travels 1.5, the root moves 0.07 * 1.5 = 0.105 between phases 0.11 and 0.18, and
        // the toes must slide back as far to stay put.
        const auto toesAt = [&](float phase) {
            StrikePose(person, gait, phase * clip.length);
            return BoneOf(person, HumanBone::LeftToes).Position() + clip.rootPosition.back().value * phase;
        };
        EXPECT_TRUE(Near(toesAt(0.11f), toesAt(0.18f), 0.02f)) << gait;
        EXPECT_NEAR(toesAt(0.15f).y, RestPosition(HumanBone::LeftToes).y, 0.02f) << gait;
    }
}

TEST_F(Art, NoClipSnaps) {
    for (std::string_view name : HumanClipNames()) {
        for (const BoneTrack& track : HumanClip(name)->bones) {
            // Starts at the second key, since each is compared with the one before it.
            for (size_t key = 1; key < track.rotation.size(); ++key) {
                EXPECT_LT(AngleBetween(track.rotation[key - 1].value, track.rotation[key].value), 110)
                    << name << " " << track.bone << " " << key;
            }
        }
    }
}

TEST_F(Art, AimedGunsPointAheadWithBothHandsOnThem) {
    SceneObject& hero = SceneObject::Create("Hero");
    AddHero(hero);
    const SceneObject &grip = *hero.FindBelow("WeaponsPlaceholder"),
                      &support = *hero.FindBelow("LeftWeaponsPlaceholder");
    for (auto [clip, gun] : {std::pair{"AimPistol", "Revolver"},
                             {"AimRifle", "Carbine"},
                             {"AimShoulder", "Mortar"},
                             {"AimHip", "Minigun"}}) {
        StrikePose(hero, clip);
        EXPECT_TRUE(Near(grip.Forward(), kForward, 0.01f)) << clip;
        // Foregrip is a point of the gun's model, and grip.ToWorld puts it where it would be with
        // the model's origin at the grip. The supporting hand has to be there.
        EXPECT_TRUE(Near(support.Position(), grip.ToWorld(ModelNamed(gun).Point("Foregrip")), 0.03f)) << clip;
    }
}

TEST_F(Art, HandsCloseOnWhatTheyHoldAndHangLooseAtRestEyesBlinkAndMouthsOpen) {
    SceneObject& person = SceneObject::Create("Person");
    AddSkeleton(person);
    // Strikes the pose as a side effect, then gives the angle between the bone's local rotation
    // and no rotation.
    const auto turned = [&](const char* clip, float seconds, HumanBone bone) {
        StrikePose(person, clip, seconds);
        return AngleBetween(BoneOf(person, bone).LocalRotation(), Quat{});
    };
    using enum HumanBone;
    const std::tuple<const char*, bool, bool> cases[] = {
        {"Idle", false, false},     {"Walk", true, false},      {"Wave", false, false},     {"Grip", false, true},
        {"GuardFists", true, true}, {"AimPistol", false, true}, {"CarryRifle", true, true}, {"Jab", true, true},
    };
    for (const auto& [clip, left, closed] : cases) {
        // Every joint of the fingers bends into a fist or round a grip, and the thumb swings across them.
        for (const auto [bone, fist] : {std::pair{left ? LeftFingers : RightFingers, 80.f},
                                        {left ? LeftFingertips : RightFingertips, 85.f},
                                        {left ? LeftThumb : RightThumb, 40.f}}) {
            // Closed and loose are kept well apart: fingers must turn by more than 80 or by less
            // than 40, so a half-closed hand fails either way.
            if (closed)
                EXPECT_GT(turned(clip, 0, bone), fist) << clip << " " << NameOf(bone);
            else
                EXPECT_LT(turned(clip, 0, bone), fist / 2) << clip << " " << NameOf(bone);
        }
    }
    const float blink = HumanClip("Blink")->length;
    // The blink comes late in the clip: halfway through the eyes have hardly turned, and at 97 %
    // they are past 80.
    EXPECT_LT(turned("Blink", 0.5f * blink, Eyes), 1);
    EXPECT_GT(turned("Blink", 0.97f * blink, Eyes), 80);

    EXPECT_LT(turned("Idle", 1, Jaw), 1);
    EXPECT_GT(turned("Scream", 0.4f, Jaw), 10);
    // Talk shapes its syllables: the lips are drawn wide for some and rounded for others.
    float widest = 0, narrowest = 2, broadest = 0;
    for (float seconds = 0; seconds < 1; seconds += 0.02f) {
        // This has to come before the scale is read, since the call to turned strikes the pose
        // that the scale belongs to.
        widest = std::max(widest, turned("Talk", seconds, Jaw));
        const float width = BoneOf(person, Jaw).LocalScale().x;
        narrowest = std::min(narrowest, width);
        broadest = std::max(broadest, width);
    }
    EXPECT_GT(widest, 4);
    EXPECT_LT(narrowest, 0.95f);
    EXPECT_GT(broadest, 1.05f);
}

TEST_F(Art, ADialoguesPortraitSaysEachLetterWithItsOwnMouth) {
    const std::pair<std::string_view, bool> words[] = {{"a o e u", true}, {"mbp ,.!", false}};
    for (const auto& [letters, open] : words) {
        for (char letter : letters) {
            // The blank only separates the vowels here, whereas in the second group it is itself
            // tested and must give a shut mouth.
            if (letter == ' ' && open) continue;
            EXPECT_EQ(PortraitMouths()[PortraitMouthOf(letter)].open > 0, open) << letter;
        }
    }
    std::set<int> mouths;
    for (char vowel : std::string_view("aeou")) mouths.insert(PortraitMouthOf(vowel));
    EXPECT_EQ(mouths.size(), 4u);

    // Only the jaw's share of the face moves: the chin and the lower lip.
    const Shape face = PersonShape("Florist");
    const Shape gaping = Saying(face, Visemes::kAh);
    int moved = 0;
    // Points are compared by index, which relies on Saying keeping their number and order.
    for (std::size_t i = 0; i < face.points.size(); ++i) {
        if (Distance(face.points[i].position, gaping.points[i].position) < 0.001f) continue;
        ++moved;
        EXPECT_LT(face.points[i].position.y, kMouthHeight + 0.01f);
        EXPECT_GT(face.points[i].position.y, 1.5f);
    }
    // Without this the loop above would pass on a face that does not move at all.
    EXPECT_GT(moved, 20);

    // The lips part in an oval, not along a level line: the lower lip drops less toward the corners.
    const Shape rounded = Saying(face, Visemes::kOh);
    float middle = 0, sides = 0;
    for (std::size_t i = 0; i < face.points.size(); ++i) {
        const Vec3 at = face.points[i].position;
        // Keeps the front of the face, in a band 0.008 deep just below the mouth's height, where
        // the lower lip is.
        if (at.z < 0.1f || at.y > kMouthHeight || at.y < kMouthHeight - 0.008f) continue;
        const float drop = at.y - rounded.points[i].position.y, across = std::abs(at.x);
        // Points between 0.006 and 0.017 from the middle belong to neither group, which keeps
        // centre and corners distinct. With a drop of 0.01 in the middle, the sides must drop less
        // than 0.0085.
        if (across < 0.006f) middle = std::max(middle, drop);
        if (across > 0.017f && across < 0.03f) sides = std::max(sides, drop);
    }
    EXPECT_GT(middle, 0.004f);
    EXPECT_LT(sides, middle * 0.85f);
}

TEST_F(Art, PicturesThatAScreenMayShowArePaintedWhenFirstShownAndShowWhatTheyPaint) {
    const SpritePtr pictures[] = {IconSprite("car", true),
                                  IconSprite("map-marker"),
                                  Theme::Medallion("target", Theme::kRed),
                                  Theme::Button(Theme::kBlue),
                                  Theme::Panel(),
                                  ModelIcon("GemPile"),
                                  OutfitIcon("Midnight"),
                                  Portrait(AllLooks().front())};
    for (const SpritePtr& picture : pictures) EXPECT_FALSE(picture->texture->HoldsPixels()) << picture->name;

    Window window{{.offscreen = true}};
    Renderer renderer{window};
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<UiCanvas>();
    UiImage& image = canvas.AddChild("Picture").Add<UiImage>();
    for (const SpritePtr& picture : pictures) {
        const Texture& texture = *picture->texture;
        // Gives one screen pixel per texture pixel, so that the same x and y can be compared in
        // both pictures.
        Screen::SetSize(texture.Width(), texture.Height());
        image.sprite = picture;
        image.Box().Stretch();
        RunFrames();
        const TexturePtr drawn = renderer.DrawPicture();
        EXPECT_FALSE(texture.HoldsPixels()) << picture->name << " is let go once drawn";
        int opaque = 0, alike = 0;
        for (int y = 0; y < texture.Height(); ++y) {
            for (int x = 0; x < texture.Width(); ++x) {
                const Color painted = texture.Pixel(x, y).ToColor(), shown = drawn->Pixel(x, y).ToColor();
                // A pixel that is not fully opaque is blended with what lies behind it, so its
                // shown colour may rightly differ.
                if (painted.a < 1) continue;
                ++opaque;
                alike += Near({shown.r, shown.g, shown.b}, {painted.r, painted.g, painted.b}, 0.03f) ? 1 : 0;
            }
        }
        // Keeps a nearly empty picture from passing on a handful of pixels: one of 64 by 64 needs
        // at least 410 opaque ones. Of 1000 opaque pixels, at least 981 must then match.
        EXPECT_GT(opaque, texture.Width() * texture.Height() / 10) << picture->name;
        EXPECT_GT(alike, opaque * 0.98) << picture->name;
    }
}

/// The least distance between two segments, sampled finely enough for a finger a centimetre thick.
float SegmentGap(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
    // Tries 25 points on each segment, so 625 pairs. The result can be slightly more than the true
    // distance, but not less beyond rounding.
    constexpr int kSteps = 24;
    float gap = Distance(a0, b0);
    for (int i = 0; i <= kSteps; ++i) {
        const Vec3 a = Mix(a0, a1, static_cast<float>(i) / kSteps);
        for (int j = 0; j <= kSteps; ++j) gap = std::min(gap, Distance(a, Mix(b0, b1, static_cast<float>(j) / kSteps)));
    }
    return gap;
}

TEST_F(Art, AClosedHandsThumbLiesOnItsFingersNotInThem) {
    using enum HumanBone;
    SceneObject& person = SceneObject::Create("Person");
    AddSkeleton(person);
    struct Piece {
        Vec3 from, to;
        float radius;
    };
    for (const char* clip : {"Grip", "GuardFists", "AimPistol", "AimRifle", "AimShoulder", "GuardKnife", "GuardAxe",
                             "GuardTwoHanded", "Jab"}) {
        StrikePose(person, clip);
        for (const bool left : {false, true}) {
            // The offsets are written for the right hand, and flipping x turns them into the left
            // hand's.
            const Vec3 side{left ? -1.f : 1.f, 1, 1};
            const auto at = [&](HumanBone right, HumanBone mirrored, Vec3 offset) {
                return BoneOf(person, left ? mirrored : right).WorldPose() * (offset * side);
            };
            const Vec3 middleJoint = RestOffset(RightFingers, RightFingertips);
            std::vector<Piece> fingers;
            for (const FingerLayout& f : std::span(kFingerLayout).first(2)) {
                const Vec3 across{0, 0, f.z};
                // A finger is two pieces: from the knuckle to the middle joint, which follows the
                // first bone, and from there to the tip, which follows the second and is thinner.
                fingers.push_back({at(RightFingers, LeftFingers, across),
                                   at(RightFingers, LeftFingers, middleJoint + across), f.radius});
                fingers.push_back({at(RightFingertips, LeftFingertips, across),
                                   at(RightFingertips, LeftFingertips, across - kUp * f.tip), f.radius * 0.8f});
            }
            // The path is measured from the hand, so taking off this offset makes it relative to
            // the thumb's bone. Piece i runs from point i - 1 to point i, hence the loop's start
            // at 1.
            const Vec3 root = RestOffset(RightHand, RightThumb);
            for (std::size_t i = 1; i < std::size(kThumbPath); ++i) {
                const Piece thumb{at(RightThumb, LeftThumb, kThumbPath[i - 1] - root),
                                  at(RightThumb, LeftThumb, kThumbPath[i] - root), kThumbRadii[i]};
                // Pieces with radii 0.01 and 0.008 need more than 0.0144 between their centre
                // lines, which is 80 % of the sum.
                for (const Piece& finger : fingers) {
                    // Skins may touch, as they do when a thumb presses on a finger, but not sink into each other.
                    EXPECT_GT(SegmentGap(thumb.from, thumb.to, finger.from, finger.to),
                              0.8f * (thumb.radius + finger.radius))
                        << clip << (left ? " left" : " right") << " thumb piece " << i;
                }
            }
        }
    }
}

/// Whether a point lies inside a shape whose solids do not overlap there: a ray from it crosses their skins an odd
/// number of times.
bool IsInside(const Shape& shape, Vec3 point) {
    // Slightly off the x axis, so the ray is unlikely to run along a flat side or through an edge
    // shared by two triangles, which would spoil the count.
    const Vec3 ray = Vec3{1, 0.0123f, 0.0071f}.Normalized();
    const auto corner = [&](size_t index) { return shape.points[shape.indices[index]].position; };
    int crossings = 0;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const Vec3 a = corner(i), ab = corner(i + 1) - a, ac = corner(i + 2) - a, across = Cross(ray, ac);
        const float det = Dot(ab, across);
        // The ray is parallel to the triangle, or nearly so, and the divisions by det below would
        // be meaningless.
        if (std::abs(det) < 1e-12f) continue;
        const Vec3 toPoint = point - a, up = Cross(toPoint, ab);
        const float u = Dot(toPoint, across) / det, v = Dot(ray, up) / det;
        // u and v place the hit within the triangle, and the last quotient is its distance along
        // the ray, so only hits ahead of the point count. From a box's centre there is one; from
        // outside it there are none or two.
        if (u >= 0 && v >= 0 && u + v <= 1 && Dot(ac, up) / det > 0) ++crossings;
    }
    return crossings % 2 == 1;
}

TEST_F(Art, FingersWrapRoundAGunsGripsWithoutPassingThroughThem) {
    using enum HumanBone;
    SceneObject& person = SceneObject::Create("Person");
    AddSkeleton(person);
    const SceneObject& grip = *person.FindBelow("WeaponsPlaceholder");
    const Vec3 middleJoint = RestOffset(RightFingers, RightFingertips);
    struct Hold {
        const char* clip;
        bool left;  ///< The supporting hand, on the foregrip.
        std::vector<const char*> guns;
    };
    const Hold holds[] = {
        {"Grip", false, {"Pistol", "Revolver", "AssaultRifle", "Shotgun", "RocketLauncher", "Minigun"}},
        {"AimRifle", true, {"AssaultRifle", "Shotgun", "SniperRifle", "LaserGun", "ArcGun", "Flamer"}},
        {"AimShoulder", true, {"RocketLauncher"}},
    };
    for (const Hold& hold : holds) {
        StrikePose(person, hold.clip);
        const Vec3 side{hold.left ? -1.f : 1.f, 1, 1};
        const SceneObject &fingers = BoneOf(person, hold.left ? LeftFingers : RightFingers),
                          &fingertips = BoneOf(person, hold.left ? LeftFingertips : RightFingertips);
        for (const char* gun : hold.guns) {
            const Shape& body = ModelNamed(gun).Part("Body").shape;
            for (const FingerLayout& f : kFingerLayout) {
                const Vec3 across{0, 0, f.z};
                // Everything is brought into the grip's space, where the gun's shape can be used
                // as it is. That holds for the supporting hand too, as the gun sits at this grip
                // and not at that hand.
                const Vec3 knuckle = grip.ToLocal(fingers.ToWorld(across * side)),
                           joint = grip.ToLocal(fingers.ToWorld((middleJoint + across) * side)),
                           tip = grip.ToLocal(fingertips.ToWorld((across - kUp * f.tip) * side));
                for (const auto [from, to] : {std::pair{knuckle, joint}, {joint, tip}}) {
                    // 0.125 is exact in binary, so t reaches 1 and nine points are tested, both
                    // ends included.
                    for (float t = 0; t <= 1; t += 0.125f)
                        EXPECT_FALSE(IsInside(body, Mix(from, to, t))) << hold.clip << " " << gun << " " << f.z;
                }
                // Round it: the knuckles on one side of the grip, the fingertips on the other.
                EXPECT_LT(knuckle.x * tip.x, 0) << hold.clip << " " << gun;
            }
        }
    }
}

TEST_F(Art, EveryPointOfABodyHangsFromBonesOfItsOwnSideAndTheHandsAndFaceFromTheirOwn) {
    using enum HumanBone;
    const auto side = [](HumanBone bone) {
        const std::string_view name = NameOf(bone);
        // Bones in the middle give 0, so the product below is 0 and passes at any x.
        return name.ends_with(".L") ? -1 : name.ends_with(".R") ? 1 : 0;
    };
    for (std::string_view look : AllLooks()) {
        for (const Shape::Point& point : PersonShape(look).points) {
            for (const auto [index, weight] : {std::pair{point.binding.first, 1 - point.binding.blend},
                                               {point.binding.second, point.binding.blend}}) {
                if (weight < 0.01f) continue;
                const auto bone = static_cast<HumanBone>(index);
                if (index >= kBoneCount) continue;  // A costume's own bones.
                // Left is negative x. A point at x = -0.1 bound to a right bone gives -0.1 and
                // fails, while one at -0.02 is close enough to the middle to pass.
                EXPECT_GE(point.position.x * static_cast<float>(side(bone)), -0.03f) << look << " " << NameOf(bone);
                // Depends on the order of HumanBone: a body bone placed after LeftFingers falls
                // under the 0.2 limit as well.
                const bool small = bone >= LeftFingers && bone != Eyes;
                if (small) EXPECT_LT(Distance(point.position, RestPosition(bone)), 0.2f) << look << " " << NameOf(bone);
            }
        }
    }
}

TEST_F(Art, BurstsShowAndAreGoneWhenTheySay) {
    for (std::string_view name : EffectNames()) {
        SceneObject& object = SceneObject::Create("Effect");
        // A looping effect has no end to check, so it is only built and destroyed.
        if (!AddEffect(object, name).settings.loop) {
            const auto alive = [&] {
                return std::ranges::any_of(object.GetAllBelow<ParticleEmitter>(),
                                           [](const auto& emitter) { return !emitter->particles.empty(); });
            };
            // The burst has to be seen alive first, or an effect that emits nothing would pass the
            // second check.
            RunFrames(2);
            EXPECT_TRUE(alive()) << name;
            RunSeconds(EffectSeconds(name));
            EXPECT_FALSE(alive()) << name;
        }
        object.DestroyNow();
    }
}

}  // namespace
}  // namespace Content
