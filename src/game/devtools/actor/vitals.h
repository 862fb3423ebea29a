/*
 * Binds health and mana to one stat each and carries their changes to the screen. The stat's value
 * is the current amount and its base value the maximum, so the components keep no numbers of their
 * own. A component raises an event on its actor with itself as the argument, and the displays take
 * it through the interface and read what they need from it. Each display subscribes on the actor
 * that is passed to it and has to be taken off that same actor again.
 */
#pragma once

#include "engine/ui/fwd.h"
#include "game/devtools/actor/stats.h"

// Health and mana, and the displays that follow them from the actor's own object.
namespace Quenfel::Framework {

// The handlers of the health displays take this interface and not HealthComponent, so they can
// show another implementation unchanged.
class IHealthComponent : public Interface {
public:
    /// Moves no subscription.
    virtual void SetStats(StatsPtr stat) = 0;
    virtual StatsPtr Stats() const = 0;
    virtual float CurrentHealth() const = 0;
    virtual void SetCurrentHealth(float value) = 0;
    virtual float MaxHealth() const = 0;
    virtual void SetMaxHealth(float value) = 0;
    virtual bool Immortal() const = 0;
    virtual void SetImmortal(bool value) = 0;
    virtual float Percent() const = 0;
};

class IManaComponent : public Interface {
public:
    /// Moves no subscription.
    virtual void SetStats(StatsPtr stat) = 0;
    virtual StatsPtr Stats() const = 0;
    virtual float CurrentMana() const = 0;
    virtual void SetCurrentMana(float value) = 0;
    virtual float MaxMana() const = 0;
    virtual void SetMaxMana(float value) = 0;
    virtual float Percent() const = 0;
};

/// Takes over the stat "HP". Health is capped at its maximum but has no floor.
class HealthComponent : public BaseComponent, public IHealthComponent, public IListener {
public:
    HeldStats stats;
    bool immortal = false;  ///< Ignores healing too.

    // Swaps the held pointer and raises no event here, so the displays keep the old figures until
    // the next OnHealthChanged.
    void SetStats(StatsPtr stat) override { stats = std::move(stat); }
    // The caller shares the stat itself, so what it writes there shows in the getters of this
    // component.
    StatsPtr Stats() const override { return stats; }
    float CurrentHealth() const override { return stats->Value(); }
    void SetCurrentHealth(float value) override;
    float MaxHealth() const override { return stats->BaseValue(); }
    // Rounds down to a whole number before storing: 150.7 becomes 150. The line writes the base
    // value only and announces nothing itself.
    void SetMaxHealth(float value) override { stats->SetBaseValue(std::floor(value)); }
    bool Immortal() const override { return immortal; }
    void SetImmortal(bool value) override { immortal = value; }
    // A fraction and not a figure out of a hundred: 30 of 120 gives 0.25. With health below zero
    // it is negative, so -30 of 120 gives -0.25. The maximum must not be zero.
    float Percent() const override { return stats->Value() / stats->BaseValue(); }

    void OnAddListener(IActor& owner) override;
    void OnRemoveListener(IActor& owner) override;

private:
    void Adopt(const StatsPtr& stat);
    // Passes the component and not a number, so a listener reads value, maximum and fraction as
    // they are at the time of the call. It needs `actor` to be set.
    void Announce() { actor->ActorAction().OnHealthChanged(*this); }
};

/// Takes over the stat "MANA".
class ManaComponent : public BaseComponent, public IManaComponent, public IListener {
public:
    HeldStats stats;

    void SetStats(StatsPtr stat) override { stats = std::move(stat); }
    StatsPtr Stats() const override { return stats; }
    float CurrentMana() const override { return stats->Value(); }
    void SetCurrentMana(float value) override;
    float MaxMana() const override { return stats->BaseValue(); }
    // Whole numbers only, as with health: 80.9 is stored as 80.
    void SetMaxMana(float value) override { stats->SetBaseValue(std::floor(value)); }
    float Percent() const override;

    void OnAddListener(IActor& owner) override;
    void OnRemoveListener(IActor& owner) override;

private:
    void Adopt(const StatsPtr& stat);
    void Announce() { actor->ActorAction().OnManaChanged(*this); }
};

class HealthBarImage : public Component, public IListener {
public:
    Ref<UiImage> healthBar;
    float duration = 0.3f;

    void OnAddListener(IActor& actor) override { actor.ActorAction().OnHealthChanged.Add(this, &HealthBarImage::Show); }
    // Removes by object, so no handle has to be kept from the subscription.
    void OnRemoveListener(IActor& actor) override { actor.ActorAction().OnHealthChanged.RemoveAllOf(*this); }

private:
    void Show(IHealthComponent& health);
};

/// Counts to each new value.
class HealthBarText : public Component, public IListener {
public:
    Ref<UiText> txtHealth;

    int CurValue() const { return curValue; }
    void SetCurValue(int value);

    void OnAddListener(IActor& actor) override { actor.ActorAction().OnHealthChanged.Add(this, &HealthBarText::Show); }
    void OnRemoveListener(IActor& actor) override { actor.ActorAction().OnHealthChanged.RemoveAllOf(*this); }

private:
    static constexpr float kCountSeconds = 1;

    void Show(IHealthComponent& health);

    int curValue = 0;
};

// Subscribes when the actor wakes and leaves when it is destroyed, where the health displays
// follow the add and remove calls of IListener.
class ManaBarImage : public Component, public IAwake, public IDestroy {
public:
    Ref<UiImage> imgManaBar;
    float duration = 0.5f;

    void AwakeComponent(IActor& actor) override { actor.ActorAction().OnManaChanged.Add(this, &ManaBarImage::Show); }
    void DestroyComponent(IActor& actor) override { actor.ActorAction().OnManaChanged.RemoveAllOf(*this); }

private:
    void Show(IManaComponent& mana);
};

/// Misses what changes before the actor starts.
class ManaBarText : public Component, public IStart, public IDestroy {
public:
    Ref<UiText> txtMana;

    void StartComponent(IActor& actor) override { actor.ActorAction().OnManaChanged.Add(this, &ManaBarText::Show); }
    void DestroyComponent(IActor& actor) override { actor.ActorAction().OnManaChanged.RemoveAllOf(*this); }

private:
    void Show(IManaComponent& mana);
};

}  // namespace Quenfel::Framework
