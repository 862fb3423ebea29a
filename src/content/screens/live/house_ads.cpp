/*
 * Shows what the local ad stage is playing: a banner strip, and a card over the whole screen with
 * a slogan, a countdown and a skip button. AddHouseAdScreen builds the canvas and gives
 * HouseAdView its widgets. From then on the view redraws whenever AdStage raises Changed, and
 * reads everything from the stage without keeping ad state of its own. The skip button only tells
 * the stage to skip.
 */
#include "content/screens/live/house_ads.h"

#include "content/screens/builders.h"
#include "engine/input/input.h"
#include "engine/ui/font.h"
#include "services/local/ad_stage.h"

namespace Content {
namespace {

using Services::AdFormat;
using Services::AdStage;
using Ui::At;

struct Advert {
    const char *icon, *title, *slogan;
    Color color;
};

constexpr Advert kAdverts[] = {
    {"subway", "Brasslune Metro", "Under the traffic, over the moon.", Hex(0x0f6f8c)},
    {"pizza", "Crescent Pizza", "Hot to any rooftop in town. Bring your own rope.", Hex(0xb8392e)},
    {"umbrella", "Spire Insurance", "Was that your car? We thought so.", Hex(0x4b3596)},
    {"beach", "South Beach", "Sand, surf and hardly any robots.", Hex(0xc9781a)},
};

/// Follows the stage. It has no frame hook, since the game's hooks stand still under a card.
class HouseAdView : public Component {
public:
    // AddHouseAdScreen sets these references, and Refresh uses them without a null test, so a
    // widget added here must be set there too.
    Ref<SceneObject> banner, skip, rays;
    Ref<UiImage> card, icon, bar;
    Ref<UiText> title, slogan, countdown;

private:
    void OnCreate() override {
        Scenes::KeepAcrossLoads(Object());
        AdStage::Get().Changed.Add(this, &HouseAdView::Refresh);
        // Changed reports only later changes, so the state at creation is drawn by hand.
        Refresh();
    }

    void Refresh() {
        const AdStage& stage = AdStage::Get();
        const auto& shown = stage.CurrentCard();
        banner->SetActive(stage.IsBannerShown());
        card->Object().SetActive(shown.has_value());
        // Without a card there is nothing to read below. The banner is handled before this, so it
        // can show on its own.
        if (!shown) return;

        // The serial number wraps round the table: with four adverts, serial 6 shows index 2.
        const Advert& advert = kAdverts[shown->serial % Count(kAdverts)];
        card->color = advert.color;
        icon->sprite = IconSprite(advert.icon, true);
        title->text = advert.title;
        slogan->text = advert.slogan;
        // Rounding up keeps the count at 1 while 0.2 seconds are left, and it reaches 0 only when
        // the time is up.
        countdown->text = Format(shown->format == AdFormat::Rewarded ? "Reward in {}" : "Ad closes in {}",
                                 CeilInt(shown->secondsLeft));
        // The bar fills as time passes: with 12 of 30 seconds left it stands at 0.6. The rays take
        // their angle from the same clock, 12 degrees a second.
        bar->SetFillAmount(1 - shown->secondsLeft / shown->seconds);
        rays->SetLocalAngles({0, 0, shown->secondsLeft * 12});
        skip->SetActive(stage.CanSkip());
        // Set on every refresh with a card, so the pointer stays free to reach the skip button.
        Input::SetCursor(CursorMode::Free);
    }
};

SceneObject& AddBanner(SceneObject& canvas) {
    SceneObject& banner = Ui::Image(canvas, "AdBanner", At(Side::kBottom, {0, 4}, {470, 44}), Theme::Glass()).Object();
    // The index picks the pizza icon while the text below names the advert literally, so the two
    // must be changed together.
    Ui::Picture(banner, "Icon", At(Side::kLeft, {12, 0}, {32, 32}), IconSprite(kAdverts[1].icon), Theme::kBrass);
    Ui::Text(banner, "Text", Ui::Filling({52, 2, 10, 2}), "Ad: Crescent Pizza delivers",
             {.size = Theme::kSmallType, .color = Theme::kSoftText, .plain = true});
    return banner;
}

}  // namespace

void AddHouseAdScreen() {
    constexpr int kOverEverything = 30'000;
    SceneObject& canvas = Ui::Canvas(SceneObject::Create("HouseAds"), kOverEverything);
    canvas.Get<UiCanvas>()->sortingLayer = SortingLayer::Top;
    auto& view = canvas.Add<HouseAdView>();
    view.banner = AddBanner(canvas);

    // Everything on the card hangs from this one blocker, so Refresh hides it all with a single
    // switch.
    view.card = Ui::Blocker(canvas, "AdCard");
    SceneObject& card = view.card->Object();
    const Color shine = Colors::kWhite.WithAlpha(0.16f);
    view.rays = Ui::Picture(card, "Rays", Ui::Centered({1500, 1500}, {0, 150}), Theme::Rays(), shine).Object();
    view.icon = Ui::Picture(card, "Icon", Ui::Centered({340, 340}, {0, 150}), nullptr);
    view.title = Ui::Text(card, "Title", Ui::Centered({1500, 130}, {0, -110}), "", {.size = Theme::kHugeType});
    view.slogan = Ui::Text(card, "Slogan", Ui::Centered({1500, 80}, {0, -220}), "", {.size = 48, .plain = true});
    view.countdown = Ui::Text(card, "Countdown", At(Side::kTopLeft, {48, -40}, {500, 70}), "", {.align = Side::kLeft});
    view.bar = Ui::Bar(card, "Progress", Ui::AlongBottom(30, 60, 320), Theme::kBrass);
    UiButton& skip = Ui::RoundButton(card, "SkipAd", At(Side::kTopRight, {-40, -40}, {110, 110}), "close", Theme::kGrey,
                                     [] { AdStage::Get().Skip(); });
    view.skip = skip.Object();
    Ui::BindKeys(skip.Object(), {Key::Escape});
}

}  // namespace Content
