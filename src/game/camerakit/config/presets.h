#pragma once

#include "game/camerakit/config/setup.h"

// One configuration set for each camera mode, and one for the collision. Each adds only its table of defaults; its
// class name is also the name of its preset file.

namespace Veltrane::inline Hero::inline Setup20 {

class GameThirdPersonSetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameThirdPersonSetupBIG : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameCarSetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameFlySetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameCollisionSetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameFPSSetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameLookAtSetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameOrbitSetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameRPGSetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameRTSSetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameDeadSetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameDebugSetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

class GameEmptySetup : public GameSetupOk {
public:
    void LoadDefault() override;
};

}  // namespace Veltrane::inline Hero::inline Setup20
