/*
 * Builds the scenery, the posed hero and the main camera that stand behind the menu. Tower,
 * Skyline and Rooftop compute plain shapes, which AddMenuBackdrop turns into meshes and has
 * combined under one holder. The camera sits at negative z and looks along positive z, so the
 * roof's edge and the towers are laid out in that direction.
 */
#include "content/scenes/menu_backdrop.h"

#include "content/art/cast/hero_model.h"
#include "content/art/clips/clips.h"
#include "content/art/kit/solids.h"
#include "content/scenes/store.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/speaker.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "game/core/keys.h"
#include "game/core/world/city_tools.h"

namespace Content {
namespace {

constexpr float kStreetLevel = -70;

Shape Tower(Vec3 foot, float width, float top, Color wall) {
    constexpr float kFloorHeight = 4;
    const Vec3 half{width / 2, 0, width / 2};
    Shape tower = BoxBetween(foot - half, (foot + half).WithY(top)).Paint(wall);
    // Window bands go down from 3 below the top, one per 4 units, until street level. With a top
    // of 10 they lie at 7, 3, -1 and so on to -69, 20 in all.
    for (float y = top - 3; y > kStreetLevel; y -= kFloorHeight) {
        // Two crossed boxes make one band. Each stands 0.1 out of the wall on two sides, so the
        // faces do not coincide, and stops 1 short of the corners on the others.
        tower.Add(Box({width + 0.2f, 1.7f, width - 2}).Move(foot.WithY(y)).Paint(Hex(0x4f7fb5)));
        tower.Add(Box({width - 2, 1.7f, width + 0.2f}).Move(foot.WithY(y)).Paint(Hex(0x4f7fb5)));
    }
    return tower.Add(Box({width * 0.45f, 3, width * 0.45f}).Move(foot.WithY(top + 1.5f)).Paint(wall.Shaded(0.8f)));
}

Shape Skyline() {
    constexpr Color kWalls[] = {Hex(0xf0d9b5), Hex(0xe39a7b), Hex(0xb9cfe3), Hex(0xf4efe6), Hex(0x9fc7b5)};
    constexpr float kPitch = 42;
    // The fixed seed gives the same skyline on each run. Adding or reordering draws changes the
    // towers that come after.
    Dice dice(7);
    Shape skyline = Box({2000, 1, 2000}).Move({0, kStreetLevel, 0}).Paint(Hex(0x6b7488));
    for (int row = 2; row <= 8; ++row) {
        for (int column = -row; column <= row; ++column) {
            const Vec3 foot{(static_cast<float>(column) + dice.Float(-0.2f, 0.2f)) * kPitch, kStreetLevel,
                            static_cast<float>(row) * kPitch};
            // The height limit rises with distance: tops reach at most 2 in row 2 and 44 in row 8,
            // so that far rows show above near ones.
            const float width = dice.Float(16, 26), top = dice.Float(-40, 7 * static_cast<float>(row) - 12);
            skyline.Add(Tower(foot, width, top, dice.Pick(kWalls)));
        }
    }
    return skyline;
}

Shape Rooftop() {
    // The slab's upper face is at height 0, which is where the hero's feet are placed.
    Shape roof = BoxBetween({-9, -2, -8}, {9, 0, 2.5f}).Paint(Hex(0x8e93a6));
    return roof.Add(BoxBetween({-9, 0, 2.1f}, {9, 0.35f, 2.6f}).Paint(Hex(0xe6d7bd)));
}

}  // namespace

void AddMenuBackdrop() {
    SceneObject& root = SceneObject::Create("Backdrop");
    // The scenery is drawn as one mesh. It is merged in world coordinates, so its holder stays at the origin.
    SceneObject& scenery = root.AddChild("Scenery");
    scenery.Add<MeshView>();
    scenery.AddChild("Skyline").Add<MeshView>(Skyline().ToMesh());
    scenery.AddChild("Rooftop").Add<MeshView>(Rooftop().ToMesh());
    scenery.Add<CombineMesh>();
    auto& tagger = scenery.Add<ConvertBuildingTag>();
    tagger.TagKey = TagKeys::Building;
    tagger.ConvertBuilding();

    // A yaw of 180 would face straight back along the camera's view; 205 turns him 25 degrees off
    // it.
    SceneObject& hero = root.AddChild("MenuHero", {1.15f, 0, 0}, Quat::FromYaw(205));
    AddHero(hero);
    AddMenuOutfit(hero);
    auto& idle = hero.Add<ClipPlayer>();
    idle.clips = {HumanClip("HeroIdle")};
    idle.playOnStart = true;

    SceneObject& eye = root.AddChild("MenuCamera", {0, 1.15f, -3.6f}, Quat::FromAngles(1, 0, 0));
    auto& camera = eye.Add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 42;
    // This camera draws the default layer alone, so anything added to the backdrop must stay on
    // that layer to be seen.
    camera.layers = LayerBit(Layers::kDefault);
    eye.Add<AudioListener>();
}

}  // namespace Content
