/*
 * Builds the "Items" object tree and holds the helpers that fill an item's shop and preview
 * fields. AddCatalogue makes the registry and the shop lists, then stocks one shelf after another
 * below the root. Some shelves search what earlier ones put there, so the order of the calls
 * matters. CatalogueItem later finds an item in the same tree by its id.
 */
#include "content/data/catalogue.h"

#include "content/data/shelves/shelves.h"
#include "content/data/stats.h"
#include "content/templates/store/outfit.h"
#include "engine/ui/font.h"

namespace Content {
namespace Catalogue {

// Replaces ShopVariables as a whole, so flags such as HideInShop or MaxAmount must be set after
// AddItem has called this.
void Describe(HeroGameItemCore& item, Kind kind, const Label& label, SpritePtr icon) {
    item.ID = label.id;
    item.Type = kind;
    item.ShopVariables = {.price = label.terms.price,
                          .gemPrice = label.terms.inGems,
                          .videoNumber = label.terms.videos,
                          .Name = std::string(label.name),
                          .ItemIcon = std::move(icon),
                          .Description = std::string(label.description),
                          .playerLvl = label.terms.level,
                          .VipLvl = label.terms.vip};
}

void MakeConsumable(HeroGameItemCore& item) {
    item.ShopVariables.InstantEquip = true;
    item.ShopVariables.MaxAmount = 0;
}

void ShowOnCounter(HeroGameItemCore& item, std::string_view model) {
    item.PreviewVariables = {.PreviewModel = InertModel(model),
                             .CameraPosition = GamePreviewCamPos::Counter,
                             .DummyPosition = GamePreviewDummyPos::None,
                             .ItemPosition = GamePreviewItemPos::Counter};
}

// The header is an item itself, with an id, free terms and an empty description, so walks over all
// items meet it too.
SceneObject& AddShelf(SceneObject& registry, Kind kind, int id, std::string_view name, std::string_view icon) {
    auto& header = AddItem<HeroGameItemCore>(registry, kind, {id, name}, IconSprite(icon, true));
    header.ShopVariables.isDivision = true;
    return header.Object();
}

}  // namespace Catalogue

using namespace Catalogue;

HeroItemsControl& AddCatalogue() {
    SceneObject& root = SceneObject::Create("Items");
    auto& registry = root.Add<HeroItemsControl>();
    registry.playerUpgrades = HeroUpgrades();
    auto& lists = root.Add<GameItemManager>();
    // Weapons go first: AddAmmunition looks them up in the tree and skips the ammunition that none
    // of them uses.
    AddWeapons(root, lists);
    AddAmmunition(root);
    AddAccessories(AddClothes(root));
    AddSuperpowers(root);
    Catalogue::AddVehicles(root, lists);
    // Comes after clothes, accessories and vehicles, because a pack can hold only items that are
    // already in the tree.
    AddBonuses(root);
    AddProperties(root);
    return registry;
}

HeroItemsControl& AddClothesCatalogue() {
    SceneObject& root = SceneObject::Create("Items");
    AddClothes(root);
    return root.Add<HeroItemsControl>();
}

Ref<HeroGameItemCore> CatalogueItem(int id) {
    // The first match wins, so two items must not share an id.
    for (const Ref<HeroGameItemCore>& item : Scenes::At("Items").GetAllBelow<HeroGameItemCore>()) {
        if (item->ID == id) return item;
    }
    Fail(Format("The catalogue has no item {}", id));
}

}  // namespace Content
