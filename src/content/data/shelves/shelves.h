#pragma once

#include "game/store/items/registry.h"

// Private to the catalogue: how its shelves are stocked.

namespace Content::Catalogue {

using namespace Veltrane;
using Kind = HeroItemsTypesCore;

/// What an item costs and who may buy it. A kill drops about 200 money.
struct Terms {
    int price = 0;
    bool inGems = false;
    int videos = 0;
    int level = 1, vip = 0;

    constexpr Terms FromLevel(int needed) const { return {price, inGems, videos, needed, vip}; }
    constexpr Terms ForVip(int needed) const { return {price, inGems, videos, level, needed}; }
    constexpr Terms OrVideos(int count) const { return {price, inGems, count, level, vip}; }
};
constexpr Terms Money(int price) { return {price}; }
constexpr Terms Gems(int price) { return {price, true}; }

struct Label {
    int id;
    std::string_view name, description;
    Terms terms;
};

void Describe(HeroGameItemCore& item, Kind kind, const Label& label, SpritePtr icon);
/// For what takes effect as it is bought, and can be bought again.
void MakeConsumable(HeroGameItemCore& item);
/// Has the preview room show a small model on the counter.
void ShowOnCounter(HeroGameItemCore& item, std::string_view model);

template <class T>
T& AddItem(SceneObject& shelf, Kind kind, const Label& label, SpritePtr icon) {
    T& item = shelf.AddChild(std::string(label.name)).Add<T>();
    Describe(item, kind, label, std::move(icon));
    return item;
}

/// A category of the store. Returns the object that its items go below.
SceneObject& AddShelf(SceneObject& registry, Kind kind, int id, std::string_view name, std::string_view icon);

void AddWeapons(SceneObject& registry, GameItemManager& lists);
void AddAmmunition(SceneObject& registry);
void AddVehicles(SceneObject& registry, GameItemManager& lists);
/// Returns the shelf.
SceneObject& AddClothes(SceneObject& registry);
void AddAccessories(SceneObject& shelf);
void AddSuperpowers(SceneObject& registry);
void AddBonuses(SceneObject& registry);
void AddProperties(SceneObject& registry);

}  // namespace Content::Catalogue
