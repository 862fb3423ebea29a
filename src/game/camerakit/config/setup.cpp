/*
 * Holds the stored values of the sub-modes and blends the active ones from them. Params is what
 * the setters change; currParams is what the blended getters read; oldParams is the starting point
 * of the running blend. SetCameraMode freezes the present values into oldParams and restarts the
 * clock, and TickTransition then moves currParams towards the stored table of the new mode.
 * LoadDefault has to run first, as it fills both working tables from "Default".
 */
#include "game/camerakit/config/setup.h"

#include "game/camerakit/math/camera_math.h"

namespace Veltrane::inline Hero::inline Setup20 {
namespace {

using Param = GameSetupOk::Param;
using GameInterpolation::LerpS2;

// A stored value can be -1 too, so a caller cannot tell the two apart by the result alone.
constexpr float kMissing = -1;

/// Looks a name up without making a string of it.
template <class Value>
const Value* Lookup(const OrderedMap<std::string, Value>& map, std::string_view name) {
    for (const auto& [key, value] : map)
        if (key == name) return &value;
    return nullptr;
}

Param* Find(const GameSetupOk::Table& table, std::string_view key) {
    const auto* found = Lookup(table, key);
    return found ? found->get() : nullptr;
}

Param& Required(Param* param, std::string_view key) {
    if (!param) Fail(Format("The camera configuration has no parameter \"{}\"", key));
    return *param;
}

// Only an absent parameter yields `missing`; one of another kind still fails in As. The
// type_identity_t keeps `missing` out of deduction, so the field alone decides the type and {} can
// be the default.
template <class Kind, class Value>
Value Read(Param* param, Value Kind::* field, std::type_identity_t<Value> missing = {}) {
    return param ? param->As<Kind>().*field : missing;
}

template <class Kind, class Value>
void Write(Param* param, Value Kind::* field, Value value) {
    if (param) param->As<Kind>().*field = std::move(value);
}

}  // namespace

// The limits are blended along with the value, so GUI or code that reads the current parameter
// sees a range that fits it.
void GameSetupOk::RangeParam::Interpolate(const Param& p0, const Param& p1, float t) {
    const RangeParam &from = p0.As<RangeParam>(), &to = p1.As<RangeParam>();
    value = LerpS2(from.value, to.value, t);
    min = LerpS2(from.min, to.min, t);
    max = LerpS2(from.max, to.max, t);
}

void GameSetupOk::Vector3Param::Interpolate(const Param& p0, const Param& p1, float t) {
    value = LerpS2(p0.As<Vector3Param>().value, p1.As<Vector3Param>().value, t);
}

void GameSetupOk::Vector2Param::Interpolate(const Param& p0, const Param& p1, float t) {
    value = LerpS2(p0.As<Vector2Param>().value, p1.As<Vector2Param>().value, t);
}

void GameSetupOk::LoadDefault() {
    currentMode = kDefaultMode;
    // The working tables get clones. If they shared the stored objects, each blend step would
    // overwrite the tuning itself.
    CopyParams(Params.at(currentMode), currParams);
    CopyParams(Params.at(currentMode), oldParams);
}

// Names that only `dst` has are left alone, and existing objects are updated in place. For a
// selection, Set carries over just the index, so the options remain those of the first clone.
void GameSetupOk::CopyParams(const Table& src, Table& dst) {
    for (const auto& [name, param] : src) {
        if (Param* existing = Find(dst, name))
            existing->Set(*param);
        else
            dst[name] = param->Clone();
    }
}

bool GameSetupOk::SetCameraMode(std::string_view mode) {
    if (mode == currentMode || !Lookup(Params, mode)) return false;
    // The callback runs before the change, so a listener that asks GetCurrentMode still gets the
    // old mode.
    TransitionStartCallback(currentMode, std::string(mode));
    currentMode = mode;
    transitionTime = 0;
    // The blend starts from the values now in use, not from those of the old mode. If a FOV going
    // from 60 to 40 is interrupted at 50, the next blend sets out from 50.
    CopyParams(currParams, oldParams);
    return true;
}

// A time of zero or less counts as finished, which also avoids the division. With 0.25 s, 0.1 s
// gives 0.4 and 0.3 s is capped at 1. The mode must have an entry in Transitions.
float GameSetupOk::GetTransitionTime(const std::string& mode) const {
    const float seconds = Transitions.at(mode);
    return seconds <= 0 ? 1 : std::min(transitionTime / seconds, 1.f);
}

// A preset file may add a sub-mode with no time or with gaps: that switches at once, and keeps the values it lacks.
// A set ticks itself, and a host that drives its mode ticks it too: only the first tick of a frame counts.
void GameSetupOk::TickTransition() {
    // The exchange records this frame and yields the last one ticked, so a second call in the same
    // frame adds no time.
    if (std::exchange(tickedFrame, Clock::FrameNumber()) == Clock::FrameNumber()) return;
    transitionTime += Clock::Delta();
    const Table* target = Lookup(Params, currentMode);
    if (!target) return;
    const float t = Transitions.contains(currentMode) ? GetTransitionTime(currentMode) : 1;
    // Listeners hear only of steps strictly between the ends; neither the start nor the arrival is
    // reported.
    if (t > 0 && t < 1) TransitCallback(currentMode, t);
    // This goes on after t has reached 1, which is how a changed stored value shows up in the
    // blended ones on the next tick. Every name in currParams is also in oldParams, because
    // LoadDefault fills both and SetCameraMode copies one over the other; the unchecked Find
    // relies on that.
    for (const auto& [name, current] : currParams) {
        const Param* wanted = Find(*target, name);
        if (wanted && wanted->Type() == current->Type()) current->Interpolate(*Find(oldParams, name), *wanted, t);
    }
}

// The method is const, yet the parameter it returns can be written: the tables hold pointers, and
// the getters and setters share this lookup.
Param* GameSetupOk::Stored(std::string_view mode, std::string_view key) const {
    const Table* table = Lookup(Params, mode);
    return table ? Find(*table, key) : nullptr;
}

bool GameSetupOk::GetBool(std::string_view mode, std::string_view key) const {
    return Read(Stored(mode, key), &BoolParam::value);
}

float GameSetupOk::GetFloat(std::string_view mode, std::string_view key) const {
    return Read(Stored(mode, key), &RangeParam::value, kMissing);
}

float GameSetupOk::GetFloatMin(std::string_view mode, std::string_view key) const {
    return Read(Stored(mode, key), &RangeParam::min, kMissing);
}

float GameSetupOk::GetFloatMax(std::string_view mode, std::string_view key) const {
    return Read(Stored(mode, key), &RangeParam::max, kMissing);
}

Vec3 GameSetupOk::GetVector3(std::string_view mode, std::string_view key) const {
    return Read(Stored(mode, key), &Vector3Param::value);
}

Vec2 GameSetupOk::GetVector2(std::string_view mode, std::string_view key) const {
    return Read(Stored(mode, key), &Vector2Param::value);
}

GameSetupOk::Text GameSetupOk::GetString(std::string_view mode, std::string_view key) const {
    return Read(Stored(mode, key), &StringParam::value);
}

GameSetupOk::Text GameSetupOk::GetSelection(std::string_view mode, std::string_view key) const {
    const Param* param = Stored(mode, key);
    if (!param) return std::nullopt;
    const SelectionParam& selection = param->As<SelectionParam>();
    // The index must lie within the options; at() throws for an empty list.
    return selection.value.at(selection.index);
}

float GameSetupOk::GetFloat(std::string_view key) const {
    return Required(Find(currParams, key), key).As<RangeParam>().value;
}

Vec3 GameSetupOk::GetVector3(std::string_view key) const {
    return Required(Find(currParams, key), key).As<Vector3Param>().value;
}

Vec2 GameSetupOk::GetVector2(std::string_view key) const {
    return Required(Find(currParams, key), key).As<Vector2Param>().value;
}

// Gives the value at which the blend will end, without waiting for it.
Vec3 GameSetupOk::GetVector3Direct(std::string_view key) const {
    return Required(Stored(currentMode, key), key).As<Vector3Param>().value;
}

std::optional<GameSetupOk::ConfigValue> GameSetupOk::KindOf(std::string_view key) const {
    const Param* param = Find(currParams, key);
    return param ? std::optional(param->Type()) : std::nullopt;
}

void GameSetupOk::SetBool(std::string_view mode, std::string_view key, bool inputValue) {
    Write(Stored(mode, key), &BoolParam::value, inputValue);
}

// The value is stored as given and is not clamped to the parameter's min and max.
void GameSetupOk::SetFloat(std::string_view mode, std::string_view key, float inputValue) {
    Write(Stored(mode, key), &RangeParam::value, inputValue);
}

void GameSetupOk::SetVector3(std::string_view mode, std::string_view key, Vec3 inputValue) {
    Write(Stored(mode, key), &Vector3Param::value, inputValue);
}

void GameSetupOk::SetVector2(std::string_view mode, std::string_view key, Vec2 inputValue) {
    Write(Stored(mode, key), &Vector2Param::value, inputValue);
}

void GameSetupOk::SetString(std::string_view mode, std::string_view key, Text inputValue) {
    Write(Stored(mode, key), &StringParam::value, std::move(inputValue));
}

void GameSetupOk::SetSelection(std::string_view mode, std::string_view key, int inputValue) {
    Param* param = Stored(mode, key);
    // A missing parameter reads as an empty list, so no index passes. With three options 0 to 2
    // are accepted, while 3 and -1 are ignored.
    if (inputValue < Count(Read(param, &SelectionParam::value)) && inputValue >= 0)
        Write(param, &SelectionParam::index, inputValue);
}

void GameSetupOk::SetSelection(std::string_view mode, std::string_view key, std::string_view inputValue) {
    SetSelection(mode, key, IndexOf(Read(Stored(mode, key), &SelectionParam::value), inputValue));
}

void GameSetupOk::AddMode(const std::string& cfgName) {
    if (Params.contains(cfgName)) Fail(Format("The camera configuration already has a mode \"{}\"", cfgName));
    // The copy is completed before the new entry is inserted, so no reference into Params is held
    // while the map grows. Its parameters are clones, and tuning the new mode leaves "Default"
    // unchanged.
    Table copy;
    CopyParams(Params.at(kDefaultMode), copy);
    Params[cfgName] = std::move(copy);
    Transitions[cfgName] = kTransitionSeconds;
}

// The active mode's name is not changed here. If that mode is deleted, TickTransition finds no
// table and the blended values stand still until another mode is set. "Default" has to remain,
// since AddMode and LoadDefault copy from it.
void GameSetupOk::DeleteMode(const std::string& cfgName) {
    Params.erase(cfgName);
    Transitions.erase(cfgName);
    ModeIndex = 0;
}

}  // namespace Veltrane::inline Hero::inline Setup20
