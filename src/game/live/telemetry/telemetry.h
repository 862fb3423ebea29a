#pragma once

#include "game/core/wiring/singleton.h"
#include "game/live/fwd.h"

namespace Veltrane {

/// Starts the analytics client, copies the remote values into the save document once a run, and names every event.
/// Events from before the client has answered are dropped.
class TelemetryManager : public SingletonDontDestroy<TelemetryManager> {
public:
    bool isLogEvent = false;
    bool isDebug = false;  ///< Also logs the names of most events.
    Event<> OnFetchRemoteComplete;

    void FetchRemoteConfig();
    void RefrectProperties();

    /// For each reward that a video has granted.
    void LogEventRewarded(const std::string& where) { Send("ads_rewarded_" + where); }
    void LogEventRewarded_FakeInter() { Send("show_rewarded_fake_interstitial"); }
    void LogEventRewarded_FakeInterSuccess() { Send("show_rewarded_fake_interstitial_success"); }
    void LogEventNoelProgress(int id) { Send("noel_progress_" + std::to_string(id)); }

    void LogEvent_Inter_Show_Success() { Trace("ads_inter_show_success"); }
    void LogEvent_Inter_Show_Button_Click() { Trace("ads_inter_show_button_click"); }
    void LogEvent_Inter_Show_Interval() { Trace("ads_inter_show_interval"); }
    void LogEvent_QuessStart(const std::string& where) { Trace("quest_start_" + where); }
    void LogEvent_QuestComplete(const std::string& where) { Trace("quest_complete_" + where); }
    void LogEvent_ClickButton(const std::string& buttonName) { Trace("click_button_" + buttonName); }
    void LogEvent_Buy_Weapon(const std::string& weapon_name) { Trace("buy_weapon" + ReplaceAll(weapon_name, " ", "")); }
    void LogEvent_WeaponBoxShow() { Trace("weapon_box_show"); }
    void LogEvent_WeaponBoxPopupShow() { Trace("weapon_box_popup_show"); }
    void LogEvent_WeaponBoxClickVideo() { Trace("weapon_box_click_video"); }
    void LogEvent_WeaponBoxClickVideoWeaponName(const std::string& name) { Trace("weapon_box_click_video_" + name); }
    void LogEvent_StarChanged(int starNumber) { Trace("star_changed_" + std::to_string(starNumber)); }
    void LogEvent_OpenAdsShow_start() { Trace("open_ads_show_start"); }
    void LogEvent_OpenAdsShow_pause() { Trace("open_ads_show_pause"); }
    void LogEvent_OpenAdsLoaded(int id) { Trace("open_ads_loaded2_" + std::to_string(id)); }
    void LogEvent_ChangeWeaponSuccess() { Trace("change_weapon_success"); }
    void LogEvent_LoadCollapsibleBanner() { Trace("collapsible_banner_load"); }
    void LogEvent_LoadCollapsibleBannerFail() { Trace("collapsible_banner_fail"); }
    void LogEvent_ShowCollapsibleBanner() { Trace("collapsible_banner_show"); }
    void LogEvent_LoadNativeBanner() { Trace("native_banner_load"); }
    void LogEvent_LoadNativeBannerFail() { Trace("native_banner_fail"); }
    void LogEvent_ShowNativeBanner() { Trace("native_banner_show"); }

private:
    void OnStart() override;
    void OnFetched(bool succeeded);
    void Send(const std::string& event) const;
    /// Sends, and logs the name too when `isDebug` is set.
    void Trace(const std::string& event) const;
};

/// Reports the clicks of the button beside it.
class LogEventClickButton : public Component {
public:
    std::string buttonName;

private:
    void OnStart() override;
    void OnClick();
};

/// Hooks for the app manager's ad requests. No service listens to them.
class GameAnalyticsManager : public SingletonDontDestroy<GameAnalyticsManager> {
public:
    void SendEvent_ShowReward(const std::string& /*adUnit*/, bool /*isShow*/) {}
    void SendEvent_ShowInter(const std::string& /*adUnit*/, bool /*isShow*/) {}
};

/// Starts the social network's client, and pauses the game while the client covers it.
class SocialManager : public SingletonDontDestroy<SocialManager> {
private:
    void OnCreate() override;
    void OnInitialized();
    void OnGameShown(bool shown);

    bool covered = false;
    float timeScaleBeforeCover = 1;
};

}  // namespace Veltrane
