#include "engine/ui/key_binding.h"

#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "engine/ui/stage.h"

namespace Engine {
namespace {

RunStatic<std::vector<Ref<UiDeviceFinger>>> liveBindings;
/// The seconds for which each brief hint, by its place on the screen, has shown in this run: a screen built again, as
/// the game's is each time its scene loads, takes up its hints' time where the last one left it. The time is the
/// game's, so a hint under a pause screen waits for the player to come back to it.
RunStatic<std::unordered_map<std::string, float>> hintShownSeconds;

bool Any(const std::vector<Key>& keys, bool (*test)(Key)) {
    return std::ranges::any_of(
        keys, [test](Key key) { return test(key) && (key < Key::MouseLeft || Input::Cursor() == CursorMode::Locked); });
}

float AxisOf(const std::vector<Key>& negative, const std::vector<Key>& positive) {
    return static_cast<float>(Any(positive, Input::Held) - Any(negative, Input::Held));
}

}  // namespace

// All hit tests come before any press, so that one key cannot work both a control and the one that it reveals.
void UiDeviceFinger::WorkAll() {
    struct Job {
        Ref<UiDeviceFinger> binding;
        std::optional<Vec2> wanted, reachableAt;
    };
    std::vector<Job> jobs;
    bool hintsChanged = false;
    for (const Ref<UiDeviceFinger>& binding : std::vector(*liveBindings)) {
        if (binding->hint) hintsChanged |= binding->ShowHint();
        const bool isDown = binding->finger->has_value();
        const std::optional<Vec2> wanted = binding->Wanted(isDown);
        if (wanted || isDown) jobs.push_back({binding, wanted, {}});
    }
    if (hintsChanged) UiPicture::Invalidate();
    if (jobs.empty()) return;
    const UiPicture& picture = UiPicture::Current();
    for (Job& job : jobs) job.reachableAt = picture.PointHitting(job.binding->Object());
    for (const Job& job : jobs)
        if (job.binding && job.binding->IsLive()) job.binding->Work(job.wanted, job.reachableAt);
}

void UiDeviceFinger::Work(std::optional<Vec2> wanted, std::optional<Vec2> reachableAt) {
    if (*finger && !reachableAt) return UiPointers::Cancel(*std::exchange(*finger, {}));
    if (*finger && !wanted) return UiPointers::Release(*std::exchange(*finger, {}));
    if (!wanted || !reachableAt) return;
    const int id = *finger ? **finger : UiPointers::NewId();
    if (!std::exchange(*finger, id)) UiPointers::Press(id, landing = *reachableAt);
    UiPointers::Move(id, landing + *wanted);
}

bool UiDeviceFinger::ShowHint() {
    float* shownSeconds = hintSeconds < kInfinity ? &(*hintShownSeconds)[hint->Path()] : nullptr;
    const bool shown = Input::KeyboardUsed() && (!shownSeconds || *shownSeconds < hintSeconds);
    if (shown && shownSeconds) *shownSeconds += Clock::Delta();
    if (hint->ActiveSelf() == shown) return false;
    hint->SetActive(shown);
    return true;
}

void UiDeviceFinger::OnEnable() { liveBindings->emplace_back(this); }

void UiDeviceFinger::OnDisable() {
    std::erase(*liveBindings, this);
    if (*finger) UiPointers::CancelSoon(*std::exchange(*finger, {}));
}

std::optional<Vec2> UiKeyBinding::Wanted(bool isDown) {
    return Any(keys, isDown || resumes ? Input::Held : Input::Pressed) ? std::optional(Vec2{}) : std::nullopt;
}

std::optional<Vec2> UiKeyStick::Wanted(bool) {
    const Vec2 direction{AxisOf(left, right), AxisOf(down, up)};
    if (direction == Vec2{}) return std::nullopt;
    return direction.Normalized() * reach * Object().WorldScale().x;
}

// A pad measures from where it saw the finger last, so the finger lands first and brings its motion a frame later.
std::optional<Vec2> UiMouseDrag::Wanted(bool isDown) {
    if (Input::Cursor() != CursorMode::Locked) return std::nullopt;
    const Vec2 motion = Input::MouseMotion() * sensitivity;
    if (motion != Vec2{}) lastMotionTime = Clock::RealNow();
    if (Clock::RealNow() - lastMotionTime > restSeconds) return std::nullopt;
    travelled = isDown ? travelled + firstMotion + motion : Vec2{};
    firstMotion = isDown ? Vec2{} : motion;
    return travelled;
}

}  // namespace Engine
