#pragma once

#include "game/hero/fwd.h"

/// Small helpers for the camera's code. Those that take a reference do nothing for an empty one.
namespace Veltrane::GameDebug {

/// Logs "Assert! " and the text as an error when the condition is false.
void Assert(bool condition, std::string_view message = {});

template <class... Args>
void Log(std::string_view format, const Args&... arguments) {
    Engine::Log::Info(format, arguments...);
}
/// The log is only ever appended to, so there is nothing to clear.
inline void ClearLog() {}

/// The middle of what the object shows.
Vec3 GetCentroid(const SceneObject& object);
void SetVisible(const Ref<SceneObject>& object, bool status, bool includeInactive);
bool IsActive(const Ref<SceneObject>& object);
void SetActive(const Ref<SceneObject>& object, bool status);
/// Children first.
void SetActiveRecursively(const Ref<SceneObject>& object, bool status);
void EnableCollider(const Ref<SceneObject>& object, bool status);
/// At the end of the frame. A template, which never runs, goes at once, and only if assets may be destroyed.
void Destroy(const Ref<SceneObject>& object, bool allowDestroyingAssets = false);

}  // namespace Veltrane::GameDebug
