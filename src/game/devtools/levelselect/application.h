#pragma once

#include "game/core/keys.h"

namespace Veltrane {

/// What the level menu remembers across scenes. Its first use keeps the screen awake.
class MApplication {
public:
    MApplication() { Screen::Wanted().keepAwake = true; }

    static MApplication& instance() { return *single; }
    static int CurrentLevel() { return single->currentLevel; }
    static void SetCurrentLevel(int level) { single->currentLevel = level; }
    static Constants::MenuState MenuState() { return single->menuState; }
    static void SetMenuState(Constants::MenuState state) { single->menuState = state; }

private:
    static RunStatic<MApplication> single;

    int currentLevel = 1;
    Constants::MenuState menuState = Constants::MenuState::None;
};

inline RunStatic<MApplication> MApplication::single;

}  // namespace Veltrane
