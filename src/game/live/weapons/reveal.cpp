/*
 * Plays the staged entrance of an offer popup and the flight of its icon to the HUD's weapon
 * button. A popup notes the icon's place once, then for a showing calls `ShowModel` to undo an
 * earlier flight and `Reveal` to hide the widgets and bring them in one after another. `FlyToHud`
 * takes the frame away and reports when the icon has landed. Both sequences are coroutines on the
 * same widgets, so one left from an earlier showing has to be stopped before the next begins.
 */
#include "game/live/weapons/reveal.h"

#include "engine/ui/ui.h"
#include "game/core/util/helper.h"
#include "game/live/offers/offer_popup.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/store/popups/item_stats.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {
namespace {

constexpr Vec3 kModelPlace{0, 0, 70};
constexpr float kLiftedIconScale = 1.5f;

void Grow(const SceneObjectConfig& config) { PopIn(config.obj, config.duration_1, config.ease_1); }

}  // namespace

Routine RevealLayout::DelayCallback(float time, Action onComplete) {
    return Utilss::delayCoroutineRealtime(std::move(onComplete), time);
}

// Has to run before the first animation, while the icon still has its layout pose. `FlyToHud`
// leaves the icon at scale zero over the HUD button, and these two values are the way back.
void RevealLayout::NoteIconPlace() {
    iconPosition = objWeaponIconConfig.obj->LocalPosition();
    iconScale = objWeaponIconConfig.obj->LocalScale();
}

Ref<HeroGameItemCore> RevealLayout::OfferedItem() const {
    return HeroItemsControl::Instance()->GetItem(freeWeaponData.id);
}

void RevealLayout::ShowModel() {
    SceneObject& icon = *objWeaponIconConfig.obj;
    // Tweens still running would overwrite the pose set on the next lines.
    Tween::KillAllOn(icon);
    icon.SetLocalPosition(iconPosition);
    icon.SetLocalScale(iconScale);
    if (model) model->DestroyNow();
    if (!freeWeaponData.objPrefab) return;
    model = CloneForDisplay(*freeWeaponData.objPrefab, *content);
    model->SetLocalPosition(kModelPlace);
}

void RevealLayout::SetCatchingPointers(bool catching) {
    canvasGroupConfig.canvasGroup->catchesPointers = canvasGroupBGDarkConfig.canvasGroup->catchesPointers = catching;
}

void RevealLayout::HideAll() {
    // `FlyToHud` ends with pointers let through and both canvas groups faded out, so a popup used
    // again has to take them back.
    SetCatchingPointers(true);
    canvasGroupConfig.canvasGroup->alpha = 1;
    for (const SceneObjectConfig* config : {&bgConfig, &objWeaponIconConfig, &objButtonVideo, &objButtonClose})
        config->obj->SetLocalScale({});
    objButtonVideo.obj->SetActive(false);
    objButtonClose.obj->SetActive(false);
    txtWeaponNameConfig.txt->text.clear();
    for (const Ref<ItemStats>& bar : itemStats) bar->Object().SetActive(false);
}

// The name and stats come by value because the coroutine outlives the caller's temporaries across
// its waits.
Routine RevealLayout::Reveal(std::string name, std::vector<Stat> stats) {
    HideAll();
    const CanvasGroupConfig& dark = canvasGroupBGDarkConfig;
    FadeIn(dark.canvasGroup, dark.duration_1).With(dark.ease_1);

    // A wait starts when the previous one ends, not when the previous animation does, so stages
    // overlap if a duration is longer than the next delay.
    co_await WaitReal(bgConfig.delay_1);
    Grow(bgConfig);
    co_await WaitReal(objWeaponIconConfig.delay_1);
    Grow(objWeaponIconConfig);
    co_await WaitReal(txtWeaponNameConfig.delay_1);
    Helper::DoText(txtWeaponNameConfig.txt, name, txtWeaponNameConfig.duration_1, true);

    co_await WaitReal(txtWeaponNameConfig.delay_2);
    // Stats without a bar are dropped: three stats on two bars show two, and two stats on four
    // bars leave two hidden.
    const int bars = std::min(Count(stats), Count(itemStats));
    for (int i = 0; i < bars; ++i) {
        itemStats[i]->Object().SetActive(true);
        itemStats[i]->Init(stats[i].value, stats[i].max);
        // With the default step of 0.15 the bars start at 0, 0.15 and 0.3 seconds.
        itemStats[i]->ScaleEffect(timeDelayScaleStats * static_cast<float>(i));
    }
    co_await WaitReal(timeDelayUpdateStats);
    for (int i = 0; i < bars; ++i) itemStats[i]->UpdateValue(timeDelayUpdateValueStats * static_cast<float>(i));

    co_await WaitReal(objButtonVideo.delay_1);
    Grow(objButtonVideo);
    co_await WaitReal(objButtonClose.delay_1);
    Grow(objButtonClose);
}

Routine RevealLayout::FlyToHud(Action onComplete) {
    const SceneObjectConfig& icon = objWeaponIconConfig;
    const CanvasGroupConfig &frame = canvasGroupConfig, &dark = canvasGroupBGDarkConfig;
    TweenAlpha(frame.canvasGroup, 0, frame.duration_2).With(frame.ease_2).InRealTime();

    co_await WaitReal(icon.delay_2);
    TweenScale(icon.obj, kOne * kLiftedIconScale, icon.duration_2).With(icon.ease_2).InRealTime();
    TweenLocalPosition(icon.obj, {}, icon.duration_3).With(icon.ease_3).InRealTime();
    Vec3 weaponButton;
    // Fills in `weaponButton`, the target of the flight below, so it has to come before that
    // tween.
    GameMode::Instance()->EnableHighlightWeapon(true, weaponButton);

    co_await WaitReal(icon.delay_3);
    TweenAlpha(dark.canvasGroup, 0, dark.duration_3).With(dark.ease_3).InRealTime();
    TweenScale(icon.obj, {}, icon.duration_5).With(icon.ease_5).InRealTime();
    // The move alone is awaited; the fade and the shrinking run beside it on their own durations.
    // The target is a world position, unlike the local one used for the lift.
    co_await TweenPosition(icon.obj, weaponButton, icon.duration_4).With(icon.ease_4).InRealTime();

    SetCatchingPointers(false);  // It is clear by now, and may stay open over the carousel's lesson.
    GameMode::Instance()->EffectScaleIconWeapon([onComplete] {
        GameMode::Instance()->EnableHighlightWeapon(false);
        onComplete();
    });
}

}  // namespace Veltrane
