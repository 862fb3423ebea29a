#pragma once

#include "game/core/timing/timers.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// A value between 0 and a maximum that may regenerate, and that pushes itself to a display.
class GameHeroStat {
public:
    static constexpr float SlowUpdatePeriod = 1;

    std::string Name;
    float Max = 100;
    float Current = 0;
    float RegenPerSecond = 0;
    Ref<GameHeroStatShow> StatDisplay;

    /// Fills it.
    void Setup();
    /// A `max` of 0 or less keeps the present maximum.
    void Setup(float current, float max);
    /// Adds `amount`, and the display blinks.
    void Change(float amount);
    /// Adds `amount` without a blink.
    void SetAmount(float amount);
    void Set(float value);

    /// One physics step of regeneration. The display follows once a second.
    void DoFixedUpdate();
    /// The regeneration of one physics step.
    float RegenModifier() const;

private:
    void InitSlowUpdateProc();
    void Show() const;

    GameSlowUpdateCore slowUpdateProc;
    const GameHeroStat* refreshed = nullptr;  ///< Whom `slowUpdateProc` calls: a copy has to make its own.
};

/// A stat that two owners can come to share while the game runs. A copy, and so a clone, gets a stat of its own.
class SharedStat {
public:
    explicit SharedStat(std::string name = {});
    SharedStat(const SharedStat& other) : stat(std::make_shared<GameHeroStat>(*other)) {}
    SharedStat& operator=(const SharedStat&) = delete;

    GameHeroStat& operator*() const { return *stat; }
    GameHeroStat* operator->() const { return stat.get(); }

    void ShareWith(const SharedStat& other) { stat = other.stat; }
    bool IsShared() const { return stat.use_count() > 1; }
    /// Lets go of the present stat and starts one of its own from `values`.
    void Renew(const GameHeroStat& values = {}) { stat = std::make_shared<GameHeroStat>(values); }

private:
    std::shared_ptr<GameHeroStat> stat;
};

}  // namespace Veltrane
