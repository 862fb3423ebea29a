/*
 * Lines up the heroes, people, clips, vehicles, icons and effects in scenes made for looking at
 * them. Most builders follow one path: a Workshop gives camera and floor, Rows hands out the next
 * place, a model or effect goes there, and Perform keeps a clip running on it. The lists come
 * largely from the art's own name functions, so a new entry there turns up here without a change.
 */
#include "content/art/cast/hero_model.h"
#include "content/art/cast/people.h"
#include "content/art/clips/clips.h"
#include "content/art/clips/machine_clips.h"
#include "content/art/effects/effects.h"
#include "content/art/models/models.h"
#include "content/scenes/workshops/workshop.h"
#include "engine/anim/anim_player.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"

// All the art, lined up to be looked at.
namespace Content {
namespace {

/// Rows of exhibits that face a camera on the -z side, the first row in front.
struct Rows {
    int columns;
    Vec2 pitch;
    int placed = 0;

    // Odd rows shift by half a pitch, so that they show through the gaps of the row in front. With
    // 11 columns the first row runs from -5.25 to 4.75 pitches and the second from -4.75 to 5.25,
    // balanced about 0 as a pair. The row must be worked out before the column, which advances the
    // count.
    SceneObject& Next(std::string_view name, float yaw = 180) {
        const int row = placed / columns, column = placed++ % columns;
        SceneObject& exhibit = SceneObject::Create(std::string(name));
        const float across = static_cast<float>(column) - static_cast<float>(columns - row % 2) / 2 + 0.25f;
        exhibit.SetPose({across * pitch.x, 0, static_cast<float>(row) * pitch.y}, Quat::FromYaw(yaw));
        return exhibit;
    }
};

/// Plays a clip on the spot, over and over.
void Perform(SceneObject& exhibit, const Ref<Clip>& clip) {
    auto& graph = Library::MakeAsset<AnimGraph>();
    AnimState& state = graph.AddLayer().Add("Clip", clip);
    // A clip that does not loop by itself gets a transition back to its own state, which starts it
    // again.
    if (!clip->loop) state.Then("Clip", 1.3f);
    exhibit.Add<AnimPlayer>().SetGraph(graph);
}

void BuildCastGallery() {
    const Workshop shop("The cast", {-0.3f, 7.6f, -9.3f}, {-0.3f, 0.7f, 2.6f});
    shop.AddFloor(40);
    Rows rows{11, {1.25f, 2.3f}};
    for (std::string_view outfit : kHeroOutfits) {
        // Turned 180 a figure faces the camera, so 160 and 20 show heroes by turns nearly from the
        // front and nearly from behind.
        SceneObject& hero = rows.Next(outfit, rows.placed % 2 == 0 ? 160 : 20);
        AddHero(hero, outfit);
        Perform(hero, HumanClip("HeroIdle"));
    }
    constexpr std::string_view kPastimes[] = {"Idle", "Talk", "Walk", "GuardFists", "Wave"};
    for (std::string_view look : AllLooks()) {
        SceneObject& person = rows.Next(look);
        AddPerson(person, look);
        // Next has already advanced the count, so neighbours get different clips. As 11 columns
        // leave a remainder of 1 over 5 pastimes, the person one row behind differs too.
        Perform(person, HumanClip(kPastimes[rows.placed % Count(kPastimes)]));
    }
}

/// Hands and faces, near the camera: fists, grips of every kind of weapon, open hands, talking and screaming, a
/// robot's hands. "Closer" steps the camera from one hand or face to the next, and back to the whole row.
void BuildCloseUps() {
    const Workshop shop("Hands and faces", {-0.15f, 1.4f, -5}, {-0.15f, 1.2f, 0});
    shop.AddFloor(20);
    struct Exhibit {
        std::string_view look, clip, weapon;
        float yaw = 180;
        bool bothHands = false;
    };
    // The guns stand at the ends of the row, pointing out of it.
    constexpr Exhibit kExhibits[] = {
        {"Clerk", "AimPistol", "Revolver", 250},
        {"Soldier", "AimRifle", "AssaultRifle", 235, true},
        {"Clerk", "Idle"},
        {"Clerk", "GuardFists"},
        {"Florist", "Talk"},
        {"Tourist", "Scream"},
        {"Robot", "GuardFists"},
        {"Robot", "Idle"},
        {"Hero", "GuardFists"},
        {"Docker", "GuardKnife", "Knife", 150},
        {"Docker", "GuardTwoHanded", "Bat", 150, true},
        {"Soldier", "AimShoulder", "RocketLauncher", 120, true},
        {"Soldier", "AimHip", "Minigun", 120, true},
        {"Hero", "AimPistol", "Revolver", 110},
    };
    Rows rows{Count(kExhibits), {0.72f, 1}};
    // Each hand from both sides, each face from the front.
    struct Subject {
        // The bone to look at and the direction from it to the camera; the length of the direction
        // does not matter, as it is normalized.
        Ref<SceneObject> bone;
        Vec3 from;
    };
    constexpr Vec3 kFromLeft{0.35f, 0.25f, -1}, kFromRight{-0.6f, 0.2f, -1};
    std::vector<Subject> subjects;
    for (const Exhibit& exhibit : kExhibits) {
        SceneObject& figure = rows.Next(exhibit.clip, exhibit.yaw);
        if (exhibit.look == "Hero")
            AddHero(figure);
        else
            AddPerson(figure, exhibit.look);
        if (!exhibit.weapon.empty()) AddModel(*figure.FindBelow("WeaponsPlaceholder"), exhibit.weapon);
        Perform(figure, HumanClip(exhibit.clip));
        // The order of adding is the order of the tour. The 14 figures give 28 views of right
        // hands, the four with bothHands add 8 of left hands, and the two faces make 38.
        for (const Vec3 from : {kFromLeft, kFromRight})
            subjects.push_back({BoneOf(figure, HumanBone::RightHand), from});
        if (exhibit.bothHands) {
            for (const Vec3 from : {kFromLeft, kFromRight})
                subjects.push_back({BoneOf(figure, HumanBone::LeftHand), from});
        }
        if (exhibit.clip == "Talk" || exhibit.clip == "Scream")
            subjects.push_back({BoneOf(figure, HumanBone::Head), {0.1f, 0.05f, -1}});
    }
    // The near clip must lie well below the hand distance, or fingers and weapons reaching towards
    // the camera would be cut open.
    constexpr float kHandDistance = 0.42f, kNearClip = 0.03f;
    shop.camera.Get<Camera>()->nearClip = kNearClip;
    // The position in the tour sits in shared memory, starting at 0, so that it survives from
    // click to click. Bones are read at the click, which aims at the pose of that moment. After
    // the last subject, the next click restores the pose saved here and starts over.
    shop.AddButton("Closer", [camera = Self(&shop.camera), subjects, next = std::make_shared<std::size_t>(),
                              whole = shop.camera.WorldPose()] {
        if (*next == subjects.size()) {
            camera->SetPose(whole.position, whole.rotation);
            *next = 0;
            return;
        }
        const Subject& subject = subjects[(*next)++];
        const Vec3 at = subject.bone->Position(), eye = at + subject.from.Normalized() * kHandDistance;
        camera->SetPose(eye, Quat::Facing(at - eye));
    });
}

void BuildClipGallery() {
    const Workshop shop("The clips", {0, 21, -17}, {0, 0, 8});
    shop.AddFloor(60);
    Rows rows{14, {2.1f, 2.7f}};
    for (std::string_view clip : HumanClipNames()) {
        SceneObject& hero = rows.Next(clip, 130);
        AddHero(hero);
        Perform(hero, HumanClip(clip));
        AddSign(hero, std::string(clip), kUp * 2.2f, 0.3f);
    }
}

void BuildVehicleGallery() {
    const Workshop shop("The vehicles", {-1, 18, -25}, {-1, 0, 8});
    shop.AddFloor(100);
    Rows rows{7, {5.4f, 8}};
    for (std::string_view name : ModelNames()) {
        // The list holds models of all kinds; those without a hull are passed over and take no
        // place in the rows.
        if (ModelNamed(name).hull.empty()) continue;
        SceneObject& vehicle = rows.Next(name, 145);
        AddModel(vehicle, name);
        // Legs mark the models that can move here. Names starting with Mech get their own walk,
        // the others with legs share the cart's clip.
        if (ModelNamed(name).Has("Leg0"))
            Perform(vehicle, name.starts_with("Mech") ? MechClip(name, "Walk") : CartClip());
    }
}

void BuildIconGallery() {
    const Workshop shop("", {}, kForward);
    Ui::Blocker(shop.canvas, "Backdrop", Theme::kCard);
    SceneObject& grid = Ui::Grid(shop.canvas, "Icons", Ui::Filling(16), {128, 108}, 6).Object();
    for (std::string_view name : ModelNames()) Ui::Picture(grid, std::string(name), Ui::Filling(), ModelIcon(name));
}

void BuildEffectGallery() {
    const Workshop shop("The effects", {0, 17, -24}, {0, 0, 8});
    shop.AddFloor(80);
    Rows rows{9, {3.6f, 5}};
    for (std::string_view name : EffectNames()) {
        SceneObject& stand = rows.Next(name, 90);
        AddSign(stand, std::string(name), kUp * 0.3f, 0.45f);
        AddEffect(stand.AddChild("Effect", kUp), name);
    }
    shop.AddButton("Play", [] {
        // Searches at the click and starts all emitters together, so effects that have run out can
        // be seen again.
        for (const Ref<ParticleEmitter>& emitter : Scenes::FindAll<ParticleEmitter>()) emitter->Play();
    });
}

}  // namespace

void DefineGalleries() {
    Scenes::Define("CastGallery", BuildCastGallery);
    Scenes::Define("ClipGallery", BuildClipGallery);
    Scenes::Define("CloseUps", BuildCloseUps);
    Scenes::Define("VehicleGallery", BuildVehicleGallery);
    Scenes::Define("IconGallery", BuildIconGallery);
    Scenes::Define("EffectGallery", BuildEffectGallery);
}

}  // namespace Content
