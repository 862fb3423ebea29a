#pragma once

#include "engine/render/fwd.h"
#include "game/combat/fwd.h"
#include "game/store/fwd.h"

namespace Veltrane {

enum class HeroItemsTypesCore : int {
    None = -1,
    Weapon,
    PatronContainer,  ///< Ammunition.
    Clothes,
    Accessory,
    Ability,
    Pack,
    Bonus,
    PowerUp,
    Vehicle,
    Money,
    Property,
    Skin,  ///< Nothing can equip this kind.
};

enum class GameBonusTypesCore : int { VIP, Money, WeaponSlot, EXP };

struct GameStoreVariables {
    bool isDivision = false;  ///< The header of a category, which holds the items below its object.
    bool HideInShop = false;
    int price = 0;
    bool gemPrice = false;  ///< Also picks the ownership record.
    bool onlyUnlockByVideo = false;
    int videoNumber = 0;
    bool InstantEquip = false;  ///< Applied whenever it is given, whatever its kind.
    std::string Name;
    SpritePtr ItemIcon;
    int MaxAmount = 1;  ///< 0 is no limit.
    int PerStackAmount = 1;
    std::string Description;
    int playerLvl = 1;
    int VipLvl = 0;
};

enum class GamePreviewCamPos : int {
    Counter,
    Wardrobe,
    Weaponry,
    Garage,
    WardrobeHead,
    WardrobeLegs,
    GarageRobot,
    CounterHigh,
};
enum class GamePreviewDummyPos : int { None, Wardrobe, Weaponry, Garage };
enum class GamePreviewItemPos : int { None, Counter, Garage };

/// The values of the preview dummy's "AnimationType".
enum class PreviewAnimType : int {
    None = -1,
    Idle,
    Rifle,
    Pistol,
    Melee,
    Shotgun,
    Minigun,
    RPG,
    Braslet,
    Body,
    Hands,
    Legs,
    Knife,
    BaseBoll,
    ShowMeThatShit,
    AXE,
    IronFly,
    ShootRope,
    SuperLanding,
    ClimbWalls,
    SuperKick,
};

/// How the store's preview room shows an item.
struct GamePreviewVariablesCore {
    Ref<SceneObject> PreviewModel, PreviewModelRotate;
    GamePreviewCamPos CameraPosition = GamePreviewCamPos::Weaponry;
    float AdditionalCameraDistance = 0;
    GamePreviewDummyPos DummyPosition = GamePreviewDummyPos::Weaponry;
    GamePreviewItemPos ItemPosition = GamePreviewItemPos::None;
    Vec3 PositionOffset;
    PreviewAnimType PreviewAnimation = PreviewAnimType::Idle;
};

using ItemList = std::vector<Ref<HeroGameItemCore>>;

/// Something to look an item up by: a number, a kind, a template or component, or the very list that a pack holds.
using ItemParameter = std::variant<int, GameHeroAmmoTypes, GameBonusTypesCore, const Entity*, const ItemList*>;
using ItemParameters = std::vector<ItemParameter>;

/// Anything that can be owned. Items are components below the registry.
class HeroGameItemCore : public Component {
public:
    int ID = 0;  ///< 0 names no item.
    HeroItemsTypesCore Type = HeroItemsTypesCore::Weapon;
    GameStoreVariables ShopVariables;
    GamePreviewVariablesCore PreviewVariables;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    /// Each time the registry is assembled.
    virtual void Init() {}
    /// Each time the category store selects it.
    virtual void UpdateItem() {}
    /// After every give, and after the instant equip if there is one.
    virtual void OnBuy() {}
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
    virtual bool SameParametrWithOther(const ItemParameters&) const { return false; }

protected:
    static bool FirstIs(const ItemParameters& parametrs, const ItemParameter& own) {
        return !parametrs.empty() && parametrs.front() == own;
    }
};

}  // namespace Veltrane
