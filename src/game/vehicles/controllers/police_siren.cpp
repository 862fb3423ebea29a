#include "game/vehicles/controllers/police_siren.h"

#include "engine/audio/speaker.h"
#include "engine/scene/frame_time.h"
#include "game/vehicles/interaction/dummy_driver.h"

namespace Veltrane {

void GameHeroPoliceSiren::OnCreate() {
    slowUpdateProc = {{this, &GameHeroPoliceSiren::ToggleLights}, ChangeLightTime};
    DeInit();
}

void GameHeroPoliceSiren::Init() {
    constexpr float kSecondsToBeSeated = 0.2f;
    if (SirenSound) SirenAudioSource->sound = SirenSound;
    CallAfter(kSecondsToBeSeated, {this, &GameHeroPoliceSiren::InitDummyDriver});
}

void GameHeroPoliceSiren::InitDummyDriver() {
    const Ref<GameHeroDummyDriver> driver = Object().GetBelow<GameHeroDummyDriver>();
    if (!driver) return;
    driver->DummyExitEvent.Add(this, &GameHeroPoliceSiren::DeInit);
    SirenAudioSource->Play();
    StartRoutine(MiniMapMarkerChange());
    working = true;
}

void GameHeroPoliceSiren::DeInit() {
    if (SirenAudioSource) {
        SirenAudioSource->Stop();
        SirenAudioSource->sound = nullptr;
    }
    for (const Ref<SceneObject>& lamp : {BlueLight, RedLight, RedMark, BlueMark}) lamp->SetActive(false);
    working = false;
    StopRoutines();
    CancelCalls();
}

void GameHeroPoliceSiren::OnPhysicsStep() {
    if (working) slowUpdateProc.ProceedOnFixedUpdate();
}

void GameHeroPoliceSiren::ToggleLights() {
    activeRedLight = !activeRedLight;
    RedLight->SetActive(activeRedLight);
    BlueLight->SetActive(!activeRedLight);
}

// The marks change every so many frames of the tuned rate, on real time as frames go on in a pause. What a frame runs
// past a change counts toward the next, so that they blink as often in a second at any frame rate.
Routine GameHeroPoliceSiren::MiniMapMarkerChange() {
    constexpr float kRounding = 1e-3f;
    for (float frames = 0;; frames -= ChangeMarkerWaitingFrame) {
        activeRedMark = !activeRedMark;
        RedMark->SetActive(activeRedMark);
        BlueMark->SetActive(!activeRedMark);
        while (frames + kRounding < ChangeMarkerWaitingFrame) {
            co_await EndOfFrame();
            frames += Clock::TunedFrames(Clock::RealDelta());
        }
    }
}

}  // namespace Veltrane
