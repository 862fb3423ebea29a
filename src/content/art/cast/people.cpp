/*
 * Turns the name of a look into something to show: a skinned body on a model, a still portrait or
 * a set of speaking faces. Human and robot looks live in two tables that meet in PersonShape, so a
 * body and a picture of the same look come from one shape. Body meshes and still portraits are
 * kept on shelves under the look's name, while speaking faces are built at each call.
 */
#include "content/art/cast/people.h"

#include "content/art/cast/hero_model.h"
#include "content/art/cast/look.h"
#include "content/art/cast/speech.h"
#include "content/art/kit/catalogue.h"
#include "content/art/kit/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"

namespace Content {
namespace {

constexpr float kPersonDrawMetres = 140, kPortraitCutHeight = 1.33f, kFaceCutHeight = 1.47f;
constexpr int kPortraitSize = 192;

RunStatic<Shelf<MeshPtr>> meshes;
RunStatic<Shelf<SpritePtr>> portraits;

SpritePtr DrawBust(std::string_view look, float cut, Viseme saying) {
    // Owns a copy of the name, so that it can run after the view passed in has ended.
    const auto bust = [look = std::string(look), cut, saying] {
        Shape shape = Saying(look == "Hero" ? HeroShape() : PersonShape(look), saying);
        // Cuts level and keeps what is above: 1.33 leaves the shoulder joints, at 1.46 and 1.47,
        // in the picture.
        shape.Keep({{{0, cut, 0}, kUp}});
        return shape;
    };
    return Sprite::Whole(
        DrawPictureWhenShown(bust, {.width = kPortraitSize, .height = kPortraitSize, .yaw = 158, .pitch = 0}),
        std::string(look));
}

}  // namespace

std::vector<std::string_view> AllLooks() {
    std::vector<std::string_view> names = NamesIn(HumanLooks());
    for (const RobotLook& robot : RobotLooks()) names.push_back(robot.name);
    return names;
}

Shape PersonShape(std::string_view look) {
    // A name that is no robot's falls through to the human table, where an unknown one fails.
    for (const RobotLook& robot : RobotLooks()) {
        if (robot.name == look) return BodyOf(robot);
    }
    return BodyOf(RowNamed(HumanLooks(), look, "look"));
}

SkinnedView& AddPerson(SceneObject& model, std::string_view look) {
    const MeshPtr mesh = meshes->Get(look, [look] { return ToPersonMesh(PersonShape(look)); });
    // Must come before AddSkin, which looks the bones up by name and fails if one is missing.
    AddSkeleton(model);
    SkinnedView& view = AddSkin(model, "Body", mesh);
    view.drawDistance = kPersonDrawMetres;
    return view;
}

SpritePtr Portrait(std::string_view look) {
    return portraits->Get(look, [look] { return DrawBust(look, kPortraitCutHeight, {}); });
}

std::vector<SpritePtr> SpeakingPortraits(std::string_view look) {
    // In a small picture a mouth must move more than in life to be seen to move.
    constexpr float kMime = 1.6f;
    std::vector<SpritePtr> faces;
    for (const Viseme viseme : PortraitMouths())
        faces.push_back(DrawBust(look, kFaceCutHeight, {viseme.open * kMime, viseme.wide}));
    return faces;
}

}  // namespace Content
