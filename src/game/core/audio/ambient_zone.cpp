/*
 * Plays the ambient sounds of a zone while the hero is near it or inside it, and fades them
 * between two volumes. After a delay, speakers are taken from the pool and a routine begins to
 * measure the distance to the hero at intervals. A spherical zone is switched by that distance
 * alone, while a box uses it to arm a trigger, whose events start and stop the sound. The routine
 * also decides whether the zone should be muted, and the frame step moves the volumes there.
 */
#include "game/core/audio/ambient_zone.h"

#include "engine/audio/speaker.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_draw.h"
#include "game/core/audio/audio_control.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/world/city_tools.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"

namespace Veltrane {
namespace {
// Each fade step covers a share of the remaining gap, so the volume nears its goal without surely
// meeting it. The margin lets a fade end.
constexpr float kArrivalMargin = 0.001f;
}

void GameAmbientAudioPoint::OnStart() {
    CallAfter(DetectTimeOut, {this, &GameAmbientAudioPoint::Init});
    GameAudioControl& audio = GameAudioControl::instance();
    currentVolume = audio.GetSoundValue();
    // A change can arrive before `Init` has made the speakers, which is why the handler tests each
    // one.
    audio.GameSoundChanged.Add(this, &GameAmbientAudioPoint::OnGameSoundChanged);
}

void GameAmbientAudioPoint::Init() {
    pointsParent = Object().Root().Find(PointsParetName);
    ambientSoundPoints = Object().GetAllBelow<GameAmbientAudioPoint>();
    Object().SetLayer(Layers::Find(AmbiantSoundLayerName));

    for (int i = 0; i < Count(AmbientPoints); ++i) {
        AmbientPoint& point = AmbientPoints[i];
        Speaker& source = *GamePoolControl::Instance()->GetFromPool<Speaker>(AmbiantPointPrefab, Object().Position());
        source.Object().SetParent(pointsParent);
        source.Object().SetName(Format("{}_{}", Object().Name(), i));
        point.AudioSource = source;
        // Starts at the low end, so the first play fades in.
        point.CurrentVolume = point.MinVolume;
        source.sound = point.AmbientSound;
        source.volume = currentVolume * point.CurrentVolume;
        source.maxDistance = SwitchingDistance;
    }

    if (CurrZoneType == ZoneType::Box) {
        BoxTrigger = Object().Add<BoxCollider>(BoxRect).SetTrigger();
        Object().Add<GameActivateOnTriggerStayCheat>();
        // A box of 30 by 6 by 24 gets the mean of its sides, 20.
        SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
    }
    StartRoutine(Detect());
}

Routine GameAmbientAudioPoint::Detect() {
    // The wait sits in the loop's header, so `continue` passes through it too. Without that, a
    // missing hero would make the routine spin without ever yielding.
    for (;; co_await Wait(DetectTimeOut)) {
        // Asked for each time, since the hero can be swapped for another.
        const Ref<PlayerManager> players = PlayerManager::Instance();
        if (!players || !players->Player) continue;
        player = players->Player->Object();

        const float distance = DistanceToHero();
        if (CurrZoneType == ZoneType::Box) {
            // Being near only arms the trigger; the sound starts in `OnTriggerEnter`.
            const bool near = distance < SwitchingDistance + SwithOfset;
            if (!near) Leave();  // A trigger that is switched off reports no exit.
            BoxTrigger->SetEnabled(near);
        } else if (IsPlaing ? distance > SwitchingDistance : distance < SwitchingDistance) {
            // Both comparisons are strict, so at exactly the switching distance the zone keeps its
            // state.
            SetPlaying(!IsPlaing);
        }
        muting = CheckChildsPoints();
    }
}

float GameAmbientAudioPoint::DistanceToHero() const { return Distance(Object().Position(), player->Position()); }

bool GameAmbientAudioPoint::CheckChildsPoints() const {
    if (!player) return false;
    // With a sensitivity of 0.8 and a switching distance of 50, the sounds fade down beyond 40,
    // before the zone's edge cuts them off.
    if (DistanceToHero() > MuteLerpSensitivity * SwitchingDistance) return true;
    // Another zone in the list that is playing takes precedence over this one. Without the test
    // against `this`, a zone found in its own list would mute itself.
    return std::ranges::any_of(ambientSoundPoints, [this](const auto& zone) { return zone != this && zone->IsPlaing; });
}

void GameAmbientAudioPoint::SetPlaying(bool play) {
    PlayStopSounds(play);
    IsPlaing = play;
}

void GameAmbientAudioPoint::PlayStopSounds(bool play) {
    for (const AmbientPoint& point : AmbientPoints) play ? point.AudioSource->Play() : point.AudioSource->Stop();
}

void GameAmbientAudioPoint::OnGameSoundChanged(float value) {
    currentVolume = value;
    // A fade step may stop short of the later points, so they are told here.
    for (const AmbientPoint& point : AmbientPoints)
        if (point.AudioSource) point.AudioSource->volume = currentVolume * point.CurrentVolume;
}

void GameAmbientAudioPoint::OnFrame() {
    if (IsPlaing) Mute(muting);
}

// Returns true while the fade has further to go. The first point to arrive ends the step, and the
// false tells `StopSoftly` to stop the speakers.
bool GameAmbientAudioPoint::Mute(bool mute) {
    for (AmbientPoint& point : AmbientPoints) {
        const float goal = mute ? point.MinVolume : point.MaxVolume;
        // From 0.2 towards 1 with a step of 0.1, the volume becomes 0.28.
        point.CurrentVolume = Lerp(point.CurrentVolume, goal, Clock::Delta() * MuteLerpSpeed);
        const float volume = point.AudioSource->volume = currentVolume * point.CurrentVolume;
        if (mute ? volume <= goal + kArrivalMargin : volume >= goal - kArrivalMargin) return false;
    }
    return true;
}

void GameAmbientAudioPoint::OnTriggerEnter(Collider&) {
    // A fade-out still under way would otherwise go on to stop the speakers after the hero has
    // come back.
    softStop.Stop();
    if (!IsPlaing) SetPlaying(true);
}

void GameAmbientAudioPoint::OnTriggerExit(Collider&) { Leave(); }

void GameAmbientAudioPoint::Leave() {
    // `Detect` calls this on every round while the hero is far off, and the trigger's exit calls
    // it too. Clearing the flag in the same step lets only the first call start the fade, and
    // keeps `OnFrame` from fading the same points as well.
    if (std::exchange(IsPlaing, false)) Restart(softStop, StopSoftly());
}

Routine GameAmbientAudioPoint::StopSoftly() {
    while (Mute(true)) co_await NextFrame();
    PlayStopSounds(false);
}

void GameAmbientAudioPoint::OnGizmos(bool selected) {
    if (!selected && !*AllGizmos) return;
    if (CurrZoneType == ZoneType::Box)
        DebugDraw::Box({}, BoxRect, GizmosColor, Object().WorldMatrix());
    else
        DebugDraw::Sphere(Object().Position(), SwitchingDistance, GizmosColor);
}

}  // namespace Veltrane
