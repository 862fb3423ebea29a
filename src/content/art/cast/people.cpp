#include "content/art/cast/people.h"

#include "content/art/cast/hero_model.h"
#include "content/art/cast/look.h"
#include "content/art/kit/catalogue.h"
#include "content/art/kit/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"

namespace Content {
namespace {

constexpr float kPersonDrawMetres = 140, kPortraitCutHeight = 1.33f;

RunStatic<Shelf<MeshPtr>> meshes;
RunStatic<Shelf<SpritePtr>> portraits;

}  // namespace

std::vector<std::string_view> AllLooks() {
    std::vector<std::string_view> names = NamesIn(HumanLooks());
    for (const RobotLook& robot : RobotLooks()) names.push_back(robot.name);
    return names;
}

Shape PersonShape(std::string_view look) {
    for (const RobotLook& robot : RobotLooks()) {
        if (robot.name == look) return BodyOf(robot);
    }
    return BodyOf(RowNamed(HumanLooks(), look, "look"));
}

SkinnedView& AddPerson(SceneObject& model, std::string_view look) {
    const MeshPtr mesh = meshes->Get(look, [look] { return ToPersonMesh(PersonShape(look)); });
    AddSkeleton(model);
    SkinnedView& view = AddSkin(model, "Body", mesh);
    view.drawDistance = kPersonDrawMetres;
    return view;
}

SpritePtr Portrait(std::string_view look) {
    return portraits->Get(look, [look] {
        Shape bust = look == "Hero" ? HeroShape() : PersonShape(look);
        bust.Keep({{{0, kPortraitCutHeight, 0}, kUp}});
        return Sprite::Whole(DrawPicture(bust, {.width = 192, .height = 192, .yaw = 158, .pitch = 0}),
                             std::string(look));
    });
}

}  // namespace Content
