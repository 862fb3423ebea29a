#pragma once

#include "game/vehicles/core/vehicle_parts.h"

namespace Veltrane {

/// On a police car: wails and blinks, on the street and on the map, for as long as its driver is aboard.
class GameHeroPoliceSiren : public Component, public GameActorIInitable {
public:
    static constexpr int ChangeMarkerWaitingFrame = 15;  ///< Between changes of the map marks, at 60 a second.

    Ref<SceneObject> RedLight, BlueLight, RedMark, BlueMark;
    float ChangeLightTime = 0.5f;
    Ref<Speaker> SirenAudioSource;
    SoundPtr SirenSound;

    bool IsWorking() const { return working; }
    void Init() override;
    void DeInit() override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void InitDummyDriver();
    void ToggleLights();
    Routine MiniMapMarkerChange();

    bool working = false, activeRedLight = false, activeRedMark = false;
    GameSlowUpdateCore slowUpdateProc;
};

}  // namespace Veltrane
