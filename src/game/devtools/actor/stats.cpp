/*
 * Keeps named stats with timed modifiers, and runs timed effects that attach to actors. The
 * setters raise `onStatsChanged`, and `Init` also hands the health and mana stats to the actor's
 * listeners, which can then share the same object. Modifiers and statuses both count down by frame
 * time, each on its own clock.
 */
#include "game/devtools/actor/stats.h"

namespace Quenfel::Framework {

void Stats::SetBaseValue(float amount) {
    baseValue = amount;
    onStatsChanged();
}

void Stats::SetValue(float amount) {
    value = amount;
    onStatsChanged();
}

void Stats::AddModifier(float amount, float duration, ModifierState state) {
    switch (state) {
        case ModifierState::Add: return AddModifier({amount, duration, state});
        // The percentage becomes a fixed amount here: 15 on a base of 200 gives 30, and 30 comes
        // off at the end even if the base has changed by then.
        case ModifierState::Multiply: return AddModifier({baseValue * amount / 100, duration, state});
        default: Log::Error("Cant Add Modifier");
    }
}

// The current value moves by the modifier's own amount, so what was taken off it meanwhile (damage, spent mana) stays
// taken off.
void Stats::AddModifier(Modifier modifier) {
    modifiers.push_back(modifier);
    value += modifier.value;
}

void Stats::UpdateModifier(float deltaTime) {
    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (int i = Count(modifiers) - 1; i >= 0; --i) {
        if (!modifiers[i].UpdateModifier(deltaTime)) continue;
        value -= modifiers[i].value;
        modifiers.erase(modifiers.begin() + i);
    }
}

void StatsComponent::Init(const std::string& name, float value) {
    // An existing stat is reset in place, so components that share it stay connected.
    if (stats.contains(name)) stats[name]->SetBaseValue(value);
    SetStatsValue(name, value);
    const StatsPtr stat = stats[name];
    if (name == "HP") {
        actor->ActorAction().OnInitHPComplete(stat);
    } else if (name == "MANA") {
        actor->ActorAction().OnInitManaComplete(stat);
    }
}

void StatsComponent::SetStatsValue(const std::string& name, float value) {
    if (stats.contains(name)) {
        stats[name]->SetValue(value);
    } else {
        *stats[name] = Stats(value);
    }
}

StatsPtr StatsComponent::GetStatsValue(const std::string& name) {
    if (stats.contains(name)) return stats[name];
    Log::Error("Cant Find Stats: {}", name);
    return std::make_shared<Stats>(1);
}

void StatsComponent::AddModifier(const std::string& name, float modifierValue, float duration,
                                 ModifierState modifierState) {
    stats[name]->AddModifier(modifierValue, duration, modifierState);
}

void StatsComponent::AddModifier(const std::string& name, Modifier modifier) { stats[name]->AddModifier(modifier); }

void StatsComponent::UpdateComponent() {
    for (const auto& [name, stat] : stats) stat->UpdateModifier(Clock::Delta());
}

// The first application is the one at the start; the next comes once an interval has passed.
void Status::Init(IActor& target) {
    actor = target;
    Object().SetParent(target.Trans());
    Object().SetLocalPosition({});
    duration = modifier.duration;
    // With a duration of 3 and an interval of 1 this is 2: `OnFrame` applies again in the first
    // frame that finds less than 2 left, then lowers it to 1.
    nextTime = duration - interval;
    ended = false;
    Apply();
}

void Status::OnFrame() {
    if (disableTime || ended) return;
    if (applyAfterInterval && duration < nextTime) {
        nextTime -= interval;
        Apply();
    }
    duration -= Clock::Delta();
    if (duration > 0) return;
    // Set before `End`, so that an `End` which calls `Init` again leaves the effect running.
    ended = true;
    End();
}

void ShieldStatus::End() {
    Status::End();
    Object().Destroy();
}

}  // namespace Quenfel::Framework
