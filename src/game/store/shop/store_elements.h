#pragma once

#include "engine/audio/sound.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// Plays a clip on the buttons' speaker. Does nothing without a clip.
void PlayStoreSound(const SoundPtr& clip);

/// A button of the category store that stands for an item.
class GameStoreElement : public Component {
public:
    Ref<HeroGameItemCore> GameItem;
    Ref<UiImage> Back, Icon;
    Ref<SceneObject> IconHighlight;
    Vec2 anchorMin, anchorMax;  ///< The resting offsets of the icon's corners, read at creation.

    virtual void OnClick() {}
    virtual void SetUP();

    /// Moves the icon from its resting place.
    void ShiftIcon(Vec2 offset) const;

protected:
    void OnCreate() override;
};

class GameStoreCategory : public GameStoreElement {
public:
    Ref<SceneObject> Container;  ///< Holds its cells, as the children of its first child's first child.

    void OnClick() override;
    void SetUP() override;
};

class GameStoreItem : public GameStoreElement {
public:
    Ref<SceneObject> SaleImage;
    Ref<UiText> SaleLabel;

    void OnClick() override;

private:
    void OnCreate() override;
};

/// The passive view of a buy button; the store fills it.
class GameBuyButtonShow : public Component {
public:
    Ref<UiImage> m_Icon, m_CurrencyIcon;
    Ref<UiText> m_StackLabel, m_PriceLabel;
    Ref<UiButton> m_Button;
    Ref<SceneObject> objButtonVideo, objButtonCoin;
    Ref<UiText> txtVideoNumber, txtVideoContent;

    void SetIcon(SpritePtr sprite) const;
    void SetPrice(std::string text) const;
    void SetPriceColor(Color color) const;
    void SetCurrencyIcon(SpritePtr sprite) const;
    void SetCurrencyColor(Color color) const;
    void SetStack(std::string text) const;
    void SetActiveStack(bool value) const;
    void SetActiveButtonVideo(bool value) const { objButtonVideo->SetActive(value); }
    void SetActiveButtonCoin(bool value) const { objButtonCoin->SetActive(value); }
    void SetVideoNumber(int number, int maxNumber) const;
    void SetTextUnlockByVideo(int maxNumber) const;
};

/// Makes a snap list of store cells select whichever comes to the middle.
class ScrollSnapShopItems : public Component {
public:
    Ref<SceneObject> m_ContentHolder;
    Ref<UiSnapList> m_ScrollSnap;
    SoundPtr m_AudioClipSnap;

    void SelectionPageChangedHandle(int page) const;

private:
    void OnCreate() override;
};

/// Shows and hides a shop's object.
class ShopNewManager : public Component {
public:
    Ref<SceneObject> objShop;

    static Ref<ShopNewManager> Instance() { return *instance; }
    void ShowShop() const { objShop->SetActive(true); }
    void HideShop() const { objShop->SetActive(false); }

private:
    void OnCreate() override { *instance = this; }

    static inline RunStatic<Ref<ShopNewManager>> instance;
};

}  // namespace Veltrane
