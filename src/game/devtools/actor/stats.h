#pragma once

#include "game/devtools/actor/actor.h"

namespace Quenfel::Framework {

enum class StatsType : int { HP, DEF, ATK, MANA };
enum class ModifierState : int { Multiply, Add };

/// An amount that is added to a stat's base for a time.
struct Modifier {
    float value = 0;
    float duration = 0;                                     ///< Seconds left.
    ModifierState modifierState = ModifierState::Multiply;  ///< How the amount was given.

    /// True once it has run out.
    bool UpdateModifier(float time) { return (duration -= time) <= 0; }
};

/// One attribute. Both values read as whole numbers, rounded down. A modifier adds its amount to the current value when
/// it comes and takes the same amount off when it goes, without notice.
class Stats {
public:
    Event<> onStatsChanged;  ///< Raised by the two setters.

    explicit Stats(float value = 0, std::vector<Modifier> modifiers = {})
        : value(value), baseValue(value), modifiers(std::move(modifiers)) {}

    float BaseValue() const { return static_cast<float>(FloorInt(baseValue)); }
    void SetBaseValue(float amount);
    float Value() const { return std::floor(value); }
    void SetValue(float amount);
    int GetValueMultiply(float multiply) const { return FloorInt(value * multiply); }

    /// For `Multiply`, `amount` is a percentage of the present base.
    void AddModifier(float amount, float duration, ModifierState state);
    void AddModifier(Modifier modifier);
    void UpdateModifier(float deltaTime);

private:
    float value, baseValue;
    std::vector<Modifier> modifiers;
};

/// A stat that components share at run time, but of which a clone gets its own copy.
struct HeldStats : StatsPtr {
    HeldStats(StatsPtr stat = std::make_shared<Stats>()) : StatsPtr(std::move(stat)) {}
    HeldStats(const HeldStats& original) : StatsPtr(std::make_shared<Stats>(*original)) {}
    HeldStats(HeldStats&&) noexcept = default;
    HeldStats& operator=(HeldStats&&) noexcept = default;
};

class IStatsComponent : public Interface {
public:
    /// Makes or resets a stat. "HP" and "MANA" are then announced to the actor.
    virtual void Init(const std::string& name, float value) = 0;
    virtual void SetStatsValue(const std::string& name, float value) = 0;
    /// For an unknown name it logs, and gives a stat of 1 that belongs to nobody.
    virtual StatsPtr GetStatsValue(const std::string& name) = 0;
    virtual void AddModifier(const std::string& name, float modifierValue, float duration,
                             ModifierState modifierState) = 0;
    virtual void AddModifier(const std::string& name, Modifier modifier) = 0;
};

class StatsComponent : public BaseComponent, public IStatsComponent, public IUpdate {
public:
    void Init(const std::string& name, float value) override;
    void SetStatsValue(const std::string& name, float value) override;
    StatsPtr GetStatsValue(const std::string& name) override;
    void AddModifier(const std::string& name, float modifierValue, float duration,
                     ModifierState modifierState) override;
    void AddModifier(const std::string& name, Modifier modifier) override;
    void UpdateComponent() override;

private:
    OrderedMap<std::string, HeldStats> stats;
};

struct IStatus : Interface {
    virtual void Init(IActor& actor) = 0;
    virtual void Apply() = 0;
    virtual void End() = 0;
};

/// A timed effect on an object of its own, which attaches itself to an actor. Derived classes say what it does. It
/// applies at `Init` and, when it repeats, once more each time an interval has passed; `End` is called once, when its
/// time is up, and after that it does nothing until it is given to an actor again.
class Status : public Component, public IStatus {
public:
    Modifier modifier;  ///< Its duration is the effect's lifetime.
    StatsType statsType = StatsType::HP;
    bool disableTime = false;
    bool applyAfterInterval = false;
    float interval = 1;

    void Init(IActor& target) override;
    void Apply() override {}
    void End() override {}

protected:
    Ref<IActor> actor;

private:
    void OnFrame() override;

    float duration = 0, nextTime = 0;  ///< Seconds left now, and at the next application.
    bool ended = false;
};

class ShieldStatus : public Status {
public:
    void End() override;
};

struct IStatusComponent : Interface {};
class StatusComponent : public BaseComponent, public IStatusComponent {};

}  // namespace Quenfel::Framework
