/*
 * Measures frame rate and damage, probes where a UI element lies in the world, and draws pictures
 * in the immediate-mode pass. The two meters add up over a window, report once it is full and
 * start again from zero. The formation icons need `Init` before they are drawn: it cuts the
 * textures that `DrawIcons` then places through `IconArea`.
 */
#include "game/devtools/tools/meters.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics.h"
#include "engine/ui/gui.h"

namespace Veltrane {

void GameFPSCounter::OnFrame() {
    ++fpsAccumulator;
    if (Clock::RealNow() <= fpsNextPeriod) return;
    // 30 frames in a period of 0.5 seconds make 60.
    currentFps = static_cast<int>(static_cast<float>(fpsAccumulator) / fpsMeasurePeriod);
    fpsAccumulator = 0;
    // Stepping on from the planned end, not from now, keeps small overruns from adding up.
    fpsNextPeriod += fpsMeasurePeriod;
    // A frame longer than a period would leave the next periods behind the clock, each ending after one frame.
    if (fpsNextPeriod <= Clock::RealNow()) fpsNextPeriod = Clock::RealNow() + fpsMeasurePeriod;
    Get<UiText>()->text = Format(display, currentFps);
}

void GameDPSMeter::OnHit(GaDamageTypeCo, Ref<GameActor>, float damage, Vec3, Vec3, float) {
    curDmg += damage;
    TimerStarted = true;
}

void GameDPSMeter::OnPhysicsStep() {
    if (!TimerStarted) return;
    if (timer < time) timer += Clock::kStep;
    // Checked again after the step, so a window is logged in the same step that fills it: 500
    // damage over 10 seconds gives 50.
    if (timer < time) return;
    Log::Info("Total damage: {} DPS: {}", curDmg, curDmg / time);
    // `TimerStarted` stays set, so the next window begins at once, and one without hits logs 0.
    curDmg = timer = 0;
}

void GetUIWorldCoordinates::OnFrame() {
    const SceneObject& element = uiElement->Object();
    const Ray sight = mainCamera->ScreenRay(mainCamera->WorldToScreen(element.Position()).XY());
    const std::optional<float> distance = Plane::Through(element.Position(), element.Forward()).Intersect(sight);
    // If the sight line misses the plane of the element, the point is the world origin, and
    // `player` is put there too.
    const Vec3 point = distance ? sight.At(*distance) : Vec3{};
    Log::Info("World Position: ({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
    player->SetPosition(point);
}

void Example::VPToScreenPtExample() const {
    const Vec2 origin = Camera::Main()->ViewportToScreen({0.25f, 0.1f}),
               extent = Camera::Main()->ViewportToScreen({0.5f, 0.2f});
    Gui::Picture({origin.x, origin.y, extent.x, extent.y}, bottomPanel);
}

void FormationSwitches::Init() {
    const Ref<Sheet> sheet = Library::FindAsset<Sheet>(kSheetPath);
    baseFormations = sheet ? sheet->texture : nullptr;
    // Both lists get their full length of empty entries before the early return, so they can be
    // indexed even without a sheet.
    inactiveBaseFormations.assign(FormationCount, nullptr);
    activeBaseFormations.assign(FormationCount, nullptr);
    if (!baseFormations) return;
    const auto cut = [this](int x, int y) {
        auto icon = std::make_shared<Texture>(kIconSize, kIconSize, baseFormations->Block(x, y, kIconSize, kIconSize));
        icon->filter = TextureFilter::Mipmapped;
        return icon;
    };
    for (int i = 0; i < FormationCount; ++i) {
        // The pitch leaves a gap of one pixel between icons: the third starts at x 66, and nine
        // end at 33 * 8 + 32 = 296.
        inactiveBaseFormations[i] = cut(kIconPitch * i, kIconSize);
        activeBaseFormations[i] = cut(kIconPitch * i, 0);
    }
}

Rect FormationSwitches::IconArea(int index, bool active) const {
    // Needs a loaded sheet and a count above zero, which the loop in `DrawIcons` ensures. The
    // division drops the remainder and `+ index` restores the gaps: with a width of 296 and 9
    // icons, index 2 gives 32 * 2 + 2 = 66.
    const int x = baseFormations->Width() / FormationCount * index + index;
    const int y = Screen::Height() - (active ? baseFormations->Height() : baseFormations->Height() / 2);
    return {static_cast<float>(x), static_cast<float>(y), kIconSize, kIconSize};
}

void FormationSwitches::DrawIcons() const {
    for (int i = 0; baseFormations && i < FormationCount; ++i) {
        Gui::Picture(IconArea(i, false), inactiveBaseFormations.at(i));
        Gui::Picture(IconArea(i, true), activeBaseFormations.at(i));
    }
}

}  // namespace Veltrane
