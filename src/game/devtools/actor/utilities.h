#pragma once

#include "game/devtools/fwd.h"

namespace Quenfel::Framework {

/// One stopwatch for timing a stretch of code by hand. Timings that overlap overwrite each other.
class CodeSpeed {
public:
    static void StartCode() { *stopwatch = {.running = Stopwatch()}; }
    static void EndCode() { *stopwatch = {.seconds = ElapsedSeconds()}; }
    static void EndCodeToMilisecond() { EndCode(); }
    static double ElapsedSeconds() { return stopwatch->running ? stopwatch->running->Seconds() : stopwatch->seconds; }

private:
    struct Timing {
        std::optional<Stopwatch> running;
        double seconds = 0;
    };
    static inline RunStatic<Timing> stopwatch;
};

/// The base of item models.
class BaseItem : public Component {
public:
    /// Leaves the rotation alone.
    virtual void SetDefault() {
        Object().SetLocalPosition({});
        Object().SetLocalScale(kOne);
    }
};

class ItemEquipment : public Component {
public:
    Ref<SceneObject> equipmentReferent;
};

}  // namespace Quenfel::Framework
