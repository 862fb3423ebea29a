/*
 * Plays one clip at a time on its own object, without a graph. Replay picks a clip by name and
 * rewinds it; each Advance then moves the time, gathers the events passed and poses the bones.
 * Game code is called last, when time and pose are settled. The functions at the end resample
 * clips ahead of their first playback.
 */
#include "engine/anim/clip_player.h"

#include "engine/anim/anim_player.h"
#include "engine/anim/baked_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace Engine {

// A clip that is already current plays on without being rewound.
bool ClipPlayer::Play(std::string_view name) { return IsPlaying(name) || Replay(name); }

bool ClipPlayer::Replay(std::string_view name) {
    for (const Ref<Clip>& clip : clips) {
        if (!clip || clip->AssetName() != name) continue;
        current = clip;
        time = 0;
        fresh = true;
        return true;
    }
    // An unknown name leaves the current clip playing.
    return false;
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return current && current->AssetName() == name; }

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (playOnStart && !clips.empty() && clips.front()) Replay(clips.front()->AssetName());
}

void ClipPlayer::Advance(float seconds) {
    if (!current) return;
    const Clip& clip = *current;
    const bool loops = clip.length > 0 && (repeat == Repeat::Loop || (repeat == Repeat::AsClip && clip.loop));
    const float length = std::max(clip.length, kNoLength), reached = time + seconds * speed;
    const bool ended = reached >= clip.length;

    std::vector<std::pair<ClipEvent, float>> due;
    // `fresh` is used up here, so an event at the very start counts only in the first step after a
    // Replay.
    ForEventsPassed(clip.events, length, loops, time / length, reached / length, std::exchange(fresh, false),
                    [&](const ClipEvent& event, float passedBy) {
                        // At a length of 3 s and speed 2, being 0.1 cycles past an event is 0.15 s
                        // late.
                        due.emplace_back(event, speed != 0 ? passedBy * length / std::abs(speed) : 0);
                    });
    time = loops ? Wrap(reached, length) : std::min(reached, length);
    // Stopping before the listeners run means that a clip they start is not stopped by this step.
    if (ended && !loops) Stop();

    if (!skeleton.IsBoundTo(Object())) skeleton.Bind(Object());
    skeleton.BeginPose();
    skeleton.Mix(clip, time, 1, {});
    skeleton.EndLayer();
    skeleton.Apply();

    for (const auto& [event, lateSeconds] : due) SendClipEvent(Object(), event, lateSeconds);
    // A loop reports completion too, once for each step that reaches its end.
    if (ended) completed(clip.AssetName());
}

namespace {

void Bake(const std::vector<Ref<ClipPlayer>>& clipPlayers, const std::vector<Ref<AnimPlayer>>& graphPlayers) {
    for (const Ref<ClipPlayer>& player : clipPlayers)
        for (const Ref<Clip>& clip : player->clips)
            if (clip) clip->Baked();
    for (const Ref<AnimPlayer>& player : graphPlayers)
        if (const Ref<AnimGraph> graph = player->Graph())
            for (const Ref<Clip>& clip : graph->Clips()) clip->Baked();
}

}  // namespace

void BakeClipsBelow(const SceneObject& root) {
    Bake(root.GetAllBelow<ClipPlayer>(Search::All), root.GetAllBelow<AnimPlayer>(Search::All));
}

void BakeClipsInScenes() { Bake(Scenes::FindAll<ClipPlayer>(Search::All), Scenes::FindAll<AnimPlayer>(Search::All)); }

}  // namespace Engine
