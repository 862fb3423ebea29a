#pragma once

#include "engine/audio/sound.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/core/wiring/list_asset.h"
#include "game/store/fwd.h"
#include "game/ui/fwd.h"

namespace Veltrane {

/// The catalogue of gem packs, by their amounts. Only its icon is in use.
class GemPacks : public BaseListScriptable<int> {
public:
    SpritePtr FreeGemsIcon;
    int SpToAdd = 0;
};

/// One offer on the gems panel.
class GameInappShow : public Component {
public:
    std::string id;
    Event<> OnBuyClick;
    Ref<UiText> m_CountLabel, m_PriceLabel, m_BonusLabel;
    Ref<UiImage> m_Icon;
    Ref<UiButton> m_BuyButton;
    Ref<GamePresentationUICompo> m_Presenter;
    Ref<SceneObject> m_Content, m_ActiveWrapper, m_UnactiveWrapper;

    void Init(std::string offerId) { id = std::move(offerId); }
    void SetActivationDelay(float seconds) const;
    void SetCount(std::string text) const;
    void SetBonusCount(std::string text) const;
    void SetActiveBonusLabel(bool value) const;
    /// Also sizes the image to it.
    void SetIcon(SpritePtr sprite) const;
    void SetPrice(std::string text) const;
    void SetActivePriceLabel(bool value) const;
    void SetInteractable(bool value) const;
    void BuyClick() const { OnBuyClick(); }
};

/// Offers gems for a video, for as long as one is ready.
class InappViewController : public Component {
public:
    static constexpr int kFreeGems = 150;

    SoundPtr m_AudioClick;
    Ref<GameInappShow> m_RewardViewObject;  ///< A template.
    Ref<SceneObject> m_RecordsHolder;
    Ref<GemPacks> m_GemPacks;
    float m_DelayRewardCheck = 1;  ///< Real seconds.

    void Refresh();
    void ShowReward() const;
    bool RewardAvailable() const;

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<GameInappShow> m_RewardRecord;
    std::vector<Ref<GameInappShow>> m_Records;
    float m_LastCheckTime = 0;  ///< When the next check is due.
    bool m_RewardReady = false;
};

}  // namespace Veltrane
