#pragma once

#include "engine/render/fwd.h"
#include "game/game.h"

namespace Veltrane::inline GameCheckMiniMap {

/// Frames the map's area with a camera that looks straight down, to give the mini-map a picture of the city. It lives
/// on that camera. Only a development build takes pictures.
class gameSnapShotMiniMap : public Component {
public:
    struct SnapShotLayer {
        std::string name;
        Engine::LayerMask LayerMask = 0;
        MaterialPtr Material;
    };

    /// Settings for a picture made in layers.
    struct AdvancedSnapshotData {
        Ref<SceneObject> CityRootGameObject;
        std::optional<std::vector<SnapShotLayer>> Layers;

        bool CheckIntegrity() const;
    };

    static constexpr const char* kCameraTemplate = "SnapshotCamera";
    static constexpr const char* folderPath = "/MiniMap/";  ///< Below the data folder.
    static constexpr int msaa = 1;

    int ResWidth = 1024, ResHeight = 1024;
    std::string TakeSnapShot;
    TexturePtr ren;  ///< The latest picture.

    /// The mini-map keeps its picture unless a new one was taken. `data` and `advanced` have no effect. Fails in a
    /// scene without a map area.
    static void CreateNewMinimapSnapshot(float width, float height, const AdvancedSnapshotData& data, bool advanced);

    struct FileName {
        std::string path, name;
    };
    static FileName SnapshotName(int width, int height);
    static std::string GetFullFolderPath();
    /// In every slot that it has.
    static void ReplaceMaterials(MeshView& renderer, const MaterialPtr& material);

    /// The name of the picture that it took and saved; empty if there is none.
    std::string TakeSnapshot();
    void Take();
    bool SaveTextureToPNG(const std::string& path) const;
    /// Layers are not drawn apart, so there is nothing to switch.
    static void EnableAdvancedMode(const AdvancedSnapshotData&) {}
    static void DisableAdvancedMode(const AdvancedSnapshotData&) {}
};

}  // namespace Veltrane::inline GameCheckMiniMap
