#include "content/art/cast/hero_model.h"
#include "content/art/cast/people.h"
#include "content/art/clips/clips.h"
#include "content/art/effects/effects.h"
#include "content/art/kit/solids.h"
#include "content/art/models/models.h"
#include "engine/render/particles.h"
#include "support/engine_test.h"

namespace Content {
namespace {

using Art = EngineTest;

/// Negative for a closed shape that is inside out.
float VolumeOf(const Shape& shape) {
    float volume = 0;
    const auto corner = [&](size_t index) { return shape.points[shape.indices[index]].position; };
    for (size_t i = 0; i < shape.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

bool IsSound(const Shape& shape) {
    return !shape.Empty() && std::ranges::all_of(shape.points, [](const Shape::Point& point) {
        return point.position.IsFinite() && point.normal.IsFinite();
    });
}

TEST_F(Art, SolidsAreClosedAndFaceOutward) {
    const Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::pair<Shape, float> cases[] = {
        {Box({1, 2, 3}).Scale({-1, 1, 1}), 6}, {BevelBox({1, 2, 3}, 0.02f), 6},
        {TaperBox({1, 3, 1}, {}), 1},          {ExtrudeX(ell, 2), 6},
        {ExtrudeY(Mirrored(ell), 2), 6},       {Cylinder(1, 1, 40), kPi},
        {Sphere(1, 40), 4 * kPi / 3},          {Torus(2, 1, 40, 40), 4 * kPi * kPi},
        {Rod({}, {1, 2, 2}, 1, 40), 3 * kPi},  {Gem(1), 2.536f},
    };
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(VolumeOf(Shape(shape).Move({3, 4, 5})), volume, volume * 0.02f);
}

TEST_F(Art, ACutLosesNothing) {
    Shape kept = Sphere(1, 12);
    const float whole = VolumeOf(kept);
    const Shape removed = kept.Cut({{{0.2f, 0, 0}, kRight}, {{}, kUp}});
    EXPECT_NEAR(removed.Extent().min.x, 0.2f, 1e-4f);
    EXPECT_NEAR(VolumeOf(kept) + VolumeOf(removed), whole, 1e-3f);
}

TEST_F(Art, EveryLookAndModelIsSoundAndWithinItsTriangles) {
    for (std::string_view look : AllLooks()) {
        const Shape person = PersonShape(look);
        EXPECT_TRUE(IsSound(person)) << look;
        EXPECT_LT(person.TriangleCount(), 3000) << look;
    }
    for (std::string_view name : ModelNames()) {
        const Model& model = ModelNamed(name);
        EXPECT_TRUE(IsSound(model.Whole())) << name;
        EXPECT_LT(model.Whole().TriangleCount(), 3000) << name;
        for (ModelStyle style : EnumValues<ModelStyle>()) AddModel(SceneObject::Create("Model"), name, style);
        if (!model.hull.empty()) EXPECT_NEAR(model.Extent().min.y, 0, 0.03f) << name;
    }
    EXPECT_THROW(ModelNamed("Nothing"), Failure);
}

TEST_F(Art, APlantedFootStaysPutWhileTheRootTravels) {
    SceneObject& person = SceneObject::Create("Person");
    AddSkeleton(person);
    for (const char* gait :
         {"Stroll", "Walk", "Jog", "Run", "Sprint", "CrouchWalk", "StrafeBack", "StrafeLeft", "StrafeRight"}) {
        const Clip& clip = *HumanClip(gait);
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
        EXPECT_TRUE(Near(support.Position(), grip.ToWorld(ModelNamed(gun).Point("Foregrip")), 0.03f)) << clip;
    }
}

TEST_F(Art, HandsCloseOnWhatTheyHoldAndHangLooseAtRestEyesBlinkAndMouthsOpen) {
    SceneObject& person = SceneObject::Create("Person");
    AddSkeleton(person);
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
        // Every joint of the fingers bends into a fist, and the thumb swings across them.
        for (const auto [bone, fist] : {std::pair{left ? LeftFingers : RightFingers, 80.f},
                                        {left ? LeftFingertips : RightFingertips, 90.f},
                                        {left ? LeftThumb : RightThumb, 40.f}}) {
            if (closed)
                EXPECT_GT(turned(clip, 0, bone), fist) << clip << " " << NameOf(bone);
            else
                EXPECT_LT(turned(clip, 0, bone), fist / 2) << clip << " " << NameOf(bone);
        }
    }
    const float blink = HumanClip("Blink")->length;
    EXPECT_LT(turned("Blink", 0.5f * blink, Eyes), 1);
    EXPECT_GT(turned("Blink", 0.97f * blink, Eyes), 80);

    EXPECT_LT(turned("Idle", 1, Jaw), 1);
    EXPECT_GT(turned("Scream", 0.4f, Jaw), 10);
    float widest = 0;
    for (float seconds = 0; seconds < 1; seconds += 0.05f) widest = std::max(widest, turned("Talk", seconds, Jaw));
    EXPECT_GT(widest, 4);
}

TEST_F(Art, EveryPointOfABodyHangsFromBonesOfItsOwnSideAndTheHandsAndFaceFromTheirOwn) {
    using enum HumanBone;
    const auto side = [](HumanBone bone) {
        const std::string_view name = NameOf(bone);
        return name.ends_with(".L") ? -1 : name.ends_with(".R") ? 1 : 0;
    };
    for (std::string_view look : AllLooks()) {
        for (const Shape::Point& point : PersonShape(look).points) {
            for (const auto [index, weight] : {std::pair{point.binding.first, 1 - point.binding.blend},
                                               {point.binding.second, point.binding.blend}}) {
                if (weight < 0.01f) continue;
                const auto bone = static_cast<HumanBone>(index);
                if (index >= kBoneCount) continue;  // A costume's own bones.
                EXPECT_GE(point.position.x * static_cast<float>(side(bone)), -0.03f) << look << " " << NameOf(bone);
                const bool small = bone >= LeftFingers && bone != Eyes;
                if (small) EXPECT_LT(Distance(point.position, RestPosition(bone)), 0.2f) << look << " " << NameOf(bone);
            }
        }
    }
}

TEST_F(Art, BurstsShowAndAreGoneWhenTheySay) {
    for (std::string_view name : EffectNames()) {
        SceneObject& object = SceneObject::Create("Effect");
        if (!AddEffect(object, name).settings.loop) {
            const auto alive = [&] {
                return std::ranges::any_of(object.GetAllBelow<ParticleEmitter>(),
                                           [](const auto& emitter) { return !emitter->particles.empty(); });
            };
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
