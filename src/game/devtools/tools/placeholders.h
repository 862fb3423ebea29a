#pragma once

#include "engine/ui/fwd.h"
#include "game/game.h"

// Names that a scene may hold. None of them does anything.
namespace Veltrane {

class Namespace : public Component {};
class PushServiceSetup : public Component {};
class LodEditorAll : public Component {};
class LogEventBuyWeapon : public Component {};
class TestCompression : public Component {};
class DebugController : public Component {};
class GameSingleton : public Component {};
class GameDrawGizmoOnTrans : public Component {};

class GetUISpaceCoordinates : public Component {
public:
    Ref<UiRect> uiElement;
    Ref<SceneObject> obj;
};

namespace UITemplate {

struct Debug {
    static inline RunStatic<Ref<UiText>> logText;

    static void LogMessage(std::string_view /*message*/) {}
    static void InitLog() {}
};

}  // namespace UITemplate
}  // namespace Veltrane
