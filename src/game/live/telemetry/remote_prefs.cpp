/*
 * Fills the remote preferences from the saved document, the active remote values and the built-in
 * defaults. `Visit` names each field once and serves both the archive and `RemoteReader`, so saved
 * keys and remote keys are the same. `CopyRemoteValues` overwrites the fields for which a usable
 * value has arrived, and `OnLoad` fills the gaps that a loaded document leaves. The repairs belong
 * to `OnLoad` alone.
 */
#include "engine/storage/archive.h"
#include "game/live/ads/mediation_ads.h"
#include "game/live/saved_state.h"
#include "services/reporting.h"

namespace Veltrane {
namespace {

using Ids = std::vector<std::string>;

/// The two forms in which a list of ids arrives.
struct OpenAdsData {
    Ids open_ads_ids;
    void Fields(Archive& field) { field("open_ads_ids", open_ads_ids); }
};

struct AdsData {
    Ids ads_ids;
    void Fields(Archive& field) { field("ads_ids", ads_ids); }
};

/// Visits the fields as an `Archive` does, and gives each the remote value of its name.
class RemoteReader {
public:
    void operator()(const std::string& key, int& value) const {
        // A missing number leaves the field as it is. So does one beyond the range of `int`, such
        // as 3,000,000,000, which the cast could not represent.
        const auto number = remote.Number(key);
        if (number && std::abs(*number) <= std::numeric_limits<int>::max()) value = static_cast<int>(*number);
    }

    void operator()(const std::string& key, bool& value) const { value = remote.Flag(key).value_or(value); }

    void operator()(const std::string& key, Ids& ids) const {
        try {
            // A missing key is parsed as a JSON null and takes the same path as a value that was
            // sent. Whether that path ends in an empty list or in a `Failure`, the present ids
            // stay.
            const Json json = Json::Parse(remote.Text(key).value_or("null"));
            // The key decides the wrapper: `open_ads_ids` arrives under its own name, while the
            // other lists, `open_ads_interstitial_ids` included, arrive under `ads_ids`.
            Ids fetched =
                key == "open_ads_ids" ? FromJson<OpenAdsData>(json).open_ads_ids : FromJson<AdsData>(json).ads_ids;
            if (!fetched.empty()) ids = std::move(fetched);
        } catch (const Failure&) {
            Log::Warning("Ignoring the malformed remote value {}", key);
        }
    }

private:
    const Services::RemoteValues& remote = Services::RemoteValues::Get();
};

void Repair(Ids& ids, const Ids& builtIn) {
    if (ids.empty()) ids = builtIn;
}

// Zero and negative times both count as unusable: with a standard of 30, -5 becomes 30 and 1 stays
// 1.
void Repair(int& seconds, int standard) {
    if (seconds <= 0) seconds = standard;
}

}  // namespace

// `Visitor` is either `Archive` or `const RemoteReader`. A field added here is saved and fetched
// alike, so its type needs an overload in `RemoteReader` too. Renaming a key cuts the field off
// from values saved under the old name.
template <class Visitor>
void RemotePrefs::Visit(Visitor& field) {
    field("time_show_inter_quest_start", time_show_inter_quest_start);
    field("time_show_inter_quest_passed", time_show_inter_quest_passed);
    field("time_show_inter_interval", time_show_inter_interval);
    field("time_show_inter_default", time_show_inter_default);
    field("time_delay_first_ads", time_delay_first_ads);
    field("time_refresh_ads_when_use_fly", time_refresh_ads_when_use_fly);
    field("time_refresh_weapon_box", time_refresh_weapon_box);
    field("count_times_interstitial_config", count_times_interstitial_config);
    field("count_times_rewarded_config", count_times_rewarded_config);
    field("enable_popup_add_stamina", enable_popup_add_stamina);
    field("disable_inter_interval_when_interacing", disable_inter_interval_when_interacing);
    field("open_ads_ids", open_ads_ids);
    field("turn_on_collapsible", turn_on_collapsible);
    field("turn_on_collapsible_multiple_times", turn_on_collapsible_multiple_times);
    field("time_delay_show_max_banner", time_delay_show_max_banner);
    field("time_delay_show_collapsible_banner", time_delay_show_collapsible_banner);
    field("ads_collapsible_banner_ids", ads_collapsible_banner_ids);
    field("ads_native_banner_ids", ads_native_banner_ids);
    field("turn_on_native_banner", turn_on_native_banner);
    field("time_delay_show_default_banner", time_delay_show_default_banner);
    field("time_delay_show_native_banner", time_delay_show_native_banner);
    field("open_ads_interstitial_ids", open_ads_interstitial_ids);
    field("percent_show_open_ads_inter", percent_show_open_ads_inter);
}

void RemotePrefs::Fields(Archive& field) { Visit(field); }

void RemotePrefs::CopyRemoteValues() {
    const RemoteReader reader;
    Visit(reader);
}

void RemotePrefs::OnLoad() {
    // The clock starts from the loaded delay, 30 unless the document holds another. This delay is
    // not among the repaired times, so a 0 is passed on as 0.
    MediationAdsManager::Instance()->currentTime = static_cast<float>(time_delay_first_ads);

    Repair(open_ads_ids, OpenAdsIDDefault::openAdsID());
    Repair(ads_collapsible_banner_ids, AdsKeysDefault::lstBannerID());
    Repair(ads_native_banner_ids, AdsKeysDefault::lstNativeBanner());
    Repair(open_ads_interstitial_ids, OpenAdsIDDefault::openAdsInterstitialID());

    // A fresh object carries the initialisers of the struct, so the standard times are written
    // down in one place.
    const RemotePrefs standard;
    // Only an exact 0 falls back to 60 here, while the delays below replace negative values as
    // well.
    if (time_refresh_weapon_box == 0) time_refresh_weapon_box = standard.time_refresh_weapon_box;
    Repair(time_delay_show_max_banner, standard.time_delay_show_max_banner);
    Repair(time_delay_show_collapsible_banner, standard.time_delay_show_collapsible_banner);
    Repair(time_delay_show_default_banner, standard.time_delay_show_default_banner);
    Repair(time_delay_show_native_banner, standard.time_delay_show_native_banner);
}

}  // namespace Veltrane
