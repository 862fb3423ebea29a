/*
 * Keeps health and mana on stats received from the actor, and shows them as bars and numbers. The
 * actor's init events lead to `Adopt`, which swaps in the new stat and listens to it, so a later
 * change through the stat's setters reaches `Announce`. The `Show` methods read the component they
 * are given.
 */
#include "game/devtools/actor/vitals.h"

#include "engine/ui/graphics.h"
#include "engine/ui/tweens.h"

namespace Quenfel::Framework {
namespace {

// The check comes after the write, so 120 on a base of 100 raises `onStatsChanged` twice, first
// with 120 and then with 100.
void SetCapped(Stats& stat, float value) {
    stat.SetValue(value);
    if (stat.Value() > stat.BaseValue()) stat.SetValue(stat.BaseValue());
}

/// Holds `stat` in place of what was held, and moves the listener over.
void Swap(HeldStats& held, const StatsPtr& stat, const Action& listener) {
    held->onStatsChanged.Remove(listener);
    held = stat;
    held->onStatsChanged.Add(listener);
}

}  // namespace

void HealthComponent::SetCurrentHealth(float value) {
    // Immortality blocks healing as well as damage.
    if (!immortal) SetCapped(*stats, value);
}

void HealthComponent::OnAddListener(IActor& owner) {
    owner.ActorAction().OnInitHPComplete.Add(this, &HealthComponent::Adopt);
}

void HealthComponent::OnRemoveListener(IActor& owner) {
    owner.ActorAction().OnInitHPComplete.RemoveAllOf(*this);
    // The stat is shared and can outlive this component, so the listener on it must go too.
    stats->onStatsChanged.RemoveAllOf(*this);
}

void HealthComponent::Adopt(const StatsPtr& stat) {
    Swap(stats, stat, {this, &HealthComponent::Announce});
    SetMaxHealth(stat->BaseValue());
    SetCurrentHealth(stat->Value());
}

void ManaComponent::SetCurrentMana(float value) { SetCapped(*stats, value); }

float ManaComponent::Percent() const {
    const float share = stats->Value() / stats->BaseValue();
    // 0 of 0 gives NaN, which would otherwise reach the bar's fill.
    return std::isnan(share) ? 0 : share;
}

void ManaComponent::OnAddListener(IActor& owner) {
    owner.ActorAction().OnInitManaComplete.Add(this, &ManaComponent::Adopt);
}

void ManaComponent::OnRemoveListener(IActor& owner) {
    owner.ActorAction().OnInitManaComplete.RemoveAllOf(*this);
    stats->onStatsChanged.RemoveAllOf(*this);
}

void ManaComponent::Adopt(const StatsPtr& stat) {
    Swap(stats, stat, {this, &ManaComponent::Announce});
    // Writing the value back is not idle: it raises `onStatsChanged`, so `Announce` runs for the
    // new stat.
    SetCurrentMana(stat->Value());
    SetMaxMana(stat->BaseValue());
}

void HealthBarImage::Show(IHealthComponent& health) { TweenFill(healthBar, health.Percent(), duration); }

void HealthBarText::SetCurValue(int value) {
    // `Show` starts counting from this value, so keeping it in step with the text lets the next
    // count begin at the number on screen.
    curValue = value;
    txtHealth->text = std::to_string(value);
}

void HealthBarText::Show(IHealthComponent& health) {
    TweenInt(this, curValue, static_cast<int>(health.CurrentHealth()), kCountSeconds,
             [self = Self(this)](int value) { self->SetCurValue(value); });
}

void ManaBarImage::Show(IManaComponent& mana) { TweenFill(imgManaBar, mana.Percent(), duration); }

void ManaBarText::Show(IManaComponent& mana) { txtMana->text = Format("{}", mana.CurrentMana()); }

}  // namespace Quenfel::Framework
