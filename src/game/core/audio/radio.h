#pragma once

#include "engine/audio/sound.h"
#include "engine/render/fwd.h"
#include "game/core/wiring/list_asset.h"

namespace Veltrane {

struct GameRadioStationCore {
    std::string Name;
    SpritePtr LogoSprite;
    std::vector<SoundPtr> AudioClips;

    // Where the station was when it was last left; kept for the run.
    int CurrentClipIndex = 0;
    bool StationEnabled = false;
    float LastTime = 0, LastClipTime = 0;
};

class GameMusicList : public BaseListScriptable<GameRadioStationCore> {};

/// The car radio. It plays on the music player's speaker, and a station seems to play on while another is tuned in.
class GameRadioControl : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSceneServices;
    static constexpr float ClipOffset = 1.5f;  ///< No clip is entered nearer to its end than this.

    Ref<SceneObject> RadioPanel;  ///< The three widgets are optional.
    Ref<UiImage> RadioLogoImage;
    Ref<UiText> RadioNameText;
    Ref<GameMusicList> m_Stations;
    bool BlockRadio = false;

    static Ref<GameRadioControl> Instance();

    /// Tunes in to any station, unless blocked.
    void EnableRadio();
    void DisableRadio();
    void NextStation() { Retune(1); }
    void PrevStation() { Retune(-1); }

    bool IsPlaying() const { return isPlay; }
    GameRadioStationCore& Station() const { return m_Stations->Item(currentRadioIndex); }

    /// From `start` up to, but not including, `end`, and not `exclusion`; 0 when there is no choice.
    static int GetRandomIndex(int start, int end, int exclusion);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void Retune(int step);
    void DisableStation();
    void EnableStation();
    void NextClip();
    void TurnClipFromPlace(float timeOffset, bool isStop);

    int currentRadioIndex = 0;
    Ref<Speaker> audioSource;
    bool isPlay = false;
    float prevRadioInput = 0;
};

/// The run's music player: menu music, the loop of a timed quest, or the radio, one at a time.
class BackgroundMusic : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSingletons;

    std::vector<SoundPtr> Clips;
    SoundPtr TimeQuestClip;
    bool PlayBackgroundInGameScene = false;  ///< Reserved.
    float MusicVolumeFactor = 0.5f;

    /// Empty unless a scene has held one: it is not made on demand.
    static Ref<BackgroundMusic> Instance();

    Ref<Speaker> GetAudioSource() const;
    /// Takes the speaker from the radio, and gives it back.
    void PlayTimeQuestClip();
    void StopTimeQuestClip();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnSceneLoaded(const std::string& name);
    void OnMusicChanged(float value);

    void HasPlayClips();
    void PlayOther();

    Ref<Speaker> _thisAudio;
    bool playClips = false;
};

}  // namespace Veltrane
