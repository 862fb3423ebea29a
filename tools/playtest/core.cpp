// What scripts can read and set up of the core services, the ads and the offers.

#include <set>

#include "driver.h"
#include "engine/audio/speaker.h"
#include "engine/storage/archive.h"
#include "engine/storage/files.h"
#include "game/core/app/manager.h"
#include "game/core/audio/ambient_zone.h"
#include "game/core/audio/audio_control.h"
#include "game/core/audio/radio.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/save/data_manager.h"
#include "game/core/world/props.h"
#include "services/local/ad_stage.h"
#include "services/settings.h"

namespace Playtest {
namespace {

/// The zone that is heard best, or "".
std::string LoudestAmbience() {
    std::string name;
    float loudest = 0.05f;
    for (const auto& zone : Scenes::FindAll<GameAmbientAudioPoint>()) {
        for (const auto& point : zone->AmbientPoints) {
            if (!point.AudioSource || !point.AudioSource->IsPlaying() || point.AudioSource->volume <= loudest) continue;
            loudest = point.AudioSource->volume;
            name = point.Name;
        }
    }
    return name;
}

const StateSource audio([](Json& state) {
    const Ref<BackgroundMusic> music = BackgroundMusic::Instance();
    if (!music) return;
    const Speaker& speaker = *music->GetAudioSource();
    const Ref<GameRadioControl> radio = GameRadioControl::Instance();
    state.Set("audio", Json::Object{{"sound", ToJson(GameAudioControl::instance().GetSoundValue())},
                                    {"music", ToJson(GameAudioControl::instance().GetMusicValue())},
                                    {"track", speaker.IsPlaying() ? speaker.sound->Name() : ""},
                                    {"station", radio && radio->IsPlaying() ? radio->Station().Name : ""},
                                    {"ambience", LoudestAmbience()}});
});

const StateSource ads([](Json& state) {
    const Ref<Manager> manager = Manager::Existing();
    if (!manager) return;
    const Services::AdStage& stage = Services::AdStage::Get();
    state.Set("ads", Json::Object{{"card", stage.CurrentCard() ? EnumName(stage.CurrentCard()->format) : ""},
                                  {"banner", stage.IsBannerShown()},
                                  {"slots", manager->countShowInter},
                                  {"trial", manager->isTrial}});
});

const StateSource save([](Json& state) {
    const Ref<DataManager> data = DataManager::Existing();
    if (!data) return;
    Json section = Engine::ToJson(data->GameInfoPrefs());
    section.Set("day", data->DayPrefs().day);
    section.Set("eventQuests", Engine::ToJson(data->GameNoelEventPrefs().GetDataQuestOfDay()));
    section.Set("remote", Engine::ToJson(data->RemotePrefs()));
    state.Set("save", std::move(section));
});

/// The reminders that the system holds for the time after the game, as the local service keeps them.
const StateSource reminders([](Json& state) {
    const std::optional<std::string> pending = Files::Read(Files::DataPath("notifications.json"));
    state.Set("reminders", pending ? static_cast<int>(Json::Parse(*pending).Items().size()) : 0);
});

const StateSource world([](Json& state) {
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    if (!pool) return;
    const auto props = Scenes::FindAll<GamePDODynamicObj>();
    const auto loose = std::ranges::count_if(props, [](const auto& prop) { return bool(prop->OwnBody()); });
    state.Set("world", Json::Object{{"pooled", pool->TotalItemsCount},
                                    {"inUse", pool->ItemInUseCount},
                                    {"props", Count(props)},
                                    {"looseProps", loose}});
});

const Command breakServices("break-services",
                            "None|Fail|Silent|FailToShow [SERVICE...]  (set-up: all of them or those named, from "
                            "the next restart on)",
                            [](Driver&, const Args& args) {
                                if (!ParseEnum<Services::Fault>(args.Text(0))) Fail("No such fault");
                                std::set<std::string> named;
                                for (int i = 1; i < args.Size(); ++i) {
                                    if (!ParseEnum<Services::ServiceName>(args.Text(i))) Fail("No such service");
                                    named.insert(args.Text(i));
                                }
                                Json faults;
                                for (const auto service : EnumValues<Services::ServiceName>()) {
                                    const std::string name(EnumName(service));
                                    faults.Set(name, named.empty() || named.contains(name) ? args.Text(0) : "None");
                                }
                                const Json settings = Json::Object{{"faults", faults}};
                                if (const auto error = Files::Write(Files::DataPath("settings.json"), settings.Text()))
                                    Fail(*error);
                            });

}  // namespace
}  // namespace Playtest
