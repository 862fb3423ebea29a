#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/kernel.h"

namespace Engine {

/// The fixture of every test: a fresh run with an empty scene, a fixed seed and date, and a temporary data folder.
/// The test fails if a callback threw that it did not claim with `TakeFailures`.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(float realSeconds);
    /// Runs frames until `condition` holds; false if it does not within the limit.
    static bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    /// Quits and starts a new run on the same data folder.
    void RestartRun();
    /// Starts a new run on the same data folder as if the process had been killed right after a frame: nothing hears
    /// of it, and the save handed to the disk at that frame's end is lost with all that came after.
    void KillRun();
    /// The number of callbacks that have thrown since the last call.
    int TakeFailures();
    bool Logged(std::string_view piece) const;

    /// A new object with a T, woken after `configure` has set it up.
    template <class T>
    static T& Spawn(const std::function<void(T&)>& configure = {}) {
        T* component = nullptr;
        Scenes::Assemble([&] {
            component = &SceneObject::Create(ClassName(typeid(T))).Add<T>();
            if (configure) configure(*component);
        });
        return *component;
    }

    RunSettings settings;  ///< What `RestartRun` starts with.
    std::vector<std::string> logLines;

private:
    std::optional<Engine::Run> run;
    int claimedFailures = 0;
};

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
void PrintTo(Vec2 v, std::ostream* out);
void PrintTo(Vec3 v, std::ostream* out);

}  // namespace Engine
