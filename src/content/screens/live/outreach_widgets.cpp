/*
 * Builds four small pieces of live-ops interface on parents that the caller supplies. Each
 * function creates its nodes through the Ui helpers, adds one game component and stores the
 * created widgets in that component's fields; from then on the component drives them. Texts that
 * depend on live data start empty. The buttons are bound straight to methods of the component on
 * the same panel or strip, so the two belong together.
 */
#include "content/screens/live/outreach_widgets.h"

#include "game/core/keys.h"
#include "game/live/ads/native_ad_box.h"
#include "game/live/dots.h"
#include "game/live/outreach/cross_promotion.h"
#include "services/settings.h"

namespace Content {
namespace {

using Ui::At;

constexpr Ui::Type kSmallLeft{.size = Theme::kSmallType, .align = Side::kLeft, .plain = true};

UiRawImage& RawImage(SceneObject& parent, std::string name, const Ui::Spot& spot) {
    return Ui::Node(parent, std::move(name), spot).Add<UiRawImage>();
}

// Builds the asset on the first call and keeps it in `setup`. While that reference is set, later
// calls return the same asset, so a promotionUrl that changes in the settings afterwards isn't
// picked up.
GameCrossPromoSetup& PromotionSetup() {
    static RunStatic<Ref<GameCrossPromoSetup>> setup;
    if (*setup) return **setup;
    GameCrossPromoSetup promotion;
    promotion.ShowPromo = true;
    promotion.GameIconSprite = Theme::Medallion("gamepad-variant", Theme::kViolet);
    promotion.PromoLink = Services::Settings::Get().promotionUrl;
    return *(*setup = Library::MakeAsset("Promotion", std::move(promotion)));
}

}  // namespace

// The component sits on the button itself, while objDot is the parent of the object that Badge
// returns, not that object.
void AddSpinDot(SceneObject& button) { button.Add<DotSpin>().objDot = Ui::Badge(button, "SpinDot").Object().Parent(); }

void AddFollowUs(SceneObject& parent, const Ui::Spot& spot) {
    SceneObject& panel = Ui::Image(parent, "FollowUs", spot, Theme::Glass()).Object();
    auto& follow = panel.Add<GameFollowUsOk>();
    follow.bonusText =
        Ui::Text(panel, "FollowText", Ui::Filling({28, 12, 340, 12}), "", {.size = 32, .align = Side::kLeft});
    // Counts button places from the right edge: 0 gives x = -24, 1 gives -128 and 2 gives -232.
    // The step of 104 leaves 12 between buttons 92 wide, and the third ends 324 from the edge,
    // inside the 340 that the caption keeps free.
    const auto place = [](float fromRight) { return At(Side::kRight, {-24 - 104 * fromRight, 0}, {92, 92}); };
    Ui::RoundButton(panel, "Community", place(2), "forum", Theme::kTeal, {&follow, &GameFollowUsOk::openCommunityPage});
    Ui::RoundButton(panel, "Social", place(1), "thumb-up", Theme::kBlue, {&follow, &GameFollowUsOk::openSocialPage});
    Ui::RoundButton(panel, "Videos", place(0), "play", Theme::kRed, {&follow, &GameFollowUsOk::openVideoPage});
}

void AddPromotionStrip(SceneObject& canvas) {
    SceneObject& strip = Ui::Image(canvas, "Promotion", Ui::AlongTop(110, -110), nullptr, Theme::kNight).Object();
    auto& promotion = strip.Add<GameCrossPromotionPopup>();
    promotion.config = PromotionSetup();
    // The three parts share the strip without overlapping: the icon spans -322 to -238, the text
    // -220 to 220 and the link button 240 to 440, measured from the centre.
    promotion.imageComponent = Ui::Picture(strip, "Icon", Ui::Centered({84, 84}, {-280, 0}), nullptr);
    promotion.textComponent = Ui::Text(strip, "Text", Ui::Centered({440, 90}), "");
    Ui::Button(strip, "PromotionLink", Ui::Centered({200, 84}, {340, 0}), "Go", Theme::kGreen,
               {&promotion, &GameCrossPromotionPopup::GoToLink});
    Ui::RoundButton(strip, "HidePromotion", At(Side::kRight, {-40, 0}, {80, 80}), "close", Theme::kGrey,
                    {&promotion, &GameCrossPromotionPopup::HidePromo});
}

void AddNativeAdBox(SceneObject& parent, const Ui::Spot& spot) {
    auto& box = Ui::Node(parent, "NativeAd", spot).Add<NativeAdsUI>();
    box.bg = Ui::Image(box.Object(), "Background", Ui::Filling(), Theme::Well()).Object();
    // The loading text and the "Ad" node are siblings on one background, so either can be switched
    // without touching the other.
    box.objLoading = Ui::Text(*box.bg, "Loading", Ui::Filling(), LocalizeKeys::loading_3).Object();
    SceneObject& ad = Ui::Node(*box.bg, "Ad", Ui::Filling(16));
    box.objAds = ad;
    // The icon is 90 wide, and the texts beside it start at 106, which leaves a gap of 16.
    box.imgAdsIcon = RawImage(ad, "Icon", At(Side::kLeft, {}, {90, 90}));
    box.imgAdsChoise = RawImage(ad, "Choices", At(Side::kTopRight, {}, {22, 22}));
    box.txtHeadline =
        Ui::Text(ad, "Headline", At(Side::kTopLeft, {106, 0}, {380, 40}), "", {.size = 32, .align = Side::kLeft});
    box.txtAdsAvertiser = Ui::Text(ad, "Advertiser", At(Side::kLeft, {106, 0}, {380, 36}), "", kSmallLeft);
    box.txtCallToAction = Ui::Text(ad, "CallToAction", At(Side::kBottomLeft, {106, 0}, {380, 36}), "", kSmallLeft);
    box.txtCallToAction->color = Theme::kBrass;
    box.objLogo = Ui::Node(ad, "Logo", At(Side::kRight, {-70, 0}, {100, 100}));
    box.imgLogo = RawImage(*box.objLogo, "Image", Ui::Filling());
}

}  // namespace Content
