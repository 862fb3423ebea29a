#pragma once

#include "game/store/items/item.h"

namespace Veltrane {

enum class GameSkinSlotCore : int {
    // Body slots.
    Head,
    Face,
    Body,
    Arms,
    Forearms,
    Hands,
    Thighs,
    Shins,
    Foots,
    ExternalBody,
    ExternalFoots,
    ExternalForearms,
    // Accessory slots.
    Hat = 100,
    Glass,
    Mask,
    LeftBracelet,
    RightBracelet,
    LeftHuckle,
    RightHuckle,
    LeftPalm,
    RightPalm,
    LeftToe,
    RightToe,
};

/// What wearing something adds to a stat.
struct GameStatAtt {
    GameStatsListCore statType{};
    float value = 0;

    GameStatsListCore StatType() const { return statType; }
    float GetStatValue() const { return value; }
};

/// Something to wear.
class GameItemSkin : public HeroGameItemCore {
public:
    std::vector<GameSkinSlotCore> OccupiedSlots;            ///< The first is the main slot.
    std::vector<Ref<HeroGameItemAbility>> RelatedAbilitys;  ///< They go when it comes off.
    std::vector<GameStatAtt> StatAttributes;
};

class GameItemClothes : public GameItemSkin {
public:
    std::vector<MaterialPtr> SkinMaterials;
    MeshPtr SkinMesh;  ///< Used only by a model's default clothes.
    std::vector<Ref<HeroGameItemAccessoryCore>> RelatedAccesories;
    bool HideByDefault = false;
};

/// The class of skin that the skin offer gives.
class GameItemSkinConfig : public GameItemSkin {};

class HeroGameItemAccessoryCore : public GameItemSkin {
public:
    Ref<SceneObject> ModelPrefab;  ///< Placed on the anchor of the main slot.

    bool SameParametrWithOther(const ItemParameters& parametrs) const override {
        return FirstIs(parametrs, ModelPrefab.Ptr());
    }
};

/// Notes a material for some slots. It is not an item, and nothing reads it.
class GameItemSkinVN : public Component {
public:
    MaterialPtr material;
    std::vector<GameSkinSlotCore> skinSlots;
};

}  // namespace Veltrane
