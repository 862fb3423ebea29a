#pragma once

#include <array>

#include "engine/render/fwd.h"
#include "game/core/fwd.h"

namespace Veltrane {

namespace Helper {

/// One wait for each length, made at its first request and kept for the run. A wait holds no state, so any number of
/// routines may wait on it at once.
const WaitFor& Wait(float seconds);
const WaitFor& WaitRealTime(float seconds);

// Chance.

/// Draws one of the {value, weight} pairs and returns its truncated value. An empty list fails.
int RandomSystem(const std::vector<std::array<float, 2>>& lstRate);
/// These succeed one draw more often than the rate says: a rate of 0 still does now and then.
bool RandomResult_100Percent(int rate);
bool RandomResult_1000(int rate);
/// An offset in any direction whose length lies between the two radii.
Vec2 GetRandomPos(float innerRadius, float outerRadius);
Vec3 GetRandomPos3D(float innerRadius, float outerRadius);

template <class List>
void Shuffle(List& list) {
    for (int n = Count(list); n > 1; --n) std::swap(list[Random::Int(0, n)], list[n - 1]);
}

// Texts. Each field of a timer has two digits and, for a negative time, its own sign.

std::string FormatTimer(int secs);                     ///< "59:59", "01:00:00"
std::string FormatTimerChar(int secs);                 ///< "59m59s", "01h00m00s"
std::string FormatTimerChar_ToMinutes(int secs);       ///< "59m", "01h00m"
std::string FormatTimerChar_HourAndMinutes(int secs);  ///< "00h59m"
std::string FormatTimer_ToDay(int secs);               ///< "01d:01h"
/// Turns every character but digits and ASCII letters into "-".
std::string RemoveSpecialCharacter(std::string_view text);
/// The base-100 digits, most significant first; none for n <= 0. One list serves every call: read it before the next.
const std::vector<int>& SplitNumber2(int n);

struct GemDigits {
    int type, status, right, bottom;
};
GemDigits GemDetail(int gem);

/// Types `text` into the label at `speed` seconds a character. Does nothing without a label or a text.
Tween DoText(const Ref<UiText>& label, const std::string& text, float speed, bool ignoreTimeScale);

// Time.

int GetSecondFromTime(Moment pre, Moment cur);
int GetSecondFromTimeSpan(Duration span);
Duration GetTimeSpanFromSecond(int seconds);
/// The weekday (0 to 6) of the first of the month, from today's day and weekday.
int GetStartDayInWeek(int currentDay, int currentDayInWeek);
/// Seconds until midnight.
int GetTheRestOfTheDay(Moment now);

// Scene and pictures.

Quat GetQuaternionFromDirection(Vec3 from, Vec3 to);
/// Everything below `parent`, each child followed by its own descendants.
std::vector<Ref<SceneObject>> GetAllTransforms(const Ref<SceneObject>& parent);
void BuildTransformList(std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& parent);

/// Downloads a picture over http or https. A failure is logged and answered with null.
void LoadTextureFromWeb(const std::string& url, Callback<void(TexturePtr)> answer);
/// A copy whose pixels can be read, also of a camera's target.
TexturePtr GetTextureReadable(const TexturePtr& source);
/// A blank texture of the same size.
TexturePtr ToTexture2D(const TexturePtr& texture);
/// There is no console to clear in a built game.
inline void ClearLog() {}

}  // namespace Helper

/// Delayed actions, to be started as routines.
namespace Utilss {
/// The shared wait of one second of game time.
inline const WaitFor& oneSecond() { return Helper::Wait(1); }

Routine delayCoroutine(Action action, float delay);
Routine delayCoroutineOneSecond(Action action);
Routine delayCoroutineRealtime(Action action, float delay);
Routine endFrameCoroutine(Action action);

/// Inclusive, with the bounds in either order.
inline bool isBeetween(float x, float a, float b) { return (x >= a && x <= b) || (x >= b && x <= a); }
}  // namespace Utilss

namespace GameHelperUtils {
constexpr float MsecToKmh = 3.6f, KmhToMsec = 0.2777778f;

/// Copies the local poses and scales of one tree onto another, matching children by name.
void CopyTransforms(const Ref<SceneObject>& reference, const Ref<SceneObject>& subject);
}  // namespace GameHelperUtils

namespace GameExtensionMethods {
inline void DestroyChildrens(const Ref<SceneObject>& parent) { parent->DestroyChildren(); }
constexpr bool LayerInMask(LayerMask mask, int layer) { return InMask(mask, layer & (kLayerCount - 1)); }

template <class T>
Ref<T> MyGetComponent(const Ref<SceneObject>& object) {
    return object ? object->Get<T>() : nullptr;
}
}  // namespace GameExtensionMethods

namespace StringsUtility {
/// "9999", "25k", "1.23M"
std::string FormatNumber(int num);
}  // namespace StringsUtility

namespace ScreenUtils {
float ScaleRatio();
float DpxRatio();
}  // namespace ScreenUtils

}  // namespace Veltrane
