/*
 * Supplies the small tools that game code shares: cached waits, weighted draws, timer and number
 * texts, time arithmetic, scene tree walks and delayed actions. Most are plain functions of their
 * arguments. The waits and the digit list are instead kept in storage shared by all callers, which
 * receive references into it. The delayed actions are coroutines that first wait and then call the
 * action once.
 */
#include "game/core/util/helper.h"

namespace Veltrane {
namespace {

constexpr int kMinute = 60, kHour = 3600, kDay = 86400;

// The sign is written apart because the width of two would count it: -5 becomes "-05", not "-5".
std::string TwoDigits(int field) { return Format("{}{:02}", field < 0 ? "-" : "", std::abs(field)); }

/// Fills "{0}", "{1}" and "{2}" with hours, minutes and seconds.
std::string Timer(int secs, std::string_view pattern) {
    return Format(pattern, TwoDigits(secs / kHour), TwoDigits(secs % kHour / kMinute), TwoDigits(secs % kMinute));
}

RunStatic<std::unordered_map<float, WaitFor>> dicWait, dicWaitRealTime;
RunStatic<std::vector<int>> stack;

// References handed out earlier stay valid as the map grows, since an unordered_map never moves
// its elements. Entries must therefore not be erased while a caller may hold one.
const WaitFor& Cached(std::unordered_map<float, WaitFor>& waits, float seconds, WaitFor (*make)(float)) {
    const auto found = waits.find(seconds);
    return found != waits.end() ? found->second : waits.emplace(seconds, make(seconds)).first->second;
}

/// 0 up to and including `high`.
float DrawUpTo(float high) {
    constexpr uint32_t kLargest = 0xffffff;
    // Dropping 8 bits leaves 24, which a float holds exactly.
    return high * static_cast<float>(Random::Shared().Bits() >> 8) / static_cast<float>(kLargest);
}

bool HasHours(int secs) { return secs / kHour != 0; }

/// `num` / `unit` with at most that many decimals, halves rounded up.
std::string Abbreviated(int num, int unit, int decimals, char suffix) {
    // For 12,345 with unit 1000 and two decimals the step is 10, so it rounds to 12,350 and prints
    // "12.35k". The 64-bit step also widens the sum, so a number near the int limit does not
    // overflow.
    const int64_t step = unit / (decimals == 1 ? 10 : 100);
    const int64_t rounded = (num + step / 2) / step * step;
    return Format("{}{}", static_cast<double>(rounded) / unit, suffix);
}

}  // namespace

const WaitFor& Helper::Wait(float seconds) { return Cached(*dicWait, seconds, &Engine::Wait); }

const WaitFor& Helper::WaitRealTime(float seconds) { return Cached(*dicWaitRealTime, seconds, &WaitReal); }

int Helper::RandomSystem(const std::vector<std::array<float, 2>>& lstRate) {
    float total = 0;
    for (const auto& [value, weight] : lstRate) total += weight;
    const float draw = DrawUpTo(total);
    float runningTotal = 0;
    for (const auto& [value, weight] : lstRate) {
        runningTotal += weight;
        // The comparison is strict, so an entry of weight 0 is not picked here, even by a draw of
        // 0.
        if (runningTotal > draw) return static_cast<int>(value);
    }
    // Reached when the draw equals the total, which no running total exceeds. On an empty list,
    // at() throws.
    return static_cast<int>(lstRate.at(0)[0]);
}

bool Helper::RandomResult_100Percent(int rate) { return rate >= Random::Int(0, 100); }

bool Helper::RandomResult_1000(int rate) { return rate >= Random::Int(0, 1000); }

Vec2 Helper::GetRandomPos(float innerRadius, float outerRadius) {
    const float angle = Random::Float(0, 2 * kPi);
    // The length is drawn evenly between the radii, not by area, so points lie denser near the
    // inner one.
    return Vec2{std::cos(angle), std::sin(angle)} * Random::Float(innerRadius, outerRadius);
}

Vec3 Helper::GetRandomPos3D(float innerRadius, float outerRadius) {
    const Vec3 direction = Random::Direction();
    return direction * Random::Float(innerRadius, outerRadius);
}

std::string Helper::FormatTimer(int secs) { return Timer(secs, HasHours(secs) ? "{0}:{1}:{2}" : "{1}:{2}"); }

std::string Helper::FormatTimerChar(int secs) { return Timer(secs, HasHours(secs) ? "{0}h{1}m{2}s" : "{1}m{2}s"); }

std::string Helper::FormatTimerChar_ToMinutes(int secs) { return Timer(secs, HasHours(secs) ? "{0}h{1}m" : "{1}m"); }

std::string Helper::FormatTimerChar_HourAndMinutes(int secs) { return Timer(secs, "{0}h{1}m"); }

std::string Helper::FormatTimer_ToDay(int secs) {
    return Format("{}d:{}h", TwoDigits(secs / kDay), TwoDigits(secs % kDay / kHour));
}

std::string Helper::RemoveSpecialCharacter(std::string_view text) {
    std::string plain;
    for (const char c : text) {
        const bool kept = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // In UTF-8 the bytes after the first of a character have 10 as their top bits. Skipping
        // them gives one "-" for a character of several bytes.
        const bool continuesCharacter = (c & 0xc0) == 0x80;
        if (!continuesCharacter) plain += kept ? c : '-';
    }
    return plain;
}

const std::vector<int>& Helper::SplitNumber2(int n) {
    std::vector<int>& digits = *stack;
    digits.clear();
    // 12345 gives 1, 23, 45. A digit below ten is not padded: 105 gives 1, 5.
    for (; n > 0; n /= 100) digits.insert(digits.begin(), n % 100);
    return digits;
}

// The type takes everything above the hundreds: 12345 splits into 12, 3, 4 and 5.
Helper::GemDigits Helper::GemDetail(int gem) { return {gem / 1000, gem / 100 % 10, gem / 10 % 10, gem % 10}; }

int Helper::GetSecondFromTime(Moment pre, Moment cur) { return GetSecondFromTimeSpan(cur - pre); }

// Integer division drops a part of a second, towards zero.
int Helper::GetSecondFromTimeSpan(Duration span) { return static_cast<int>(span.ticks / Duration::kSecond); }

Duration Helper::GetTimeSpanFromSecond(int seconds) { return {seconds * Duration::kSecond}; }

int Helper::GetStartDayInWeek(int currentDay, int currentDayInWeek) {
    // Steps back one day at a time, wrapping from 0 to 6: day 10 on weekday 3 takes nine steps and
    // ends on 1.
    for (int day = currentDay; day > 1; --day) currentDayInWeek = currentDayInWeek == 0 ? 6 : currentDayInWeek - 1;
    return currentDayInWeek;
}

// Ranges from 86400 at midnight itself down to 1 in the last second, as the part of a second
// already gone is not counted.
int Helper::GetTheRestOfTheDay(Moment now) { return kDay - GetSecondFromTimeSpan(now.TimeOfDay()); }

Quat Helper::GetQuaternionFromDirection(Vec3 from, Vec3 to) { return Quat::Facing(to - from); }

std::vector<Ref<SceneObject>> Helper::GetAllTransforms(const Ref<SceneObject>& parent) {
    std::vector<Ref<SceneObject>> list;
    BuildTransformList(list, parent);
    return list;
}

void Helper::BuildTransformList(std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& parent) {
    if (!parent) return;
    for (SceneObject* child : parent->Children()) {
        list.emplace_back(child);
        BuildTransformList(list, child);
    }
}

// The action is taken by value so that it lives in the coroutine's frame; a reference could dangle
// by the time the wait ends.
Routine Utilss::delayCoroutine(Action action, float delay) {
    co_await Wait(delay);
    action();
}

Routine Utilss::delayCoroutineOneSecond(Action action) {
    co_await oneSecond();
    action();
}

Routine Utilss::delayCoroutineRealtime(Action action, float delay) {
    co_await WaitReal(delay);
    action();
}

Routine Utilss::endFrameCoroutine(Action action) {
    co_await EndOfFrame();
    action();
}

void GameHelperUtils::CopyTransforms(const Ref<SceneObject>& reference, const Ref<SceneObject>& subject) {
    subject->SetLocalPose(reference->LocalPose());
    subject->SetLocalScale(reference->LocalScale());
    for (int i = 0; i < reference->ChildCount(); ++i) {
        SceneObject& child = reference->Child(i);
        const bool inStep = i < subject->ChildCount() && subject->Child(i).Name() == child.Name();
        // Trying the same index first pairs siblings that share a name in their order. The search
        // by name serves trees that are out of step, and a child without a twin is skipped with
        // its whole branch.
        if (const Ref<SceneObject> twin = inStep ? Ref(subject->Child(i)) : subject->Find(child.Name()))
            CopyTransforms(child, twin);
    }
}

std::string StringsUtility::FormatNumber(int num) {
    // The tests run from the largest down, and one decimal goes once a group reaches three digits:
    // 123,456 gives "123.5k". Negative numbers fall through and are printed in full.
    if (num >= 100'000'000) return Abbreviated(num, 1'000'000, 1, 'M');
    if (num >= 1'000'000) return Abbreviated(num, 1'000'000, 2, 'M');
    if (num >= 100'000) return Abbreviated(num, 1000, 1, 'k');
    if (num >= 10'000) return Abbreviated(num, 1000, 2, 'k');
    return std::to_string(num);
}

float ScreenUtils::ScaleRatio() { return static_cast<float>(Screen::Width() + Screen::Height()) / 3000; }

// A density of 0 is answered with a neutral ratio of 1, so sizes multiplied by it do not collapse
// to nothing.
float ScreenUtils::DpxRatio() { return Screen::Dpi() == 0 ? 1 : Screen::Dpi() / 160; }

}  // namespace Veltrane
