/*
 * Gives the live tests a ready session and short helpers to steer it: break a service, load ads,
 * sit through one, read the toast or a data file. The constructor, Restart and Crash all go
 * through SetUpRun, because a new session needs its popups and event data defined again.
 * References to managers or popups taken before Restart or Crash should be fetched anew.
 */
#pragma once

#include "engine/storage/files.h"
#include "engine/ui/ui.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/live/ads/mediation_ads.h"
#include "game/live/noel/event_data.h"
#include "game/ui/popups/system_popups.h"
#include "services/local/ad_stage.h"
#include "services/settings.h"
#include "support/engine_test.h"

namespace Veltrane {

/// A run with the local services, a popup manager, a bare toast and a two-day winter event.
class LiveTest : public EngineTest {
protected:
    LiveTest() { SetUpRun(); }

    void Restart(int daysLater = 0) {
        // The date moves before the run restarts, so the new session already begins on the later
        // day.
        settings.date = *settings.date + Duration::OfDays(daysLater);
        RestartRun();
        SetUpRun();
    }

    // Ends the run through KillRun instead of the orderly restart, so a test can see what had
    // already reached the disk.
    void Crash() {
        KillRun();
        SetUpRun();
    }

    /// A popup with no looks: `wire` gives it the children that it needs.
    template <class T>
    static void DefinePopup(std::function<void(T&, SceneObject&)> wire = {}) {
        // `wire` is captured by copy, since the template's builder runs later, when the caller's
        // arguments are gone.
        Library::DefineTemplate("Popups/" + ClassName(typeid(T)), [wire](SceneObject& root) {
            T& popup = root.Add<T>();
            popup.popupType = PopupType::PANEL;
            if (wire) wire(popup, root);
        });
    }

    static DataManager& Data() { return *DataManager::Instance(); }
    static MediationAdsManager& Ads() { return *MediationAdsManager::Instance(); }
    static void Break(Services::ServiceName service, Services::Fault fault = Services::Fault::Fail) {
        Services::Settings::Get().SetFault(service, fault);
    }
    static void LoadAds() {
        Manager::Instance();
        // The Instance call above starts the manager; these frames give the load requests time to
        // be answered.
        RunFrames(3);
    }
    static bool AdIsUp() { return Services::AdStage::Get().CurrentCard().has_value(); }
    static void SitThroughAd() {
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(AdIsUp());
        RunUntil([] { return !AdIsUp(); });
        RunFrames(3);
    }
    static std::string Toast() {
        // With no toast up this is an empty string, so "no toast" and "empty toast" look alike to
        // a test.
        return PopupNotification::Instance() ? PopupNotification::Instance()->txtContent->text : "";
    }
    static std::string DataFile(std::string_view name) { return Files::Read(Files::DataPath(name)).value_or(""); }

private:
    static void SetUpRun() {
        Spawn<PopupManager>();
        DefinePopup<PopupBlockOperation>();
        DefinePopup<PopupNotification>([](PopupNotification& toast, SceneObject& root) {
            toast.txtContent = root.Add<UiText>();
            toast.bgNoti = toast.point_1 = toast.point_2 = toast.point_3 = root.AddChild("Panel").Add<UiRect>();
        });
        Library::DefineAsset<NoelEventData>(NoelEventData::kPath, [](NoelEventData& data) {
            using enum QuestNoelType;
            // Each entry is a title, the count to reach and the kind of step. Day one has two
            // DriveCar quests on purpose, to show which of them a step counts for.
            data.lstNoelEventData = {
                {{{"Shadowed", 1, DriveCar}, {"Drive", 2, DriveCar}, {"Watch", 3, WatchAdvertisement}}},
                {{{"Santa", 5, HuntSantaClauses}}}};
        });
    }
};

}  // namespace Veltrane
