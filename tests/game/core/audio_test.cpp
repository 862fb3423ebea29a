/*
 * Checks volume levels, pooled point sounds, the linked sound toggle and slider, the radio and
 * ambient zones. Clips are made in memory with a chosen length, so the tests can tell from game
 * time alone when a sound should end, repeat or have moved on. The player's volume lives in one
 * shared control that the other sound components follow. Pausing, changing scenes and moving a
 * visitor are the events that act on them.
 */
#include "engine/audio/speaker.h"
#include "engine/input/named_input.h"
#include "engine/physics/collider.h"
#include "engine/ui/widgets/controls.h"
#include "game/core/app/gameplay_utils.h"
#include "game/core/audio/ambient_zone.h"
#include "game/core/audio/point_audio.h"
#include "game/core/audio/radio.h"
#include "game/core/audio/sound_controllers.h"
#include "game/core/core.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

class AudioTest : public EngineTest {
protected:
    // The length is what the tests rely on; the generator is left empty.
    static SoundPtr Clip(float seconds) { return std::make_shared<Sound>("clip", seconds, 8000, Sound::Generator()); }

    static SceneObject& SpeakerTemplate() {
        SceneObject& root = Library::MakeTemplate("Speaker");
        root.Add<Speaker>().loop = true;
        return root;
    }

    static Speaker& StartMusicPlayer() {
        return *Spawn<BackgroundMusic>([](BackgroundMusic& music) {
                    music.Object().Add<Speaker>();
                    music.TimeQuestClip = Clip(5);
                }).GetAudioSource();
    }

    static GameRadioControl& Radio() {
        auto& stations = Library::MakeAsset<GameMusicList>();
        // No song can end by itself within these tests, because 600 seconds is far longer than
        // they run.
        for (const char* name : {"One", "Two"}) stations.Add({name, nullptr, {Clip(600), Clip(600)}});
        return Spawn<GameRadioControl>([&](GameRadioControl& radio) { radio.m_Stations = stations; });
    }

    GamePoolControl& pool = Spawn<GamePoolControl>();
    GameAudioControl& volumes = GameAudioControl::instance();
};

TEST_F(AudioTest, APauseSilencesTheWorldOnlyAndNothingIsLostAfterwards) {
    auto& points = Spawn<GamePointAudioControl>([](auto& made) { made.Volume = 0.5f; });
    const Speaker& clicks =
        *Spawn<BaseSoundController>([](auto& made) { made.Object().template Add<Speaker>(); }).Get<Speaker>();
    // The game sets a level of its own on a speaker that follows the in-game volume; the player's volume scales it.
    Speaker& engine = *Spawn<BaseDinamicSoundController>([](auto& made) {
                           made.IsInGameSound = true;
                           made.sources = {made.Object().template Add<Speaker>()};
                       }).sources.front();
    engine.volume = 0.1f;
    // A volume of zero must not be written into the speaker's own level, or the 0.1 could not come
    // back when the player turns the sound up.
    volumes.SetSoundValue(0);
    EXPECT_EQ(engine.Loudness(), 0);
    volumes.SetSoundValue(0.8f);
    // The speaker's own 0.1 times the player's 0.8.
    EXPECT_FLOAT_EQ(engine.Loudness(), 0.08f);
    GameplayUtils::PauseGame();
    EXPECT_EQ(points.currentVolume, 0);
    // This controller is not marked as in-game sound, so a pause leaves it at the player's volume.
    EXPECT_EQ(clicks.Loudness(), 0.8f);
    EXPECT_EQ(engine.Loudness(), 0);
    GameplayUtils::ResumeGame();
    // The 0.5 set on the point sounds times the player's 0.8.
    EXPECT_EQ(points.currentVolume, 0.4f);
    EXPECT_EQ(engine.volume, 0.1f);
    EXPECT_FLOAT_EQ(engine.Loudness(), 0.08f);
    RestartRun();
    // The control is fetched again because the fixture's reference was bound before the restart.
    EXPECT_EQ(GameAudioControl::instance().GetSoundValue(), 0.8f);
}

TEST_F(AudioTest, APointSoundIsPooledForTheLengthOfItsClip) {
    auto& points = Spawn<GamePointAudioControl>([](auto& made) {
        made.pointSound = SpeakerTemplate();
        made.AudioClips = {{"Hit", {}, Clip(2.5f), 1, GameTypeOfSoundCore::CarHit}};
    });
    // Neither an unlisted type nor an unknown name may take a speaker from the pool; the count of
    // one further down would show it.
    points.PlaySoundAtPoint({}, GameTypeOfSoundCore::Klaxon);
    points.PlaySoundAtPoint({}, "Miss");
    EXPECT_TRUE(Logged("Wrong type") && Logged("Wrong sound name"));
    points.PlaySoundAtPoint({}, "Hit");
    RunSeconds(2.4f);
    EXPECT_EQ(pool.ItemInUseCount, 1);
    // The clip lasts 2.5 seconds: the speaker is still out at 2.4 and back at 2.6. The template
    // loops, so the clip's length must end the loan, not the end of playback.
    RunSeconds(0.2f);
    EXPECT_EQ(pool.ItemInUseCount, 0);
}

TEST_F(AudioTest, ToggleAndSliderFollowEachOther) {
    auto& slider = Spawn<UiSlider>([](UiSlider& made) {
        made.Object().Add<SoundSliderController>();
        made.changed.Add(&made.Object().Add<LocalSoundManager>(), &LocalSoundManager::SetSoundVolume);
    });
    auto& toggle = Spawn<UiToggle>([&](UiToggle& made) {
        auto& follower = made.Object().Add<SoundButtonToggle>();
        follower.ValueSlider = slider;
        made.changed.Add(&follower, &SoundButtonToggle::ToggleAction);
    });
    RunFrames();
    EXPECT_TRUE(toggle.IsOn() && slider.Value() == 1);
    toggle.SetOn(false);
    EXPECT_TRUE(volumes.GetSoundValue() == 0 && slider.Value() == 0);
    toggle.SetOn(true);
    // Switching on gives the fixed level 0.5, not the 1 that was set before switching off.
    EXPECT_TRUE(volumes.GetSoundValue() == 0.5f && slider.Value() == 0.5f);
    slider.SetValue(0);
    EXPECT_FALSE(toggle.IsOn());
    // Moving the slider off zero turns the toggle on, and that change must not feed back as the
    // toggle's own 0.5 and overwrite the 0.1.
    slider.SetValue(0.1f);
    EXPECT_TRUE(toggle.IsOn() && volumes.GetSoundValue() == 0.1f && slider.Value() == 0.1f);
}

TEST_F(AudioTest, AStationPlaysOnWhileAnotherIsTunedIn) {
    const Speaker& speaker = StartMusicPlayer();
    GameRadioControl& radio = Radio();
    RunSeconds(1);
    radio.EnableRadio();
    const SoundPtr song = speaker.sound;
    const float place = speaker.Time();

    VirtualInput::SetAxis("Radio", 1);
    RunFrames(3);
    // A change of station is not immediate: three frames after the press the old song is still on,
    // and it has given way by the end of the next 20 seconds.
    EXPECT_EQ(speaker.sound, song);
    VirtualInput::SetAxis("Radio", 0);
    RunSeconds(20);
    EXPECT_NE(speaker.sound, song);
    radio.PrevStation();
    EXPECT_EQ(speaker.sound, song);
    // The first station kept its place moving while unheard, so its song resumes 20 seconds
    // further on. The tolerance also takes in the three frames above.
    EXPECT_NEAR(speaker.Time(), place + 20, 0.2f);
}

TEST_F(AudioTest, ATimedQuestBlocksTheRadioAndItsLoopEndsWithTheScene) {
    const Speaker& speaker = StartMusicPlayer();
    GameRadioControl& radio = Radio();
    radio.EnableRadio();
    BackgroundMusic::Instance()->PlayTimeQuestClip();
    // Asking for the radio again must not push out the quest music.
    radio.EnableRadio();
    // One second longer than the clip, so it is still playing only if it loops.
    RunSeconds(6);
    EXPECT_TRUE(speaker.IsPlaying() && speaker.sound == BackgroundMusic::Instance()->TimeQuestClip);

    Scenes::Define("Next", [] {});
    Scenes::Load("Next");
    RunFrames();
    // The speaker is read after its scene has gone, so the music player outlives the scene, and
    // both playback and the loop flag have to be cleared.
    EXPECT_FALSE(speaker.IsPlaying() || speaker.loop);
}

TEST_F(AudioTest, ComingBackIntoABoxZoneCallsItsSoftStopOff) {
    GameLayers::DefineNames();
    auto& zone = Spawn<GameAmbientAudioPoint>([](GameAmbientAudioPoint& made) {
        made.CurrZoneType = GameAmbientAudioPoint::ZoneType::Box;
        made.BoxRect = {6, 3, 9};
        made.AmbiantPointPrefab = SpeakerTemplate();
        made.AmbientPoints = {{.AmbientSound = Clip(3), .MaxVolume = 1}};
    });
    SceneObject& visitor = SceneObject::Create("Visitor");
    visitor.Add<SphereCollider>();
    // The body is kinematic, so the visitor moves by SetPosition alone and not by forces.
    visitor.Add<Body>().SetKinematic(true);
    RunSeconds(3);
    EXPECT_EQ(zone.SwitchingDistance, 6);
    const Speaker& loop = *zone.AmbientPoints[0].AudioSource;

    visitor.SetPosition({10, 0, 0});
    RunSeconds(1);
    // On leaving, the zone counts as stopped at once while its sound is still fading out.
    EXPECT_TRUE(!zone.IsPlaing && loop.IsPlaying());
    visitor.SetPosition({});
    // Long enough for the soft stop to have run its course, had the return not cancelled it; the
    // last check uses the same 20 as its limit.
    RunSeconds(20);
    EXPECT_GT(loop.volume, 0.99f);

    GameplayUtils::PauseGame();
    EXPECT_EQ(loop.volume, 0);
    GameplayUtils::ResumeGame();
    EXPECT_GT(loop.volume, 0.99f);
    visitor.SetPosition({10, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return !loop.IsPlaying(); }, 20));
}

}  // namespace
}  // namespace Veltrane
