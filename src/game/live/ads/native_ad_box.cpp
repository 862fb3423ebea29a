/*
 * Fills a box of widgets with a native ad. Loading walks the remote id list, one step per failure;
 * a success stores the ad and raises a flag, and the next frame update lays the ad out and
 * registers the widgets with it. Until the first layout the loading object is shown instead.
 */
#include "game/live/ads/native_ad_box.h"

#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics.h"
#include "game/core/save/data_manager.h"
#include "game/live/telemetry/revenue.h"

namespace Veltrane {
namespace {

constexpr float kTouchDepth = 4;

float AspectOf(const Texture& texture) {
    return static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
}

}  // namespace

void NativeAdsUI::OnStart() {
    RefreshBox();
    objAds->SetActive(false);
    objLoading->SetActive(true);
    lstObj = {imgLogo->Object()};
    OnLoadNativeAds();
}

void NativeAdsUI::OnFrame() {
    if (std::exchange(nativeAdLoaded, false)) CheckShowAdsUI();
}

void NativeAdsUI::Show() {
    bg->SetActive(true);
    CheckShowAdsUI();
}

void NativeAdsUI::RefreshBox() {
    const Ref<UiGraphic> widgets[] = {imgAdsIcon, imgLogo, imgAdsChoise, txtHeadline, txtAdsAvertiser, txtCallToAction};
    for (const Ref<UiGraphic>& widget : widgets) {
        const Vec2 size = widget->Box().Size();
        if (const auto box = widget->Get<BoxCollider>()) box->SetSize({size.x, size.y, kTouchDepth});
    }
}

void NativeAdsUI::OnLoadNativeAds() {
    if (isLoading) return Log::Info("native Loading!!!");
    const auto id = GetNativeID();
    if (!id) return Log::Info("Out of native ID");
    LoadAdNative(*id);
}

std::optional<std::string> NativeAdsUI::GetNativeID() {
    const std::vector<std::string>& ids = DataManager::Instance()->RemotePrefs().ads_native_banner_ids;
    // With two ids the calls give the first, the second and then nothing; that third call rewinds
    // the list, so a later load starts at the top. An empty list gives nothing at once.
    if (currentID >= Count(ids)) {
        Log::Info("Reset Native");
        currentID = 0;
        return std::nullopt;
    }
    Log::Info("Get Native ID: {}", currentID);
    return ids[currentID++];
}

void NativeAdsUI::LoadAdNative(const std::string& id) {
    isLoading = true;
    Services::AdNetwork::Get().LoadNative(std::string(Trim(id)), {this, &NativeAdsUI::OnLoaded});
}

void NativeAdsUI::OnLoaded(std::shared_ptr<Services::NativeAd> ad) {
    // Cleared first, because the retry below would otherwise stop at the loading check.
    isLoading = false;
    if (!ad) {
        Log::Info("Failed");
        return OnLoadNativeAds();
    }
    nativeAd = std::move(ad);
    nativeAdLoaded = true;
    nativeAd->Paid.Add(&TrackingRevenueConnector::ReportMobileAds);
    Log::Info("BannerLoaded");
    // The next load starts again from the first id.
    currentID = 0;
}

void NativeAdsUI::CheckShowAdsUI() {
    using enum Services::NativeAd::Piece;
    // `Show` can come before an ad has loaded.
    if (!nativeAd) return;
    imgAdsIcon->texture = nativeAd->icon;
    // An ad without an icon goes no further: the texts are not set and `objAds` is not switched
    // on.
    if (!nativeAd->icon) return;
    SceneObject& icon = imgAdsIcon->Object();
    // Keeps the x scale and fits the height: a 200 by 100 icon has an aspect of 2 and gets a y
    // scale of 0.5.
    icon.SetLocalScale({icon.LocalScale().x, 1 / AspectOf(*nativeAd->icon), 1});

    imgAdsChoise->texture = nativeAd->adChoices;
    txtHeadline->text = nativeAd->headline;
    txtAdsAvertiser->text = nativeAd->advertiser;
    txtCallToAction->text = nativeAd->callToAction;
    if (!nativeAd->images.empty()) {
        imgLogo->texture = nativeAd->images.front();
        for (const Ref<SceneObject>& object : lstObj) nativeAd->Register(Image, object);
        // Here the y scale is kept instead: a 1200 by 600 image gets an x scale of 2.
        objLogo->SetLocalScale({AspectOf(*imgLogo->texture), objLogo->LocalScale().y, 1});
    }

    nativeAd->Register(Icon, icon);
    nativeAd->Register(AdChoices, imgAdsChoise->Object());
    nativeAd->Register(Headline, txtHeadline->Object());
    nativeAd->Register(Advertiser, txtAdsAvertiser->Object());
    nativeAd->Register(CallToAction, txtCallToAction->Object());
    objAds->SetActive(true);
    objLoading->SetActive(false);
}

}  // namespace Veltrane
