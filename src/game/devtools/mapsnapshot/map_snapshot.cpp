/*
 * Takes a picture of the map's area with a temporary camera, saves it as a PNG and gives it to the
 * mini-map. The static entry point clones the camera, fits it to the area, runs the snapshot
 * component on it and destroys it. Inside, a picture is first captured into `ren` and then written
 * from there, so the order matters.
 */
#include "game/devtools/mapsnapshot/map_snapshot.h"

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/storage/files.h"
#include "engine/ui/rect.h"
#include "game/ui/map/mini_map.h"

namespace Veltrane {

// An absent list fails, but an empty one passes, since no layer in it lacks a material.
bool gameSnapShotMiniMap::AdvancedSnapshotData::CheckIntegrity() const {
    return CityRootGameObject && Layers &&
           std::ranges::all_of(*Layers, [](const SnapShotLayer& layer) { return layer.Material != nullptr; });
}

void gameSnapShotMiniMap::CreateNewMinimapSnapshot(float width, float height, const AdvancedSnapshotData&, bool) {
    const Ref<GameWorldSpaceMiniMap> area = Scenes::FindFirst<GameWorldSpaceMiniMap>();
    if (!area) Fail("Not find world space!");

    SceneObject& camera = Library::Template(kCameraTemplate).Clone();
    camera.SetParent(area->Object());
    camera.SetLocalPose({{0, 0, camera.Position().z}, {}});
    // Half the width of the area: 800 across gives 400.
    camera.Get<Camera>()->orthographicSize = area->Get<UiRect>()->Size().x / 2;

    gameSnapShotMiniMap& tool = *camera.Get<gameSnapShotMiniMap>();
    tool.ResWidth = static_cast<int>(width);
    tool.ResHeight = static_cast<int>(height);
    const Ref<GameCoreMiniMap> map = Scenes::FindFirst<GameCoreMiniMap>(Search::All);
    // The snapshot is the first operand because it fills `ren`, and so it is taken and saved even
    // in a scene without a mini-map. An empty name means that nothing was saved, and the map's
    // texture is left alone.
    if (!tool.TakeSnapshot().empty() && map) map->MapTexture = tool.ren;
    // `tool` lives on this object and must not be used after this.
    camera.DestroyNow();
}

gameSnapShotMiniMap::FileName gameSnapShotMiniMap::SnapshotName(int width, int height) {
    // Colons are not allowed in Windows file names, so 13:45:00 becomes 13-45-00.
    const std::string when = ReplaceAll(ReplaceAll(Calendar::Local().ToString(), "T", "_"), ":", "-");
    const std::string name = Format("MapSnapshot_{0}_{1}x{2}_{3}", Scenes::Current().Name(), width, height, when);
    return {GetFullFolderPath() + name + ".png", name};
}

std::string gameSnapShotMiniMap::GetFullFolderPath() { return Files::DataFolder() + folderPath; }

void gameSnapShotMiniMap::ReplaceMaterials(MeshView& renderer, const MaterialPtr& material) {
    std::ranges::fill(renderer.materials, material);
}

std::string gameSnapShotMiniMap::TakeSnapshot() {
    // Outside a development build this leaves `ren` as it was. On a fresh component that is null,
    // so saving fails and the name comes back empty.
    Take();
    const FileName file = SnapshotName(ResWidth, ResHeight);
    return SaveTextureToPNG(file.path) ? file.name : "";
}

void gameSnapShotMiniMap::Take() {
    if (Run::Settings().development) ren = Capture::Picture(*Get<Camera>(), ResWidth, ResHeight);
}

bool gameSnapShotMiniMap::SaveTextureToPNG(const std::string& path) const {
    // With an empty data folder the path would begin at the root of the file system, so nothing is
    // written then.
    if (!ren || Files::DataFolder().empty()) return false;
    std::error_code ignored;  // Saving says what is wrong.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return ren->SavePng(path);
}

}  // namespace Veltrane
