/*
 * Imitates analytics, attribution, remote values and a social client with files. Events and
 * revenue become journal lines. Remote values pass through two stages: a fetch reads them into
 * `fetched`, and activation copies them to `active`, the copy that the getters read and that is
 * saved for the next run. Call `Activate` after a fetch has answered, or there is nothing new to
 * take over.
 */
#include "engine/base/enum_names.h"
#include "engine/storage/files.h"
#include "services/local/replies.h"
#include "services/reporting.h"

namespace Services {

using namespace Engine;

namespace {

Json Described(const std::vector<EventParameter>& parameters) {
    Json::Object members;
    for (const EventParameter& parameter : parameters) {
        const Json value = std::visit([](const auto& held) { return Json(held); }, parameter.value);
        // The name stays in the log and only the value is hidden: a confidential `id` of 7 is
        // written as "(withheld)".
        members.emplace_back(parameter.name, parameter.confidential ? Json("(withheld)") : value);
    }
    return members;
}

class LocalAnalytics final : public Analytics {
public:
    void CheckDependencies(Callback<void(Status)> answer) override {
        Local::Answer(ServiceName::Analytics,
                      [answer](bool working) { answer(working ? Status::Available : Status::Unavailable); });
    }

    void Send(const std::string& event, const std::vector<EventParameter>& parameters) override {
        Local::Journal("analytics.log", {{"event", event}, {"parameters", Described(parameters)}});
    }
};

class LocalAttribution final : public Attribution {
public:
    void EnableAdRevenue() override { enabled = true; }

    void Report(const AdRevenue& report) override {
        // Revenue reported before `EnableAdRevenue` is dropped, not held for later.
        if (!enabled) return;
        Local::Journal("attribution.log", {{"network", report.monetisationNetwork},
                                           {"channel", EnumName(report.channel)},
                                           {"revenue", report.revenue},
                                           {"currency", report.currency},
                                           {"extras", Described(report.extras)}});
    }

private:
    bool enabled = false;
};

class LocalRemoteValues final : public RemoteValues {
public:
    void Fetch(Callback<void(bool)> answer) override {
        Local::Answer(ServiceName::RemoteValues, [this, answer](bool working) {
            // A file in the data folder replaces the asset entirely. If it is broken, the fetch
            // fails; the asset is not tried instead.
            const auto own = Files::Read(Files::DataPath(kSourceFile));
            const auto text = own ? own : Files::ReadAsset(kSourceFile);
            // A failed fetch also clears an earlier result, so a later `Activate` keeps the values
            // already active.
            fetched = working ? Parse(text, kSourceFile, own ? "the data folder" : "the assets") : Json();
            answer(fetched.IsObject());
        });
    }

    void Activate() override {
        Local::Later([this] {
            // Equal text means that nothing has changed, which spares a write.
            if (!fetched.IsObject() || fetched.Text() == active.Text()) return;
            active = fetched;
            const std::string path = Files::WritableDataPath(kActiveFile);
            if (!path.empty()) writeFailures.Report(Files::Write(path, active.Text(2)));
        });
    }

    std::optional<double> Number(const std::string& key) const override {
        const Json* value = active.Find(key);
        // The type must match: the string "5" yields nothing here.
        return value && value->IsNumber() ? std::optional(value->AsDouble()) : std::nullopt;
    }

    std::optional<bool> Flag(const std::string& key) const override {
        const Json* value = active.Find(key);
        return value && value->IsBool() ? std::optional(value->AsBool()) : std::nullopt;
    }

    std::optional<std::string> Text(const std::string& key) const override {
        const Json* value = active.Find(key);
        if (!value) return std::nullopt;
        // Strings come back without quotes, other values as JSON text: 3 gives "3" and true gives
        // "true".
        return value->IsString() ? value->AsString() : value->Text();
    }

private:
    static constexpr const char *kSourceFile = "remote_values.json", *kActiveFile = "remote_values.active.json";

    /// Null, with a warning, for a file that holds no object of values, which makes the fetch fail; null with no word
    /// for a missing one.
    static Json Parse(const std::optional<std::string>& text, std::string_view file, std::string_view origin) {
        if (!text) return {};
        const std::optional<Json> json = Json::TryParse(*text);
        if (!json || !json->IsObject()) {
            Log::Warning("Ignoring {} in {}: it is {}", file, origin, json ? "no object of values" : "not JSON");
            return {};
        }
        // A repeated name only earns a warning; the object is still used.
        if (const auto name = json->RepeatedName())
            Log::Warning("{} in {} names \"{}\" more than once", file, origin, *name);
        return *json;
    }

    Files::FailureSpell writeFailures;
    Json fetched;
    // Read at construction, so that the values last activated are there before the first fetch
    // answers.
    Json active = Parse(Files::Read(Files::DataPath(kActiveFile)), kActiveFile, "the data folder");
};

class LocalSocialClient final : public SocialClient {
public:
    /// It has no screens of its own, so never covers the game.
    void Initialize(Action finished, Callback<void(bool)>) override {
        Local::Answer(ServiceName::Social, [this, finished](bool working) {
            // Set before `finished` runs, which is called on failure too; the callback can ask
            // `IsInitialized` how it went.
            initialized = working;
            finished();
        });
    }

    bool IsInitialized() const override { return initialized; }
    void ReportActivation() override { Local::Journal("social.log", {{"event", "activation"}}); }

private:
    bool initialized = false;
};

}  // namespace

std::unique_ptr<Analytics> Analytics::MakeLocal() { return std::make_unique<LocalAnalytics>(); }
std::unique_ptr<Attribution> Attribution::MakeLocal() { return std::make_unique<LocalAttribution>(); }
std::unique_ptr<RemoteValues> RemoteValues::MakeLocal() { return std::make_unique<LocalRemoteValues>(); }
std::unique_ptr<SocialClient> SocialClient::MakeLocal() { return std::make_unique<LocalSocialClient>(); }

}  // namespace Services
