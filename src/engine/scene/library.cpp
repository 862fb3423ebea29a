/*
 * Stores builders by path and runs each when its path is first asked for, keeping the result in
 * the entry's `built`. Templates are built into the world's template scene; assets are owned by
 * the store's list, which also notes the scene that an asset goes with, if any. Unloading runs the
 * `OnUnload` hooks from the newest asset to the oldest.
 */
#include "engine/scene/library.h"

#include "engine/scene/world.h"

namespace Engine {

using Detail::world;

class LibraryStore {
public:
    // Either `buildTemplate` or the two asset functions are set, and the lookups use this to tell
    // the kinds apart: asking for a template at an asset's path finds nothing.
    struct Entry {
        std::function<void(SceneObject&)> buildTemplate;
        Library::Detail::AssetFactory createAsset;
        std::function<void(Asset&)> fillAsset;
        Ref<Entity> built;
    };

    Entry* Find(std::string_view path) {
        const auto found = entries.find(path);
        return found == entries.end() ? nullptr : &found->second;
    }

    struct KeptAsset {
        std::unique_ptr<Asset> asset;
        const Scene* scene;  ///< The one it goes with, or null for the run.
    };

    Asset& Keep(std::unique_ptr<Asset> asset, std::string name, const Scene* scene = nullptr) {
        asset->assetName = std::move(name);
        return *assets.emplace_back(std::move(asset), scene).asset;
    }

    // A map keeps its entries in place, so an `Entry` pointer survives a builder that defines
    // further paths. Its order is also what sorts `Paths`.
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<KeptAsset> assets;
};

namespace {

RunStatic<LibraryStore> store;

// Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the name;
// "cars/red" gives "red".
std::string LastPiece(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

SceneObject& NewTemplateRoot(std::string name) {
    SceneObject* root = nullptr;
    world->BuildInto(world->templates, [&] { root = &SceneObject::Create(std::move(name)); });
    return *root;
}

}  // namespace

void Detail::UnloadAssets() {
    // All hooks run before the first asset is freed, so one asset's `OnUnload` can still reach
    // another.
    for (size_t i = store->assets.size(); i-- > 0;) Guarded(nullptr, [&] { store->assets[i].asset->OnUnload(); });
    store->assets.clear();
}

void Detail::UnloadAssetsOf(const Scene& scene) {
    std::vector<LibraryStore::KeptAsset>& assets = store->assets;
    for (size_t i = assets.size(); i-- > 0;) {
        if (assets[i].scene != &scene) continue;
        Guarded(nullptr, [&] { assets[i].asset->OnUnload(); });
        // Leaves an empty slot, so the indices hold during the loop; the slots are erased after
        // it.
        world->Bury(std::move(assets[i].asset));
    }
    std::erase_if(assets, [](const LibraryStore::KeptAsset& kept) { return !kept.asset; });
}

namespace Library {

void DefineTemplate(std::string path, std::function<void(SceneObject&)> build) {
    // Replaces the whole entry, `built` included, so a path defined again is built anew at the
    // next request.
    store->entries[std::move(path)] = {.buildTemplate = std::move(build)};
}

Ref<SceneObject> FindTemplate(std::string_view path) {
    LibraryStore::Entry* entry = store->Find(path);
    if (!entry || !entry->buildTemplate) return {};
    if (!entry->built) {
        SceneObject& root = NewTemplateRoot(LastPiece(path));
        // Recorded before the builder runs, so that a builder that asks for this path again gets
        // the unfinished root instead of recursing without end.
        entry->built = root;
        world->BuildInto(world->templates, [&] { entry->buildTemplate(root); });
    }
    return entry->built.As<SceneObject>();
}

SceneObject& Template(std::string_view path) {
    const Ref<SceneObject> found = FindTemplate(path);
    if (!found) Fail(Format("There is no template at \"{}\"", path));
    return *found;
}

SceneObject& MakeTemplate(std::string name) {
    SceneObject& root = NewTemplateRoot(std::move(name));
    world->TieToSceneBeingBuilt(root);
    return root;
}

int AssetCount() { return Count(store->assets); }

std::vector<std::string> Paths(std::string_view prefix) {
    std::vector<std::string> paths;
    for (const auto& entry : store->entries)
        if (entry.first.starts_with(prefix)) paths.push_back(entry.first);
    return paths;
}

void Detail::DefineAsset(std::string path, AssetFactory create, std::function<void(Asset&)> fill) {
    store->entries[std::move(path)] = {.createAsset = std::move(create), .fillAsset = std::move(fill)};
}

Asset* Detail::FindAsset(std::string_view path) {
    LibraryStore::Entry* entry = store->Find(path);
    if (!entry || !entry->createAsset) return nullptr;
    if (!entry->built) {
        // Kept without a scene, so it stays for the run even if a scene's builder was the first to
        // ask.
        Asset& asset = store->Keep(entry->createAsset(), LastPiece(path));
        entry->built = asset;
        world->BuildInto(world->templates, [&] { entry->fillAsset(asset); });
        // Comes after filling, so builders that ask for one another in a circle may get an asset
        // whose `OnLoad` has yet to run.
        asset.OnLoad();
    }
    return entry->built.As<Asset>().Ptr();
}

void Detail::BuildLasting(const std::function<void()>& make) { world->BuildInto(world->templates, make); }

Asset& Detail::KeepAsset(std::unique_ptr<Asset> asset, std::string name) {
    Asset& kept = store->Keep(std::move(asset), std::move(name), world->SceneBeingBuilt());
    kept.OnLoad();
    return kept;
}

}  // namespace Library
}  // namespace Engine
