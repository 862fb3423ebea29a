/*
 * Opens the game scene with a demo tile added to its HUD, and behind that tile a popup whose
 * buttons each set off one offer, ad or widget. The LiveDemo component starts the load, survives
 * it, waits until the game scene is current, then adds the tile, starts the winter event and
 * destroys itself. The tile shows PopupLiveDemo, whose content BuildPanel lays out. The components
 * behind the older entries live on the popup or on sheets below it, and their buttons call into
 * them.
 */
#include "content/scenes/live_demo.h"

#include "content/data/offers.h"
#include "content/screens/hud/hud.h"
#include "content/screens/live/event_panel.h"
#include "content/screens/live/outreach_widgets.h"
#include "content/sound/sounds.h"
#include "content/templates/live/world_offers.h"
#include "engine/ui/font.h"
#include "game/core/keys.h"
#include "game/core/quality/quality_control.h"
#include "game/live/ads/help_offers.h"
#include "game/live/ads/older_ad_layer.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/live/outreach/cross_promotion.h"
#include "game/live/rewards/reward_popup.h"
#include "game/live/weapons/claim_cutscene.h"
#include "game/live/weapons/weapon_popup.h"
#include "game/store/items/items.h"
#include "game/store/items/skins.h"
#include "services/settings.h"

namespace Content {
namespace {

using Ui::At;

class PopupLiveDemo : public SinglePopup<PopupLiveDemo> {
public:
    static void Show() {
        Fetch();
        Open();
    }
};

/// An offer of the scene's last item of a class.
template <class Item>
FreeWeaponData LastOffer(std::string_view model) {
    // The loaded scene must hold at least one Item, since back() has no meaning on an empty list.
    // The search runs when an entry is clicked, not while the panel is built.
    return {.objPrefab = Showpiece(model), .id = Scenes::FindAll<Item>().back()->ID};
}

// The name serves as both the object's name and the visible label. The button is returned so that
// callers can hand its object to a component or hang a badge on it.
UIButton& AddEntry(SceneObject& grid, const std::string& name, Action onClick) {
    UIButton& button = Ui::Button(grid, name, Ui::Centered({}), name, Theme::kBlue, std::move(onClick));
    Ui::LabelOf(button).format.size = 32;
    return button;
}

void AddPopupEntries(SceneObject& grid) {
    AddEntry(grid, "Vehicle", [] {
        PopupVehicle::Show(PopupVehicle::FreeVehicleType::Claim, LastOffer<HeroGameItemVehicleCore>("Tank"), {});
    });
    AddEntry(grid, "Outfit",
             [] { PopupSkin::Show(PopupSkin::FreeSkinType::Claim, LastOffer<GameItemSkinConfig>("Crown"), {}); });
    AddEntry(grid, "Coins", [] {
        // The amount shown and the amount paid come from this one constant. The callback pays only
        // on a claim: with `claimed` true PayReward gets the 250 coins, with false it is not
        // called.
        constexpr RewardInfo kCoins{CurrencyType::coin, 250};
        PopupCoinReward::Show(false, kCoins.number, [=](bool claimed) {
            if (claimed) PayReward(kCoins);
        });
    });
    AddEntry(grid, "PlainAd", [] { PopupAdsReward::Show(PopupAdsReward::AdsType::video, {}); });
    AddEntry(grid, "AdBreak",
             [] { PopupDelayInterstitial::Show([] { GameModeAdControl_Old::ShowFullscreenAdLocal(); }); });
    AddEntry(grid, "ClaimScene", [] {
        // This window is dismissed before the claim scene begins, so that it does not stay open
        // over it. The city must contain a PlayerCalimWeapon for the next line to work on.
        PopupLiveDemo::Dismiss();
        Scenes::FindFirst<PlayerCalimWeapon>()->Init({});
    });
    AddEntry(grid, "WinterEvent", &ShowEventPanel);
    AddEntry(grid, "DayBonuses", &ShowDayBonuses);
}

// These entries are driven by components, which are added to the popup itself so that they exist
// as long as the buttons that call them.
void AddOlderLayerEntries(SceneObject& popup, SceneObject& grid) {
    AddEntry(grid, "FreeBullet", {&popup.Add<FreeBullet>(), &FreeBullet::ButtonClickFreeBullet});
    AddEntry(grid, "OldVideo", {&popup.Add<RewardedAds>(), &RewardedAds::Click});
    auto& freeMoney = popup.Add<GameFreeMoneyControlImproved>();
    // The component comes first because the button needs it as its click target; the button's
    // object is then given back to the component.
    freeMoney.MoneyButton =
        AddEntry(grid, "FreeMoney", {&freeMoney, &GameFreeMoneyControlImproved::ButtonClick}).Object();

    SceneObject& screen =
        Ui::Blocker(Ui::Node(popup, "HouseScreens"), "HouseScreen", Theme::kViolet.Shaded(0.5f)).Object();
    // Stays hidden until the "HouseAd" entry below calls ShowAd; the link and the close button
    // both act on the component that sits on this same screen.
    screen.SetActive(false);
    auto& ad = screen.Add<GameExternalLinkFullscreen>();
    ad.ExternalLink = Services::Settings::Get().promotionUrl;
    Ui::Button(screen, "HouseLink", Ui::Centered({700, 160}), "More games", Theme::kGreen,
               {&ad, &GameExternalLinkFullscreen::Click});
    ad.CloseButton = Ui::RoundButton(screen, "CloseHouseScreen", At(Side::kTopRight, {-40, -40}, {110, 110}), "close",
                                     Theme::kRed, {&ad, &OfflineAdsFullscreen::CloseButtonClick})
                         .Object();
    // The lambda runs long after this function has returned, so it carries its own Ref instead of
    // referring to the local name.
    AddEntry(grid, "HouseAd", [ad = Ref(ad)] { ad->ShowAd({}); });

    auto& strip = popup.Add<GameModeAdControl_Old>();
    strip.ActiveOnAwake = true;
    strip.MainPanel = Ui::Node(popup, "AboveStrip").Get<UiRect>();
    strip.BannerPanel = Ui::Image(popup, "Strip", Ui::AlongBottom(0).Pinned(Side::kBottom), nullptr, Theme::kInk).Box();
}

void AddPanelEntries(SceneObject& popup, SceneObject& grid) {
    auto& waiting = popup.Add<GameWaitingPopupManager>();
    waiting.PanelWaiting = Ui::Blocker(popup, "Waiting", Theme::kDim).Object();
    waiting.PanelWaiting->SetActive(false);
    Ui::Text(*waiting.PanelWaiting, "Text", Ui::Filling(), LocalizeKeys::loading_3);
    auto& level = popup.Add<GameQualityBtn>();
    // The click does not change the quality itself. It hands SetQualityLvl to StartWaiting as the
    // action to run, which lets the waiting panel be involved. Both components must exist before
    // this entry, as the lambda captures them.
    UIButton& low = AddEntry(grid, "LowQuality", [waiting = Ref(waiting), level = Ref(level)] {
        waiting->StartWaiting({level, &GameQualityBtn::SetQualityLvl});
    });
    level.OnStateObject = Ui::Badge(low.Object(), "Current").Object().Parent();

    SceneObject& sheet = Ui::Blocker(popup, "ConsentSheet", Theme::kDim).Object();
    // Built hidden; the "Consent" entry at the end of this function is what switches it on.
    sheet.SetActive(false);
    auto& consent = sheet.Add<PrivacyViewController>();
    consent.confirmClip = SoundOf(Sfx::Snap);
    SceneObject& body = Ui::Framed(sheet, "Privacy", {900, 460}).body;
    Ui::Text(body, "Text", Ui::Filling({0, 0, 0, 130}), "Nothing that you do here leaves this device.",
             {.plain = true});
    Ui::Button(body, "Accept", At(Side::kBottom, {}, Ui::kButtonSize), "OK", Theme::kGreen,
               {&consent, &PrivacyViewController::Accept});
    AddEntry(grid, "Consent", [sheet = Ref(sheet)] { sheet->SetActive(true); });
}

void BuildPanel(PopupLiveDemo& popup) {
    SceneObject& body = Ui::PopupWindow(popup, "Spare offers", {1400, 760}, &PopupLiveDemo::Dismiss).body;
    // The grid leaves 170 units free at the bottom for the ad box added next, which is 150 high,
    // so 20 remain between them. Making the box taller means raising this margin too.
    SceneObject& grid = Ui::Grid(body, "Entries", Ui::Filling({0, 0, 0, 170}), {300, 92}).Object();
    AddNativeAdBox(body, At(Side::kBottom, {}, {760, 150}));
    AddPopupEntries(grid);
    AddOlderLayerEntries(popup.Object(), grid);
    AddPanelEntries(popup.Object(), grid);
}

/// Loads the game scene, and adds the demo to it.
class LiveDemo : public Component {
    void OnStart() override {
        // Has to happen before Join loads the game scene: otherwise this object would go with its
        // own scene, and the routine with it.
        Scenes::KeepAcrossLoads(Object());
        StartRoutine(Join());
    }

    Routine Join() {
        constexpr float kIconScale = 0.6f;
        Scenes::Load(SceneKeys::GameMode);
        // The HUD that the next lines build on belongs to the game scene, so nothing is added
        // until that scene is the current one.
        co_await Until([] { return Scenes::Current().Name() == SceneKeys::GameMode; });
        UIButton& tile =
            Ui::Tile(Hud::Offers(), "LiveDemo", Hud::TileSpot(), nullptr, "Demo", Theme::kGreen, &PopupLiveDemo::Show);
        SceneObject& tree = Ui::Icon(tile.Object(), "Tree", Ui::Centered({130, 130}), "pine-tree").Object();
        // Scaling shrinks the 130-unit icon to 78 units (130 * 0.6). The tile itself gets no icon,
        // as this tree takes its place and is also passed to StartWinterEvent.
        tree.SetLocalScale(kOne * kIconScale);
        AddEventDot(tile.Object());
        StartWinterEvent(tree);
        // Being kept across loads, the object would otherwise outlive its purpose. This stays the
        // last step, because the routine belongs to the object it destroys.
        Object().Destroy();
    }
};

}  // namespace

void DefineLiveDemo() {
    DefineEventPanels();
    Ui::DefinePopup<PopupLiveDemo>(BuildPanel);
    Scenes::Define("LiveDemo", [] { SceneObject::Create("LiveDemo").Add<LiveDemo>(); });
}

}  // namespace Content
