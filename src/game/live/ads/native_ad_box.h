#pragma once

#include "engine/ui/fwd.h"
#include "game/live/fwd.h"
#include "services/ads.h"

namespace Veltrane {

/// Loads one native ad, working down the remote waterfall, and lays it out in the game's own widgets.
class NativeAdsUI : public Component {
public:
    Ref<SceneObject> bg, objAds, objLoading;
    Ref<UiRawImage> imgAdsIcon, imgAdsChoise;
    Ref<UiText> txtHeadline, txtAdsAvertiser, txtCallToAction;
    Ref<UiRawImage> imgLogo;
    Ref<SceneObject> objLogo;  ///< Holds the main image, and is scaled to its shape.

    void Show();
    void Hide() { bg->SetActive(false); }
    /// Only hides the box.
    void Destroy() { Hide(); }

    void OnLoadNativeAds();

private:
    void OnStart() override;
    void OnFrame() override;

    void RefreshBox();
    std::optional<std::string> GetNativeID();
    void LoadAdNative(const std::string& id);
    void OnLoaded(std::shared_ptr<Services::NativeAd> ad);
    void CheckShowAdsUI();

    std::vector<Ref<SceneObject>> lstObj;
    std::shared_ptr<Services::NativeAd> nativeAd;
    bool nativeAdLoaded = false, isLoading = false;
    int currentID = 0;
};

}  // namespace Veltrane
