#include "engine/scene/library.h"

#include "engine/scene/world.h"

namespace Engine {

using Detail::world;

class LibraryStore {
public:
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

    Asset& Keep(std::unique_ptr<Asset> asset, std::string name) {
        asset->assetName = std::move(name);
        return *assets.emplace_back(std::move(asset));
    }

    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::unique_ptr<Asset>> assets;
};

namespace {

RunStatic<LibraryStore> store;

std::string LastPiece(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

SceneObject& NewTemplateRoot(std::string name) {
    SceneObject* root = nullptr;
    world->BuildInto(world->templates, [&] { root = &SceneObject::Create(std::move(name)); });
    return *root;
}

}  // namespace

void Detail::UnloadAssets() {
    for (size_t i = store->assets.size(); i-- > 0;) Guarded(nullptr, [&] { store->assets[i]->OnUnload(); });
    store->assets.clear();
}

namespace Library {

void DefineTemplate(std::string path, std::function<void(SceneObject&)> build) {
    store->entries[std::move(path)] = {.buildTemplate = std::move(build)};
}

Ref<SceneObject> FindTemplate(std::string_view path) {
    LibraryStore::Entry* entry = store->Find(path);
    if (!entry || !entry->buildTemplate) return {};
    if (!entry->built) {
        SceneObject& root = NewTemplateRoot(LastPiece(path));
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
        Asset& asset = store->Keep(entry->createAsset(), LastPiece(path));
        entry->built = asset;
        world->BuildInto(world->templates, [&] { entry->fillAsset(asset); });
        asset.OnLoad();
    }
    return entry->built.As<Asset>().Ptr();
}

Asset& Detail::KeepAsset(std::unique_ptr<Asset> asset, std::string name) {
    Asset& kept = store->Keep(std::move(asset), std::move(name));
    kept.OnLoad();
    return kept;
}

}  // namespace Library
}  // namespace Engine
