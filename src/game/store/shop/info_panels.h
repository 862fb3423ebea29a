#pragma once

#include "engine/ui/fwd.h"
#include "game/store/items/item.h"

// The panels that describe the category store's selected item. All of them move in real time.

namespace Veltrane {

class GameInfoPopup : public Component {
public:
    HeroItemsTypesCore Type = HeroItemsTypesCore::None;  ///< The kind of item that it serves.
    Ref<UiText> ItemName, Description;

    virtual void ShowInfo(const Ref<HeroGameItemCore>& incItem);
};

/// A panel with an icon, and a detail part that an arrow folds out.
class ExpandableInfoPopup : public GameInfoPopup {
public:
    bool m_ExpandFullInfo = false;
    Ref<UiGroup> m_FullInfoPanel;
    Ref<SceneObject> m_Arrow;
    Vec3 m_ArrowRotationNormal, m_ArrowRotationExpanded{0, 0, 180};
    float m_SliderFillSpeed = 2;
    Curve m_AlphaCurve;
    float m_AnimationSpeed = 1;
    Ref<UiImage> m_Icon;

    /// Folds the details away.
    void ShowInfo(const Ref<HeroGameItemCore>& incItem) override;
    void ShowFullInfoToggle() { m_ExpandFullInfo = !m_ExpandFullInfo; }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void ShowIcon(const HeroGameItemCore& item) const;

private:
    float m_AnimaitonProgress = 0;
};

class GameStoreInfoPopupDefault : public ExpandableInfoPopup {
public:
    void ShowInfo(const Ref<HeroGameItemCore>& incItem) override;
};

class GameStoreInfoPopupAmmo : public GameStoreInfoPopupDefault {
public:
    Ref<UiText> AmmoTypeText, CurrAmmoAmountText;

    void ShowInfo(const Ref<HeroGameItemCore>& incItem) override;
};

class GameStoreInfoPopupWeapons : public ExpandableInfoPopup {
public:
    Ref<UiSlider> DamageSlider, AttackSpeedSlider;
    Ref<UiText> DefenceIgnorenceText, DamageTypeText, AmmoTypeText, m_AmmoCountLabel;
    Ref<SceneObject> AmmoTypeContainer, m_AmmoCount;
    Ref<UiImage> m_AmmoIcon;

    void ShowInfo(const Ref<HeroGameItemCore>& incItem) override;

private:
    void OnFrame() override;
    void ShowAmmo(const HeroGameItemHeroWeapon& item) const;

    float damage = 0, attackSpeed = 0;
};

class GameInfoPopupVehicle : public ExpandableInfoPopup {
public:
    Ref<UiSlider> m_MaxSpeedSlider, m_AccelerationSlider;

    void ShowInfo(const Ref<HeroGameItemCore>& incItem) override;

private:
    void OnFrame() override;

    float speed = 0, acceleration = 0;
};

class GameStoreInfoPopupSkin : public ExpandableInfoPopup {
public:
    Ref<StatView> m_StatViewPrefab;
    Ref<SceneObject> m_StatViewHolder;
    Ref<GameStatIconListCore> m_StatDefenitions;

    void ShowInfo(const Ref<HeroGameItemCore>& incItem) override;
};

class GameStoreInfoPopupPowerUp : public GameInfoPopup {
public:
    Ref<UiSlider> RemainingTimeSlider, RemainingCooldownSlider;

    void ShowInfo(const Ref<HeroGameItemCore>& incItem) override;
};

/// Shows the one panel that suits the item. The panels are scene objects, built switched off.
class GameStoreInfoPopupManager : public Component {
public:
    Ref<GameInfoPopup> DefaultInfoPanelPrefab;
    std::vector<Ref<GameInfoPopup>> InfoPanelsPrefabs;

    void Init();
    void ShowItemInfo(const Ref<HeroGameItemCore>& item, bool isAvailable);
    Ref<GameInfoPopup> GetPanelByType(HeroItemsTypesCore neededType) const;
    void FixPanelRect() const;

private:
    void MakeCurrent(const Ref<GameInfoPopup>& panel);

    Ref<GameInfoPopup> currInfoPanel;
    bool inited = false;
};

/// Slides in over the buy button when an item needs a higher level or VIP rank.
class GameInfoRequirementPanel : public Component {
public:
    enum class AnimationState : int { HIDE, SHOW };

    AnimationState m_State = AnimationState::HIDE;
    Ref<SceneObject> m_Panel;
    Ref<UiGroup> m_CanvasPanel;
    Ref<SceneObject> m_SeparatorObject, m_VIPObject, m_LvlObject;
    Ref<UiText> m_VIPText, m_LvlText;
    Curve m_AlphaCurve;
    float m_AnimationSpeed = 1;

    /// An item that `isAvailable`, which is to say owned, has no requirements.
    void ShowItemRequirement(const Ref<HeroGameItemCore>& item, bool isAvailable);
    /// Whether the item shown last is out of the player's reach.
    bool Blocks() const { return vipLow || levelLow; }
    void JumpToVIP() const;
    void JumpToExp() const;

private:
    void OnEnable() override { m_AnimaitonProgress = 0; }
    void OnFrame() override;

    float m_AnimaitonProgress = 0;
    bool vipLow = false, levelLow = false;
};

}  // namespace Veltrane
