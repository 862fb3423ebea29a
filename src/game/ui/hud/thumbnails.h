#pragma once

#include "engine/render/fwd.h"
#include "game/core/wiring/singleton.h"
#include "game/ui/fwd.h"

// Live pictures of items. Each item stands on a small stage far off to the side, whose camera draws into a texture.

namespace Veltrane {

/// The root of a stage. It is switched off while nobody shows it.
class ItemUIBase : public Component {
public:
    Ref<Camera> camera;
    bool isLoadData = true;
    Ref<SceneObject> objBase;  ///< The model's parent.
    Ref<SceneObject> objItem;
    int countShow = 0;

    void LoadData(const std::string& path);
    TexturePtr GetRenderTexture() const;
    TexturePtr SetRenderTexture(TexturePtr texture);
    /// The camera keeps its target.
    void ResetRenderTexture() { renderTexture = nullptr; }
    void AddCountShow() { ++countShow; }
    void RemoveCountShow();

private:
    TexturePtr renderTexture;
};

/// The stages made from one template.
class ModelUIList : public Component {
public:
    std::string itemPath = "ModelUI";
    std::map<std::string, Ref<ItemUIBase>> dicModel;  ///< By model path + id.
};

class ModelUIManager : public SingletonNormal<ModelUIManager> {
public:
    struct Stage {
        Ref<ItemUIBase> itemUIBase;  ///< Empty, after an error in the log, if it cannot be had.
        bool firstSpawn = false;
    };

    float padding = 10;
    int offsetX = 1000;
    std::vector<Ref<Veltrane::ModelUIList>> lstModelUIList;

    /// Finds or makes the stage and counts one more viewer. Its group is the one that the calls below work on.
    Stage GetRenderTexture(const std::string& itemPath, const std::string& path, const std::string& id);
    Ref<Veltrane::ModelUIList> GetModelUIList(const std::string& itemPath) const;
    Ref<ItemUIBase> GetHeroUI(const std::string& path, const std::string& id) const;
    Ref<ItemUIBase> Spawn(const std::string& path, const std::string& id);
    /// Counts one viewer less.
    void HideModel(const std::string& path, const std::string& id);

private:
    int count = 0;
    Ref<Veltrane::ModelUIList> ModelUIList;
};

/// Shows a stage in a raw image for as long as its object is on screen.
class ItemUILoader : public Component {
public:
    /// Gets the stage, and whether it has just been made.
    using Loaded = Callback<void(Ref<ItemUIBase>, bool)>;

    void Init(std::string groupPath, std::string modelPath, std::string modelId, Ref<UiRawImage> image, bool force,
              Loaded loaded = {});
    void OnBecameVisible();
    void OnBecameInvisible();
    void HideModel();
    TexturePtr GetRenderTexture() const { return renderTexture; }

private:
    void OnEnable() override { OnBecameVisible(); }
    void OnDisable() override { OnBecameInvisible(); }

    std::string itemPath, path, id;
    Ref<UiRawImage> rawImage;
    bool isVisible = false;
    Loaded onLoaded;
    TexturePtr renderTexture;
};

}  // namespace Veltrane
