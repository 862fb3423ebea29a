/*
 * Works in two stages: one call registers terms, data, popups and templates, the other builds the
 * offers' objects in a game scene. The definitions have to run first, because setting up the
 * crates' spawner looks up a template by a name that the first stage registers.
 */
#include "content/templates/live/live_content.h"

#include "content/data/offers.h"
#include "content/scenes/live_demo.h"
#include "content/screens/live/live_screens.h"
#include "content/templates/live/world_offers.h"
#include "game/core/keys.h"
#include "game/live/ads/help_offers.h"

namespace Content {
namespace {

// The second argument completes the question: "to heal" gives "Watch a video to heal?". The child
// is named after the offer's type, so the three GameMoneyAds objects are given one name and differ
// by their fields.
template <class Offer>
Offer& AddHelp(SceneObject& control, std::string what) {
    auto& offer = control.AddChild(ClassName(typeid(Offer))).Add<Offer>();
    offer.Message = "Watch a video " + std::move(what) + "?";
    return offer;
}

void AddHelpOffers() {
    SceneObject& control = SceneObject::Create("HelpOffers");
    control.Add<GemHelperAdsControl>();
    AddHelp<GameHPAds>(control, "to heal");
    AddHelp<GameTimeAd>(control, "for more time");
    AddHelp<GameSecondBreathAds>(control, "to catch your breath");
    AddHelp<GameRepairAds>(control, "to repair your vehicle");
    AddHelp<GameAmmoAds>(control, "for ammunition");
    AddHelp<GameRessurectAds>(control, "to get back up");
    AddHelp<GameMoneyAds>(control, "for money");
    AddHelp<GameMoneyAds>(control, "for free money").AdsType = GameHelperAdsType::FreeMoney;
    auto& gems = AddHelp<GameMoneyAds>(control, "for free gems");
    gems.AdsType = GameHelperAdsType::FreeGems;
    gems.ByGems = true;
}

}  // namespace

void DefineLiveContent() {
    Terms::Define("Content/watch1VideoToGetFullStamina", LocalizeKeys::watch1VideoToGetFullStamina);
    Terms::Define("Content/iMissYou", LocalizeKeys::iMissYou);
    DefineOfferData();
    DefineOfferPopups();
    DefineRevealPopups();
    DefineSpinPopup();
    DefineDailyRewardPopup();
    DefineWorldOffers();
    DefineLiveDemo();
}

void AddOffers() {
    AddHelpOffers();
    AddHudOffers();
    AddWeaponCrates();
    AddClaimCutscene();
}

}  // namespace Content
