#pragma once

#include "game/core/fwd.h"
#include "game/store/fwd.h"
#include "game/ui/popups/base_popup.h"

namespace Veltrane {

/// Four items for a video, once.
class PopupWeaponPack : public SinglePopup<PopupWeaponPack> {
public:
    static constexpr std::array kPack1 = {7014824, 70160801, 7030118, 7028490};

    Ref<AnimatorEventConfig> animatorEventConfig;  ///< Its intro must send an event: that lifts the input blocker.
    Ref<SceneObject> objPack1, objBuySuccessPack1;
    int maxNumberVideoPack1 = 1;

    static void Show(Action onClose = {});
    void Init() override;
    void ButtonClose();
    void ButtonClickPack1();
    void ButtonClosePack1() const { objBuySuccessPack1->SetActive(false); }

private:
    void OnAnimDone(const std::string& name);
    void OnPack1VideoWatched();
    void UpdateUI() const;

    Action onClose;
};

}  // namespace Veltrane
