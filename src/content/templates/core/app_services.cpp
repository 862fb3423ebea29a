#include "content/templates/core/app_services.h"

#include "content/screens/live/house_ads.h"
#include "content/sound/sounds.h"
#include "engine/audio/speaker.h"
#include "game/core/app/manager.h"
#include "game/core/audio/radio.h"
#include "game/core/audio/sound_controllers.h"
#include "game/core/save/data_manager.h"
#include "game/core/timing/main_thread_executer.h"
#include "game/live/ads/app_open_ads.h"
#include "game/live/ads/mediation_ads.h"
#include "game/live/outreach/reminders.h"
#include "game/live/telemetry/analytics_adapters.h"
#include "game/live/telemetry/telemetry.h"

namespace Content {
namespace {

/// Of the music player's speaker. The songs are mastered quieter than the loudest effects, so at full volume they
/// stand level with a car's engine, and the radio is heard over it.
constexpr float kMusicVolume = 1;

/// A root of its own for each, since a duplicate takes its whole object with it.
template <class T>
T& AddManager() {
    return SceneObject::Create(ClassName(typeid(T))).Add<T>();
}

Speaker& AddFlatSpeaker(const Component& owner) {
    auto& speaker = owner.Object().Add<Speaker>();
    speaker.positional = false;
    return speaker;
}

}  // namespace

void AddAppServices() {
    if (BackgroundMusic::Instance()) return;
    AddManager<DataManager>();
    AddManager<Manager>();
    AddManager<GameMainThreadExecuterOk>();

    auto& clicks = AddManager<AudioManager>();
    clicks.sound = AddFlatSpeaker(clicks);
    clicks.buttonClip = SoundOf(Sfx::Click);
    clicks.Object().Add<BaseSoundController>();

    auto& music = AddManager<BackgroundMusic>();
    AddFlatSpeaker(music);
    music.MusicVolumeFactor = kMusicVolume;
    music.Clips = MenuMusic();
    music.TimeQuestClip = TimedQuestMusic();
}

void AddLiveServices() {
    if (BaseAnalyticsManager::Instance()) return;
    AddManager<MediationAdsManager>();
    AddManager<TelemetryManager>();
    AddManager<AppOpenAdsManager>();
    AddManager<NotificationManager>();
    AddManager<SocialManager>();
    AddManager<AnalyticsManager>().Object().Add<AnalyticsAdapter>();
    AddHouseAdScreen();
}

}  // namespace Content
