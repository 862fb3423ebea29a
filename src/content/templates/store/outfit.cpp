/*
 * Connects a StuffHelper to a finished hero model and supplies templates of plain models.
 * WireStuffHelper fills in the renderers, anchors and bones before it makes the default clothes,
 * because those take their meshes from the renderers. Clothes and plain models are both registered
 * on first request and found by path from then on.
 */
#include "content/templates/store/outfit.h"

#include "content/art/cast/hero_model.h"
#include "content/art/cast/skeleton.h"
#include "content/art/models/models.h"
#include "engine/render/view.h"
#include "game/store/items/skins.h"

namespace Content {
namespace {

using namespace Veltrane;

/// One item for each slot, as a default item shows only its first.
std::vector<Ref<GameItemClothes>> OwnClothes(StuffHelper& helper) {
    constexpr const char* kPath = "Outfits/OwnClothes";
    if (!Library::FindTemplate(kPath)) {  // The first model lends its meshes to all, for the whole run.
        Library::DefineTemplate(kPath, [helper = Self(&helper)](SceneObject& wardrobe) {
            for (int index = 0; index < Count(kHeroSlots); ++index) {
                // The index becomes the slot, so the enum has to count from 0 in the order of
                // kHeroSlots.
                const auto slot = static_cast<GameSkinSlotCore>(index);
                auto& item = wardrobe.Add<GameItemClothes>();
                item.Type = HeroItemsTypesCore::Clothes;
                item.OccupiedSlots = {slot};
                // Reads the helper's renderer, so the slots must be filled before the template is
                // built.
                item.SkinMesh = helper->SlotRenderers.GetRenderer(slot)->mesh;
                item.SkinMaterials = {OutfitMaterial(kHeroOutfits[0])};
            }
        });
    }
    return Library::Template(kPath).GetAll<GameItemClothes>();
}

}  // namespace

void WireStuffHelper(StuffHelper& helper, SceneObject& model) {
    // Both lists are walked by the same index, so InSlotOrder and kHeroSlots must agree in order
    // and length. The anchors below depend on the same match.
    for (int i = 0; i < Count(kHeroSlots); ++i) {
        *helper.SlotRenderers.InSlotOrder()[i] = model.At(kHeroSlots[i]).Get<SkinnedView>();
    }
    for (int i = 0; i < Count(kHeroAnchors); ++i) *helper.AnchorsInSlotOrder()[i] = model.FindBelow(kHeroAnchors[i]);
    helper.LeftUpperArm = BoneOf(model, HumanBone::LeftUpperArm);
    helper.LeftForeArm = BoneOf(model, HumanBone::LeftForearm);
    helper.RightUpperArm = BoneOf(model, HumanBone::RightUpperArm);
    helper.RightForeArm = BoneOf(model, HumanBone::RightForearm);
    helper.Spine = BoneOf(model, HumanBone::Spine);
    helper.Chest = BoneOf(model, HumanBone::Chest);
    helper.DefaultClotheses = OwnClothes(helper);
}

StuffHelper& AddStuffHelper(SceneObject& model) {
    auto& helper = model.Add<StuffHelper>();
    WireStuffHelper(helper, model);
    return helper;
}

SceneObject& InertModel(std::string_view name, float scale) {
    // The scale is part of the path, so one model at two sizes gets two templates and neither
    // changes the other.
    const std::string path = Format("Models/{}/{}", scale, name);
    if (!Library::FindTemplate(path)) {
        // The name is copied into a string, as the view passed in may be gone by the time the
        // builder runs.
        Library::DefineTemplate(path, [model = std::string(name), scale](SceneObject& root) {
            root.SetLocalScale(kOne * scale);
            AddModel(root, model, ModelStyle::WheelsOnly);
        });
    }
    return Library::Template(path);
}

}  // namespace Content
