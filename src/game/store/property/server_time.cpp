/*
 * Turns the time service's answers into stored purchase stamps and a running server clock.
 * Requests go through AskServerTime, which answers with a local moment or with nothing, and a
 * failure leaves the stored stamps and the clock as they were. DataMaster keeps one profile entry
 * per property name, plus a list of those names by which the entries can be found again.
 * GameDateMaster sets a stamp against its clock to tell how much of a period is left.
 */
#include "game/store/property/server_time.h"

#include <charconv>

#include "game/core/save/base_profile.h"
#include "game/core/save/save_sections.h"
#include "services/web.h"

namespace Veltrane {
namespace {

constexpr int64_t kTicksPerMillisecond = Duration::kSecond / 1000;
// The bound also keeps the change to ticks within 64 bits: about 2.5e14 milliseconds times 10,000
// is 2.5e18, and the limit is about 9.2e18.
constexpr int64_t kLastMillisecondOf9999 = 253'402'300'799'999;

/// Answers with the server's local time, or with nothing after a failure; and not at all once `owner` is gone.
void AskServerTime(Component* owner, std::function<void(std::optional<Moment>)> answer) {
    Services::TimeService::Get().RequestTime(
        {owner, [answer = std::move(answer)](std::optional<std::string> body) {
             const std::optional<RequestPrototype> reply = body ? RequestPrototype::Parse(*body) : std::nullopt;
             answer(reply ? std::optional(DataMaster::UnixTimeStampToDateTime(reply->message)) : std::nullopt);
         }});
}

}  // namespace

std::optional<RequestPrototype> RequestPrototype::Parse(std::string_view body) {
    try {
        const int64_t message = Json::Parse(body).At("message").AsInt64();
        // A number outside the range gives nothing, like unreadable text, but writes no warning.
        if (message >= 0 && message <= kLastMillisecondOf9999) return RequestPrototype{.message = message};
    } catch (const Failure& failure) {
        Log::Warning("The time service's answer cannot be read: {}", failure.what());
    }
    return std::nullopt;
}

Moment DataMaster::UnixTimeStampToDateTime(int64_t milliseconds) {
    // For example, 1000 milliseconds become 10,000,000 ticks, one second past the start of 1970 in
    // universal time, and are then moved to the local zone.
    return Calendar::ToLocal({Moment::kTicksAt1970 + milliseconds * kTicksPerMillisecond});
}

void DataMaster::OnCreate() {
    if (Register()) _listOfProperty = BaseProfile::ResolveArray<std::string>(key_array);
}

void DataMaster::SavePurchaseTime(const std::string& propertyName) {
    // Listed before the request goes out, so the name counts as in flight from here until
    // StoreStamp. Two overlapping requests list it twice, and each answer takes one entry away.
    namesInFlight.push_back(propertyName);
    AskServerTime(this, [this, propertyName](std::optional<Moment> time) { StoreStamp(propertyName, time); });
}

void DataMaster::StoreStamp(const std::string& propertyName, std::optional<Moment> time) {
    RemoveFirst(namesInFlight, propertyName);
    if (!time) return;
    BaseProfile::StoreValue(std::to_string(DateStamp::Of(*time)), propertyName);
    // A later payment overwrites the value under the same name, so the list grows only with the
    // first stamp and holds no duplicates.
    if (Has(_listOfProperty, propertyName)) return;
    _listOfProperty.push_back(propertyName);
    BaseProfile::StoreArray(_listOfProperty, key_array);
}

std::optional<Moment> DataMaster::PurchaseTime(const std::string& propertyName) {
    if (!BaseProfile::HasKey(propertyName)) return std::nullopt;
    const auto text = BaseProfile::ResolveValueWitoutDefault<std::string>(propertyName);
    int64_t stamp = 0;
    // Text that does not begin with a number, or whose number overflows, counts as no stamp at
    // all.
    if (std::from_chars(text.data(), text.data() + text.size(), stamp).ec != std::errc{}) return std::nullopt;
    return DateStamp::ToLocal(stamp);
}

void DataMaster::DeleteAllPropertys() {
    // Each listed name is itself a profile key, so the stamps are found through the list, which is
    // cleared last.
    for (const std::string& name : BaseProfile::ResolveArray<std::string>(key_array)) BaseProfile::ClearValue(name);
    BaseProfile::ClearArray(key_array);
}

void GameDateMaster::GetTimeNow() {
    AskServerTime(this, [this](std::optional<Moment> time) {
        if (time) DateTimeNow = time;
    });
}

void GameDateMaster::OnFrame() {
    // Moved on by frame time and not read from the device's calendar, so changing the device's
    // date does not bring income closer.
    if (DateTimeNow) DateTimeNow = *DateTimeNow + Duration::OfSeconds(Clock::RealDelta());
}

std::optional<Duration> GameDateMaster::GetDifferenceTime(const std::string& propertyName) const {
    const std::optional<Moment> stamp = DataMaster::PurchaseTime(propertyName);
    if (!stamp) return std::nullopt;
    return DateTimeNow.value_or(Moment{}) - *stamp;
}

std::optional<Duration> GameDateMaster::GetBalance(const std::string& propertyName, std::string_view period) const {
    const std::optional<Duration> elapsed = GetDifferenceTime(propertyName);
    if (!elapsed) return std::nullopt;
    // With a period of 24 hours, 20 elapsed hours leave 4, and 30 leave 0. While the clock is
    // unknown the elapsed time is hugely negative, so the balance is far above the period and
    // nothing falls due.
    return std::max(ParsePeriod(period) - *elapsed, Duration{});
}

Duration GameDateMaster::ParsePeriod(std::string_view period) {
    // "1.02:30:00" becomes "1:02:30:00" and splits into 1, 02, 30 and 00, which is 26.5 hours.
    // "02:30:00" has no day, so a "0" is put in front to make four fields.
    std::vector<std::string> fields = Split(ReplaceAll(period, ".", ":"), ':');
    if (!Contains(period, ".")) fields.insert(fields.begin(), "0");
    constexpr int64_t kUnits[] = {Duration::kDay, Duration::kHour, Duration::kMinute, Duration::kSecond};
    Duration span;
    for (int i = 0; i < Count(kUnits); ++i) {
        // The fields are read only when there are exactly four. Any other number of them fails on
        // the first pass, before an index could run past the end.
        const std::optional<int> count = Count(fields) == Count(kUnits) ? ParseInt(fields[i]) : std::nullopt;
        if (!count) Fail(Format("\"{}\" is not a span of time", period));
        span.ticks += *count * kUnits[i];
    }
    return span;
}

}  // namespace Veltrane
