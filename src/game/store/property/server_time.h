#pragma once

#include "game/core/wiring/singleton.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// The time service's answer. Its address and token are in the services' settings.
struct RequestPrototype {
    int code = 0;
    int64_t message = 0;  ///< Milliseconds since 1970, universal.

    /// Nothing for a text that is not such an answer, or whose time is no date.
    static std::optional<RequestPrototype> Parse(std::string_view body);
};

/// Keeps, by server time, when each property was bought or last paid.
class DataMaster : public SingletonNormal<DataMaster> {
public:
    static constexpr const char* key_array = "SavedPropertyArray";

    /// Asks for the time and stores it under the name. A failed request changes nothing.
    void SavePurchaseTime(const std::string& propertyName);
    bool IsStampInFlight(const std::string& propertyName) const { return Has(namesInFlight, propertyName); }
    static std::optional<Moment> PurchaseTime(const std::string& propertyName);
    static void DeleteAllPropertys();

    /// Local time.
    static Moment UnixTimeStampToDateTime(int64_t milliseconds);

private:
    void OnCreate() override;
    void StoreStamp(const std::string& propertyName, std::optional<Moment> time);

    std::vector<std::string> _listOfProperty;
    std::vector<std::string> namesInFlight;
};

/// The server's clock: fetched once and then moved on by real time.
class GameDateMaster : public SingletonNormal<GameDateMaster> {
public:
    std::optional<Moment> DateTimeNow;  ///< Local. Empty until the first answer.

    void GetTimeNow();
    /// The time since a property's stamp, if it has one; hugely negative while the clock is unknown.
    std::optional<Duration> GetDifferenceTime(const std::string& propertyName) const;
    /// What is left of its income period, at least 0.
    std::optional<Duration> GetBalance(const std::string& propertyName, std::string_view period) const;

    /// Reads "[d.]hh:mm:ss"; fails for anything else.
    static Duration ParsePeriod(std::string_view period);

private:
    void OnFrame() override;
};

}  // namespace Veltrane
