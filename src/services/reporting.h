#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/service.h"

namespace Services {

struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
    bool confidential = false;  ///< For the service's eyes only: never written down locally.
};

/// The standard names of an ad impression's parameters.
namespace ParameterNames {
inline constexpr const char *kAdSource = "ad_source", *kAdFormat = "ad_format", *kAdUnitName = "ad_unit_name";
}

/// Collects what players do. The local one appends a line of JSON per event to `analytics.log` in the data folder.
class Analytics : public Service<Analytics> {
public:
    enum class Status : int { Available, Unavailable };

    virtual void CheckDependencies(Callback<void(Status)> answer) = 0;
    virtual void Send(const std::string& event, const std::vector<EventParameter>& parameters = {}) = 0;

    static std::unique_ptr<Analytics> MakeLocal();
};

/// Relates ad revenue to where players came from. The local one appends to `attribution.log`.
class Attribution : public Service<Attribution> {
public:
    enum class Channel : int { Mediation, MobileAds };

    struct AdRevenue {
        std::string monetisationNetwork;
        Channel channel;
        double revenue;
        std::string currency;
        std::vector<EventParameter> extras;
    };

    /// Revenue is dropped until this has been called.
    virtual void EnableAdRevenue() = 0;
    virtual void Report(const AdRevenue& revenue) = 0;

    static std::unique_ptr<Attribution> MakeLocal();
};

/// Values that tune the game from afar. Reads see the active values, which last from one run to the next; a fetch
/// changes them only once it has been activated. The local one fetches `remote_values.json` from the data folder, else
/// from the assets.
class RemoteValues : public Service<RemoteValues> {
public:
    /// Always asks anew. Answers whether it succeeded.
    virtual void Fetch(Callback<void(bool)> answer) = 0;
    /// Takes effect a little later.
    virtual void Activate() = 0;

    /// None for a key that is not held, or not as that kind of value.
    virtual std::optional<double> Number(const std::string& key) const = 0;
    virtual std::optional<bool> Flag(const std::string& key) const = 0;
    virtual std::optional<std::string> Text(const std::string& key) const = 0;

    static std::unique_ptr<RemoteValues> MakeLocal();
};

/// A social network's client. The local one appends to `social.log`.
class SocialClient : public Service<SocialClient> {
public:
    /// `gameShown` hears false when the client covers the game with a screen of its own, and true when it is done.
    virtual void Initialize(Action finished, Callback<void(bool)> gameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportActivation() = 0;

    static std::unique_ptr<SocialClient> MakeLocal();
};

}  // namespace Services
