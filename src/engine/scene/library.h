#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Shared data that belongs to no scene and lives until the run ends. It may hold run state.
class Asset : public Entity {
public:
    const std::string& AssetName() const { return assetName; }

    virtual void OnLoad() {}    ///< Once content has filled it in.
    virtual void OnUnload() {}  ///< When the run ends, after all scenes are gone, or with the scene that made it.

private:
    friend class LibraryStore;
    std::string assetName;
};

/// Templates and assets by path. Each is built when first asked for and then kept for the run. Builders may ask for
/// one another, also in circles: the one under construction is handed out as far as it has got.
namespace Library {

/// A template is a tree that never wakes: it is there to be read and cloned. `build` gets its root, which is named
/// after the last piece of the path.
void DefineTemplate(std::string path, std::function<void(SceneObject& root)> build);
/// `Template` fails where `FindTemplate` gives nothing.
SceneObject& Template(std::string_view path);
Ref<SceneObject> FindTemplate(std::string_view path);
/// The root of a new template that has no path.
SceneObject& MakeTemplate(std::string name);

/// The paths that start with `prefix`, of templates and assets, in alphabetical order.
std::vector<std::string> Paths(std::string_view prefix = {});
/// How many assets are kept, with and without a path.
int AssetCount();

namespace Detail {
void BuildLasting(const std::function<void()>& make);
using AssetFactory = std::function<std::unique_ptr<Asset>()>;
void DefineAsset(std::string path, AssetFactory create, std::function<void(Asset&)> fill);
Asset* FindAsset(std::string_view path);
Asset& KeepAsset(std::unique_ptr<Asset> asset, std::string name);
}  // namespace Detail

template <class T>
void DefineAsset(std::string path, std::function<void(T&)> fill = {}) {
    Detail::DefineAsset(
        std::move(path), [] { return std::make_unique<T>(); },
        [fill = std::move(fill)](Asset& asset) {
            if (fill) fill(static_cast<T&>(asset));
        });
}

template <class T>
Ref<T> FindAsset(std::string_view path) {
    return dynamic_cast<T*>(Detail::FindAsset(path));
}

/// Fails where `FindAsset` gives nothing.
template <class T>
T& GetAsset(std::string_view path) {
    const Ref<T> asset = FindAsset<T>(path);
    if (!asset) Fail(Format("There is no {} at \"{}\"", ClassName(typeid(T)), path));
    return *asset;
}

/// A new asset that has no path. Its `OnLoad` runs at once, so fill it through `initial` if that hook reads it. One
/// that a scene's builder makes goes with that scene.
template <class T>
T& MakeAsset(std::string name = {}, T initial = {}) {
    return static_cast<T&>(Detail::KeepAsset(std::make_unique<T>(std::move(initial)), std::move(name)));
}

/// Runs `make` as a template's builder runs, so that the assets it makes last for the run even when a scene's builder
/// asked for them: for a cache that hands the same asset to every scene.
template <class Make>
auto Lasting(Make make) {
    std::optional<decltype(make())> made;
    Detail::BuildLasting([&] { made.emplace(make()); });
    return std::move(*made);
}

}  // namespace Library
}  // namespace Engine
