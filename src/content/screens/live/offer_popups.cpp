/*
 * Builds the reward popup and the offers for gems, ammunition, stamina, revival, a free weapon and
 * an end to ads. A builder opens a window, adds pictures, texts and buttons bound to the popup's
 * methods, and stores the references that the popup class needs later. DefineOfferPopups pairs
 * each builder with its popup type. VideoButton and AddOpeningRelay are shared with other screens,
 * so a change to them shows outside these popups as well.
 */
#include "content/screens/live/live_screens.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/font.h"
#include "game/core/util/small_components.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/live/rewards/reward_popup.h"
#include "game/live/weapons/free_weapon_offer.h"

namespace Content {
namespace {

using Ui::At;

constexpr Vec2 kOfferSize{820, 740}, kVideoButtonSize{420, 116};
// The ring, the number and the clip's length all use this value, so they end together.
constexpr float kRevivalSeconds = 10;

/// A sunburst with room for the offer's picture in its middle.
SceneObject& AddShowcase(SceneObject& body, Color color) {
    // The node is 300 wide but its sunburst 470, so the rays spill 85 past each side without
    // moving what is placed inside.
    SceneObject& showcase = Ui::Node(body, "Showcase", At(Side::kTop, {0, -30}, {300, 300}));
    Ui::Sunburst(showcase, Ui::Centered({470, 470}), color);
    return showcase;
}

UiText& AddCaption(SceneObject& body, std::string text) {
    // Starts 132 above the bottom, which clears the 116 high video button by 16. The text is
    // returned so that a popup can keep it and fill it later, or restyle it.
    return Ui::Text(body, "Caption", Ui::AlongBottom(110, 132), std::move(text), {.size = 44});
}

void BuildRewardLine(ItemReward& line) {
    SceneObject& row = line.Object();
    // Coin and gem share one spot, so a line has room for one of them at a time. They end at 108,
    // and the amount starts at 120 for either.
    line.objIconCoin = Ui::Picture(row, "Coin", At(Side::kLeft, {24, 0}, {84, 84}), Theme::Coin()).Object();
    line.objIconGem = Ui::Picture(row, "Gem", At(Side::kLeft, {24, 0}, {84, 84}), Theme::Gem()).Object();
    line.txtNumber = Ui::Text(row, "Amount", Ui::Filling({120, 0, 20, 0}), "", {.size = 52});
}

void BuildReward(PopupReward& popup) {
    constexpr int kLines = 3;
    const Ui::Window window = Ui::PopupWindow(popup, "Reward", {800, 640});
    popup.group = window.body.Add<UiGroup>();
    // The column below keeps 132 free for the buttons. Raising the sunburst by half of that, 66,
    // centres it behind the lines.
    Ui::Sunburst(window.body, Ui::Centered({480, 480}, {0, 66}));
    SceneObject& lines = Ui::Column(window.body, "Lines", Ui::Filling({0, 0, 0, 132}), 12).Object();
    for (int i = 0; i < kLines; ++i) {
        auto& line = Ui::Image(lines, "Line", Ui::Centered({560, 110}), Theme::Card()).Object().Add<ItemReward>();
        BuildRewardLine(line);
        popup.itemRewards.emplace_back(line);
    }
    // Claim and OK share this spot and the same action, so only one of them should show at a time.
    // They differ in label and colour, and Return is bound to Claim alone.
    const Ui::Spot bottom = At(Side::kBottom, {}, Ui::kButtonSize);
    const Action claim{&popup, &PopupReward::ButtonClaim};
    popup.objButtonClaim = Ui::Button(window.body, "Claim", bottom, "Claim", Theme::kGreen, claim).Object();
    Ui::BindKeys(*popup.objButtonClaim, {Key::Return});
    popup.objButtonOk = Ui::Button(window.body, "Ok", bottom, "OK", Theme::kBlue, claim).Object();
    popup.objButtonX2Reward = Ui::Button(window.body, "Double", At(Side::kBottomRight, {}, {170, 112}), "x2",
                                         Theme::kOrange, {&popup, &PopupReward::ButtonVideoX2Reward})
                                  .Object();
}

/// Returns the picture that drops in.
SceneObject& BuildDropIn(DropInLayout& layout, const Ui::Window& window) {
    layout.cvGroup = window.frame.Add<UiGroup>();
    SceneObject& showcase = AddShowcase(window.body, Theme::kViolet);
    // A small mark 420 above the middle, where rectReward rests. Callers put their picture inside
    // rectReward, so it moves along with it.
    layout.rectTop = Ui::Node(showcase, "Top", Ui::Centered({10, 10}, {0, 420}));
    layout.rectReward = Ui::Node(showcase, "Reward", Ui::Centered({250, 250}));
    // The close button is found by its name in the frame, so a popup that uses this layout needs a
    // window made with a close action, as both callers do.
    layout.rectClose = window.frame.At("Close");
    return *layout.rectReward;
}

void BuildFreeGem(PopupFreeGem& popup) {
    const Ui::Window window =
        Ui::PopupWindow(popup, "Free gems", kOfferSize, {&popup, &PopupFreeGem::ButtonClose}, Theme::kViolet);
    Ui::Picture(BuildDropIn(popup, window), "Gem", Ui::Filling(), Theme::Gem());
    // The number comes from the popup's own constant, so the text follows if the amount changes.
    AddCaption(window.body, Format("{} gems for one video", PopupFreeGem::kGems));
    popup.rectButtonReward = VideoButton(window.body, "Watch", {&popup, &PopupFreeGem::ButtonVideo}).Object();
}

void BuildCoinReward(PopupCoinReward& popup) {
    const Ui::Window window = Ui::PopupWindow(popup, "Reward", kOfferSize, {&popup, &PopupCoinReward::ButtonClose});
    SceneObject& reward = BuildDropIn(popup, window);
    const Ui::Spot below = At(Side::kBottom, {0, -150}, {600, 100});
    // Each amount is a child of its picture, so hiding objGold or objGem hides the number too.
    // Both pairs use the same place.
    popup.objGold = Ui::Picture(reward, "Coin", Ui::Filling(), Theme::Coin()).Object();
    popup.txtGold = Ui::Text(*popup.objGold, "Amount", below, "", {.size = 52});
    popup.objGem = Ui::Picture(reward, "Gem", Ui::Filling(), Theme::Gem()).Object();
    popup.txtGem = Ui::Text(*popup.objGem, "Amount", below, "", {.size = 52});
    popup.rectButtonReward = Ui::Button(window.body, "Claim", At(Side::kBottom, {}, Ui::kButtonSize), "Claim",
                                        Theme::kGreen, {&popup, &PopupCoinReward::ButtonClaim})
                                 .Object();
}

void BuildAddBullet(PopupAddBullet& popup) {
    SceneObject& body = Ui::PopupWindow(popup, "Ammunition", kOfferSize, {&popup, &PopupAddBullet::ButtonClose}).body;
    SceneObject& showcase = AddShowcase(body, Theme::kBrass);
    // Icon, ammunition count and caption start empty, because they depend on the weapon and are
    // left to PopupAddBullet.
    popup.imgWeaponIcon = Ui::Picture(showcase, "Weapon", Ui::Centered({440, 220}, {0, 20}), nullptr);
    popup.txtAmmo = Ui::Text(showcase, "Ammo", At(Side::kBottom, {0, -20}, {400, 70}), "", {.size = 52});
    popup.txtTitles = AddCaption(body, "");
    popup.animatorEventConfig = AddOpeningRelay(popup.Object());
    VideoButton(body, "Reload", {&popup, &PopupAddBullet::ButtonAddBullet});
}

void BuildAddStamina(PopupAddStamina& popup) {
    SceneObject& body =
        Ui::PopupWindow(popup, "Out of breath", kOfferSize, {&popup, &PopupAddStamina::ButtonClose}, Theme::kTeal).body;
    Ui::Icon(AddShowcase(body, Theme::kTeal), "Bolt", Ui::Centered({250, 250}), "flash", Theme::kBrass);
    popup.txtTitles = AddCaption(body, "");
    popup.animatorEventConfig = AddOpeningRelay(popup.Object());
    VideoButton(body, "Refill", {&popup, &PopupAddStamina::ButtonVideo});
}

// Makes one clip with two tracks, which find their targets by the names "Ring" and "Seconds".
// Those names must match the children that BuildRevival creates. The ring goes from full to empty
// while the number falls from 10 to 0.
Ref<Clip> RevivalCountdown() {
    Clip clip;
    clip.length = kRevivalSeconds;
    // Neither function captures anything. Each gets its target object when the clip plays, so the
    // clip is not tied to one popup.
    const auto drain = [](SceneObject& ring, float share) { ring.Get<UiImage>()->SetFillAmount(share); };
    const auto count = [](SceneObject& label, float left) {
        // Rounding up shows 7 while 6.6 seconds are left, and 0 only at the very end.
        label.Get<UiText>()->text = std::to_string(CeilInt(left));
    };
    clip.values = {{"Ring", drain, {{0, 1}, {kRevivalSeconds, 0}}},
                   {"Seconds", count, {{0, kRevivalSeconds}, {kRevivalSeconds, 0}}}};
    return Library::MakeAsset("animation", std::move(clip));
}

void BuildRevival(PopupRevival& popup) {
    const Ui::Window window =
        Ui::PopupWindow(popup, "Second chance", kOfferSize, {&popup, &PopupRevival::ButtonClose}, Theme::kRed);
    popup.objButtonBack = window.frame.At("Close");
    popup.canvasGroup = window.body.Add<UiGroup>();
    SceneObject& clock = AddShowcase(window.body, Theme::kRed);
    Ui::Image(clock, "Face", Ui::Filling(6), Theme::Disc(), Theme::kNight);
    // The fill mode is what lets the clip's fill amount cut the ring down like a clock.
    Ui::Image(clock, "Ring", Ui::Filling(), Theme::Ring(18), Theme::kBrass).fill = UiImage::Fill::Anticlockwise;
    popup.txtTimeCoolDown = Ui::Text(clock, "Seconds", Ui::Filling(40), "", {.size = 150});
    // The player sits on the clock, the parent of the ring and the number, so that the clip's
    // names are found among its children.
    popup.anim = clock.Add<ClipPlayer>();
    // Runs on real time, so the countdown does not depend on the game's clock.
    popup.anim->realTime = true;
    popup.anim->clips = {RevivalCountdown()};
    AddCaption(window.body, "Get back up where you fell");
    popup.btnRevival = VideoButton(window.body, "Revive", {&popup, &PopupRevival::ButtonOnRevival});
}

void BuildNoAds(PopupNoAds& popup) {
    SceneObject& body =
        Ui::PopupWindow(popup, "No more ads", kOfferSize, {&popup, &PopupNoAds::ButtonClose}, Theme::kOrange).body;
    SceneObject& showcase = AddShowcase(body, Theme::kOrange);
    Ui::Icon(showcase, "Screen", Ui::Centered({170, 170}), "television");
    // The ban sign is larger than the screen icon, 290 against 170, and shares its centre, so it
    // rings the screen.
    Ui::Icon(showcase, "Ban", Ui::Centered({290, 290}), "block-helper", Theme::kRed);
    // This caption is longer than the others, so it gets its own type size in place of the shared
    // 44.
    AddCaption(body, "Watch one last video, and no ad will interrupt you again").format.size = Theme::kBodyType;
    VideoButton(body, "Remove ads", {&popup, &PopupNoAds::ButtonTake});
}

void BuildWeaponReward(GUWeaponReward& popup) {
    SceneObject& body = Ui::PopupWindow(popup, "Free weapon", kOfferSize, {&popup, &GUWeaponReward::ButtonClose}).body;
    // The image starts without a texture, which GUWeaponReward has to supply.
    popup.icon = Ui::Node(AddShowcase(body, Theme::kBrass), "Weapon", Ui::Centered({600, 300})).Add<UiRawImage>();
    AddCaption(body, "Yours to carry");
    UIButton& use = Ui::Button(body, "UseNow", At(Side::kBottom, {}, Ui::kButtonSize), "Use now", Theme::kGreen,
                               {&popup, &GUWeaponReward::ButtonUseNow});
    Ui::BindKeys(use.Object(), {Key::Return});
}

void BuildAdsReward(PopupAdsReward& popup) {
    SceneObject& body = Ui::PopupWindow(popup, "Ad", {700, 420}, {&popup, &PopupAdsReward::ButtonClose}).body;
    popup.txtVideoType = AddCaption(body, "");
    VideoButton(body, "Watch", {&popup, &PopupAdsReward::ButtonVideo});
}

void BuildDelay(PopupDelayInterstitial& popup) {
    SceneObject& body =
        Ui::PopupWindow(popup, "Ad break", {700, 320}, {&popup, &PopupDelayInterstitial::ButtonClose}).body;
    // With no button at the bottom, the text can fill the whole body, so AddCaption's raised spot
    // is not needed.
    Ui::Text(body, "Caption", Ui::Filling(), "Back in a moment");
}

}  // namespace

UIButton& VideoButton(SceneObject& parent, std::string label, Action onClick, float x) {
    // Only x varies between callers: the daily reward passes 230 to make room for a second button,
    // and the popups here keep the default 0. The label and action are taken by value and moved
    // on.
    return Ui::Button(parent, "Video", At(Side::kBottom, {x, 0}, kVideoButtonSize), std::move(label), Theme::kOrange,
                      std::move(onClick), Theme::VideoBadge());
}

AnimatorEventConfig& AddOpeningRelay(SceneObject& popup) {
    // This clip moves nothing and serves as a timer. Its only event sits at the very end, so
    // changing the length also changes when the relay fires.
    Clip opening;
    opening.length = 0.3f;
    opening.events = {{.time = opening.length, .name = "OnEvent", .text = "opened"}};
    auto& player = popup.Add<ClipPlayer>();
    player.clips = {Library::MakeAsset("opening", std::move(opening))};
    // The player starts by itself and on real time, so the event also comes while the game's clock
    // stands still. The relay is added to the same object as the player, and the caller keeps the
    // returned reference to react to "opened".
    player.playOnStart = player.realTime = true;
    return popup.Add<AnimatorEventConfig>();
}

// A new offer popup needs a line here as well as its builder, since this is where a type and its
// layout are joined.
void DefineOfferPopups() {
    Ui::DefinePopup<PopupReward>(BuildReward);
    Ui::DefinePopup<PopupFreeGem>(BuildFreeGem);
    Ui::DefinePopup<PopupCoinReward>(BuildCoinReward);
    Ui::DefinePopup<PopupAddBullet>(BuildAddBullet);
    Ui::DefinePopup<PopupAddStamina>(BuildAddStamina);
    Ui::DefinePopup<PopupRevival>(BuildRevival);
    Ui::DefinePopup<PopupNoAds>(BuildNoAds);
    Ui::DefinePopup<GUWeaponReward>(BuildWeaponReward);
    Ui::DefinePopup<PopupAdsReward>(BuildAdsReward);
    Ui::DefinePopup<PopupDelayInterstitial>(BuildDelay);
}

}  // namespace Content
