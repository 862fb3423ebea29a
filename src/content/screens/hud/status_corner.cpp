/*
 * Builds the group in the top-left corner: the round mini-map, the health and stamina bars, and
 * the level bar. AddStatusCorner makes each piece and then stores it where the hero or the game
 * mode will look for it. A stat bar is made in two steps: AddStatBar assembles the visuals and
 * their GameStatBarCore, and GrowWith adds a GrowingBar that resizes the track in each frame as
 * the stat's maximum changes.
 */
#include "content/data/stats.h"
#include "content/screens/hud/hud_parts.h"
#include "game/hero/actor/stat_displays.h"
#include "game/hero/player/player.h"
#include "game/store/stats/stats_control.h"
#include "game/store/values/player_values.h"
#include "game/store/values/value_displays.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/screen_markers.h"

namespace Content {
namespace {

using Ui::At;
using Ui::Filling;

constexpr const char* kBlinkGraph = "Ui/BarBlink";

// Two states: Rest waits for the Blink trigger, and Flash plays its clip once and falls back to
// Rest. The changes have no blend time, so the flash starts at full strength.
Ref<AnimGraph> BlinkGraph() {
    constexpr float kSeconds = 0.35f;
    const auto setAlpha = [](SceneObject& object, float alpha) { object.Get<UiImage>()->SetAlpha(alpha); };
    auto& flash = Library::MakeAsset<Clip>("Flash");
    flash.length = kSeconds;
    // The alpha drops from 0.55 to 0 by 0.28 s and stays at 0 until the clip ends at 0.35 s.
    flash.values.push_back({"", setAlpha, {{0, 0.55f}, {kSeconds * 0.8f, 0}, {kSeconds, 0}}});
    auto& graph = Library::MakeAsset<AnimGraph>(kBlinkGraph);
    AnimLayer& layer = graph.AddLayer();
    layer.Add("Rest").To("Flash", {When::Fired("Blink")}, 0);
    layer.Add("Flash", Ref<Clip>(flash)).Then("Rest", 1, 0);
    return graph;
}

/// Lengthens a stat's bar as the stat's maximum rises, by ever less, so that it never leaves its corner.
class GrowingBar final : public Component {
public:
    float startingMax = 1;
    float fullWidth = 0;

private:
    void OnFrame() override {
        constexpr float kShortest = 0.8f, kLongest = 1.12f;
        // At the starting maximum growth is 0, and the bar has 0.8 of its full width. Twice that
        // maximum gives 0.5 and a factor of 0.96, four times gives 0.75 and 1.04, and 1.12 is
        // approached but not passed. For a full width of 290 these are 232, 278.4 and 301.6. A
        // maximum below the starting one is held at 0.8.
        const float growth = Saturate(1 - startingMax / Get<GameStatBarCore>()->max);
        UiRect& track = *Get<UiRect>();
        const Vec2 size{fullWidth * Lerp(kShortest, kLongest, growth), track.ExtraSize().y};
        // The height is carried over unchanged, and the rect is written to only when the size
        // really differs.
        if (size != track.ExtraSize()) track.SetExtraSize(size);
    }
};

GameStatBarCore& GrowWith(GameStatsListCore stat, GameStatBarCore& bar) {
    auto& growing = bar.Object().Add<GrowingBar>();
    // The first value in the stat's upgrade table serves as the starting maximum, so the table
    // must not be empty.
    growing.startingMax = HeroUpgrades().GetStatMas(stat)->values.front();
    // Read here, before GrowingBar first runs, as the component then overwrites this same width.
    growing.fullWidth = bar.Get<UiRect>()->ExtraSize().x;
    return bar;
}

GameStatBarCore& AddStatBar(SceneObject& parent, std::string name, const Ui::Spot& spot, std::string_view icon,
                            Color color) {
    UiImage& fill = Ui::Bar(parent, std::move(name), spot, color);
    // Ui::Bar returns the fill, but the bar's component belongs on the track: GrowingBar looks for
    // GameStatBarCore and UiRect on one object, and the track is what must change length.
    SceneObject& track = *fill.Object().Parent();
    auto& bar = track.Add<GameStatBarCore>();
    bar.imgSlider = fill;
    bar.enableHighlightEffect = true;
    // Both white images start at alpha 0, so the bar looks plain until the highlight or the blink
    // raises them.
    bar.highlight = Ui::Image(track, "Highlight", Filling(4), Theme::Rounded(16), Colors::kWhite.WithAlpha(0));
    SceneObject& flash = Ui::Image(track, "Flash", Filling(), Theme::Rounded(), Colors::kWhite.WithAlpha(0)).Object();
    bar.BlinkingAnimator = flash.Add<AnimPlayer>();
    bar.BlinkingAnimator->realTime = true;
    bar.BlinkingAnimator->SetGraph(BlinkGraph());
    Ui::Picture(track, "Icon", At(Side::kLeft, {-30, 0}, {54, 54}), Theme::Medallion(icon, color));
    return bar;
}

void AddLevelBar(SceneObject& parent) {
    UiSlider& bar = Ui::Meter(parent, "Experience", At(Side::kTopLeft, {326, -104}, {274, 22}), Theme::kBrass);
    bar.Object().Add<GameCharrExperienceShow>().SliderLink = bar;
    SceneObject& star = Ui::Picture(bar.Object(), "Level", At(Side::kLeft, {-32, 0}, {58, 58}), Theme::Star()).Object();
    auto& level = star.Add<GameChantInfoDisplay>();
    level.InfoType = GameCharInfoType::LvL;
    level.TextLink = Ui::Text(star, "Number", Filling({8, 4, 8, 0}), "", {.size = 26});
}

void AddMiniMap(SceneObject& parent, TexturePtr picture) {
    auto& map = Ui::Node(parent, "Map", At(Side::kLeft, {}, {276, 276})).Add<UiRawImage>();
    map.texture = std::move(picture);
    map.round = true;
    SceneObject& face = map.Object();
    Ui::Image(face, "Edge", Filling(-10), Theme::Ring(12), Theme::kInk);
    Ui::Image(face, "Rim", Filling(-6), Theme::Ring(6), Theme::kBrass);
    // The letter sits in a disc of its own, astride the top of the rim.
    SceneObject& north =
        Ui::Image(face, "North", At(Side::kTop, {0, 18}, {42, 42}), Theme::Disc(), Theme::kInk).Object();
    Ui::Text(north, "Letter", Filling(), "N", {.size = Theme::kSmallType, .color = Theme::kBrass});
    Ui::Picture(face, "Enlarge", At(Side::kBottomRight, {2, -2}, {64, 64}), Theme::Medallion("map", Theme::kBlue));
    Ui::MakeButton(face, {&Hud::Mode(), &GameMode::ButtonMinimap});
    // The map popup's close button is bound to the same key.
    Ui::BindKeys(face, {Key::M});
}

}  // namespace

void AddStatusCorner(Player& hero, TexturePtr miniMapPicture) {
    GameMode& mode = Hud::Mode();
    SceneObject& corner = Ui::Node(Hud::Game(), "Status", At(Side::kTopLeft, {32, -32}, {600, 276}));
    corner.Add<MarkerKeepClear>();
    mode.minimapHighlightCanvas = Ui::SubCanvas(corner, kLiftedOrder);
    // Fetched after SubCanvas has run on the corner; the weapon corner keeps the same order.
    mode.minimapHighlightGraphicRaycaster = corner.Get<UiHitTester>();
    AddMiniMap(corner, std::move(miniMapPicture));

    // Relies on the hero's Health being set already.
    hero.Health->StatDisplay =
        GrowWith(GameStatsListCore::Health,
                 AddStatBar(corner, "Health", At(Side::kTopLeft, {310, 0}, {290, 42}), "heart", Theme::kRed));
    GameStatBarCore& stamina =
        GrowWith(GameStatsListCore::Stamina,
                 AddStatBar(corner, "Stamina", At(Side::kTopLeft, {326, -56}, {274, 36}), "flash", Theme::kTeal));
    // The stamina bar gets the same blink parts as the health bar, but its blinking is switched
    // off.
    stamina.DoBlink = false;
    hero.stats.stamina.StatDisplay = stamina;

    AddLevelBar(corner);

    // The button hangs from the right end of the stamina track, so it moves outwards as GrowingBar
    // lengthens the bar.
    SceneObject& refill = Ui::RoundButton(stamina.Object(), "AddStamina", At(Side::kRight, {34, 0}, {60, 60}), "plus",
                                          Theme::kOrange, {&mode, &GameMode::ButtonAddStamina})
                              .Object();
    mode.objButtonAddStamina = refill;
    // The same button goes into this list as well as into its own field, so the mode can reach it
    // in either way.
    mode.objButtonsUseStamina.emplace_back(refill);
}

}  // namespace Content
