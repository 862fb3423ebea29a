#include "game/vehicles/controllers/police_siren.h"

#include "engine/audio/speaker.h"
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

Routine GameHeroPoliceSiren::MiniMapMarkerChange() {
    for (;;) {
        activeRedMark = !activeRedMark;
        RedMark->SetActive(activeRedMark);
        BlueMark->SetActive(!activeRedMark);
        for (int frame = 0; frame < ChangeMarkerWaitingFrame; ++frame) co_await EndOfFrame();
    }
}

}  // namespace Veltrane
