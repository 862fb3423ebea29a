/*
 * Shows models inside flat HUD images by giving each one a stage with a camera that draws into a
 * texture. When a loader becomes visible, it asks the manager for a stage. The manager looks it up
 * by model path and id, clones and places a new one if there is none, and counts the viewer. The
 * loader then puts the stage's texture into its image. Becoming invisible takes one viewer off,
 * and a stage without viewers is switched off but stays in its group for reuse.
 */
#include "game/ui/hud/thumbnails.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics.h"

namespace Veltrane {

void ItemUIBase::LoadData(const std::string& path) {
    if (!isLoadData) return;
    const Ref<SceneObject> model = Library::FindTemplate(path);
    if (!model) return Log::Error("Can't Load Item: {}", path);
    objItem = model->Clone(objBase);
    objItem->SetLocalScale(kOne);
    objItem->SetLocalPosition({});
}

TexturePtr ItemUIBase::GetRenderTexture() const { return camera->target; }

TexturePtr ItemUIBase::SetRenderTexture(TexturePtr texture) {
    return camera->target = renderTexture = std::move(texture);
}

void ItemUIBase::RemoveCountShow() {
    // With two viewers the first call leaves 1 and the stage keeps drawing; the second leaves 0
    // and switches it off.
    if (--countShow <= 0) Object().SetActive(false);
}

ModelUIManager::Stage ModelUIManager::GetRenderTexture(const std::string& itemPath, const std::string& path,
                                                       const std::string& id) {
    // Stored in the field first, because GetHeroUI and Spawn read the group from there.
    ModelUIList = GetModelUIList(itemPath);
    if (!ModelUIList) {
        Log::Error("Can't find ModelUIList: ItemPath: {}", itemPath);
        return {};
    }
    const Ref<ItemUIBase> cached = GetHeroUI(path, id), stage = cached ? cached : Spawn(path, id);
    if (!stage) {
        Log::Error("Can't find hero path: {}", path);
        return {};
    }
    stage->Object().SetActive(true);
    stage->AddCountShow();
    return {stage, !cached};
}

Ref<ModelUIList> ModelUIManager::GetModelUIList(const std::string& itemPath) const {
    for (const auto& group : lstModelUIList)
        if (group->itemPath == itemPath) return group;
    return nullptr;
}

Ref<ItemUIBase> ModelUIManager::GetHeroUI(const std::string& path, const std::string& id) const {
    if (!ModelUIList) return nullptr;
    const auto found = ModelUIList->dicModel.find(path + id);
    return found == ModelUIList->dicModel.end() ? nullptr : found->second;
}

Ref<ItemUIBase> ModelUIManager::Spawn(const std::string& path, const std::string& id) {
    constexpr int kTextureSide = 1024;
    const Ref<SceneObject> pattern = Library::FindTemplate(ModelUIList->itemPath);
    if (!pattern) return nullptr;
    const Ref<ItemUIBase> stage = pattern->Clone(ModelUIList->Object()).Get<ItemUIBase>();
    stage->LoadData(path);
    stage->SetRenderTexture(Texture::RenderTarget(kTextureSide, kTextureSide));
    ModelUIList->dicModel[path + id] = stage;
    ++count;
    // The first stage stands at x = 10 * 1 + 1000 = 1010 and the second at 1020. One counter
    // serves all groups, so stages of different groups do not land on each other.
    stage->Object().SetPosition({padding * static_cast<float>(count) + static_cast<float>(offsetX), 0, 0});
    return stage;
}

void ModelUIManager::HideModel(const std::string& path, const std::string& id) {
    if (const Ref<ItemUIBase> stage = GetHeroUI(path, id)) stage->RemoveCountShow();
}

void ItemUILoader::Init(std::string groupPath, std::string modelPath, std::string modelId, Ref<UiRawImage> image,
                        bool force, Loaded loaded) {
    itemPath = std::move(groupPath);
    path = std::move(modelPath);
    id = std::move(modelId);
    rawImage = image;
    onLoaded = std::move(loaded);
    // Waking the image's object can run OnBecameVisible at once through OnEnable. So the fields
    // are filled before it, and the flag is compared before and after; without that test a forced
    // load would count the same viewer twice.
    const bool wasVisible = isVisible;
    rawImage->SetEnabled(false);
    rawImage->Object().SetActive(true);
    const bool shownByWaking = isVisible && !wasVisible;
    if (wasVisible || (force && !shownByWaking)) OnBecameVisible();
}

void ItemUILoader::OnBecameVisible() {
    if (rawImage) {
        const auto [stage, firstSpawn] = ModelUIManager::Instance()->GetRenderTexture(itemPath, path, id);
        rawImage->SetEnabled(static_cast<bool>(stage));
        if (stage) {
            rawImage->texture = renderTexture = stage->GetRenderTexture();
            onLoaded(stage, firstSpawn);
        }
    }
    // Set even without an image, so that Init loads at once for a loader that was enabled before
    // it.
    isVisible = true;
}

void ItemUILoader::OnBecameInvisible() {
    if (rawImage) HideModel();
    isVisible = false;
}

void ItemUILoader::HideModel() {
    if (const Ref<ModelUIManager> manager = ModelUIManager::Existing()) manager->HideModel(path, id);
}

}  // namespace Veltrane
