/*
 * Runs an `AnimGraph` for one object. Each `Advance` moves the clocks of all layers, delivers the
 * notices that gave rise to, takes due transitions, delivers their notices, then moves the root
 * and, when a pose is due, the bones. Events and behaviour calls are queued as notices, so game
 * code never runs while the layers are being walked. Game code steers it through parameters, which
 * transitions read, or through `Play`.
 */
#include "engine/anim/anim_player.h"

#include <algorithm>

#include "engine/anim/baked_clip.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void AnimPlayer::SetGraph(Ref<AnimGraph> newGraph) {
    // Setting the same graph again keeps the state and the parameters. A new one clears both
    // through `Restart`, so set parameters after the graph.
    if (graph == newGraph) return;
    graph = std::move(newGraph);
    Restart();
}

void AnimPlayer::OverrideClip(std::string_view slot, Ref<Clip> clip) {
    // The old entry goes first, so a slot has at most one override; a null clip just lifts it.
    std::erase_if(overrides, [&](const auto& entry) { return entry.first == slot; });
    if (clip) overrides.emplace_back(slot, std::move(clip));
}

void AnimPlayer::AdoptSkeleton(Ref<SceneObject> model) { skeletonRoot = std::move(model); }

void AnimPlayer::Rebind() {
    Restart();
    // Without an adopted model the bones are sought below the player's own object.
    run.skeleton.Bind(skeletonRoot ? skeletonRoot : Ref(Object()));
}

void AnimPlayer::Set(AnimKey key, float value) {
    // Keys are numbered across the whole process, so the table grows to the highest index written
    // here, with zeros in the gaps.
    if (key.Index() >= parameters.size()) parameters.resize(key.Index() + 1);
    parameters[key.Index()] = value;
}

void AnimPlayer::SetDamped(AnimKey key, float target, float dampSeconds, float deltaSeconds) {
    // With 0.1 s of damping and a step of 0.1 s the share is one half: from 0 towards 1 the value
    // goes to 0.5, then 0.75. A long step comes closer but cannot overshoot, and no damping means
    // the target at once.
    const float share = dampSeconds > 0 ? deltaSeconds / (dampSeconds + deltaSeconds) : 1;
    const float value = Mix(Number(key), target, share);
    // Snapping ends the endless approach, so a condition that tests for equality can come true.
    Set(key, std::abs(target - value) < kNoLength ? target : value);
}

AnimStatus AnimPlayer::State(int layer) const {
    const auto index = static_cast<std::size_t>(layer);
    // A negative layer turns into a huge index and gets the empty status too.
    if (!graph || index >= graph->layers.size() || graph->layers[index].states.empty()) return {};
    if (index < run.layers.size()) {
        // The last entry is the newest state, reported from the start of its fade.
        const Playing& current = run.layers[index].playing.back();
        return {current.state->name, current.progress, current.length, layer};
    }
    // Before the first step, answers with the state the layer will start in, without starting it.
    Playing first{&graph->layers[index].states.front()};
    return {first.state->name, 0, WeighParts(first), layer};
}

bool AnimPlayer::IsFading(int layer) const {
    const auto index = static_cast<std::size_t>(layer);
    return index < run.layers.size() && run.layers[index].playing.size() > 1;
}

bool AnimPlayer::Play(AnimKey state, float progress, float fadeSeconds) {
    if (!graph) return false;
    if (run.layers.empty()) Begin();
    for (std::size_t layer = 0; layer < run.layers.size(); ++layer) {
        const AnimState* found = graph->layers[layer].Find(state);
        if (!found) continue;
        // Only a request: `AdvanceLayer` enters the state on the next step, and a second call for
        // the same layer before that replaces it. The first layer that has the state takes it.
        run.layers[layer].asked = {found, progress, fadeSeconds};
        return true;
    }
    return false;
}

void AnimPlayer::OnDisable() {
    Animated::OnDisable();
    // Switching off just the component keeps its place in the graph; an inactive object starts
    // afresh and binds anew.
    if (Object().Active()) return;
    Restart();
    run.skeleton.Forget();
}

void AnimPlayer::Restart() {
    run.layers.clear();
    run.behaviours.clear();
    // Makes the last pose count as infinitely old, so the next one is due at once.
    run.sincePosed = kInfinity;
    notices.clear();
    parameters.clear();
    if (!graph) return;
    for (const auto& [key, value] : graph->defaults) Set(key, value);
}

void AnimPlayer::Begin() {
    // Checked for all layers before any starts, since `front` on an empty list is undefined.
    for (const AnimLayer& layer : graph->layers)
        if (layer.states.empty()) Fail(Format("The animation graph \"{}\" has an empty layer", graph->AssetName()));
    run.layers.resize(graph->layers.size());
    for (std::size_t layer = 0; layer < run.layers.size(); ++layer)
        Enter(int(layer), {&graph->layers[layer].states.front()});
}

void AnimPlayer::Advance(float seconds) {
    if (!graph) return;
    if (run.layers.empty()) Begin();

    // Game code that a notice runs may restart, swap or switch off this player.
    const bool wasLive = IsLive();
    // A player that was not live to begin with may still be advanced, so for it only a restart
    // counts as stopping.
    const auto stopped = [&] { return run.layers.empty() || (wasLive && !IsLive()); };

    Travel travel;
    for (int layer = 0; layer < int(run.layers.size()); ++layer) AdvanceLayer(layer, seconds * speed, travel);
    SendNotices();
    if (stopped()) return;
    // After the first notices, so that parameters set by events and updates count in this same
    // step. The second round then delivers the exits and entries.
    TakeTransitions();
    SendNotices();
    if (stopped()) return;
    MoveRoot(travel, seconds);
    if (stopped() || !PoseDue(seconds)) return;
    PoseBones();
    SolveIk();
    posed();
}

void AnimPlayer::AdvanceLayer(int layer, float seconds, Travel& travel) {
    LayerRun& layerRun = run.layers[layer];
    // Entered before the clocks move, so the new state already plays this step; the exchange
    // clears the request.
    if (layerRun.asked.state) Enter(layer, std::exchange(layerRun.asked, {}));

    std::vector<Playing>& playing = layerRun.playing;
    if (playing.size() > 1) {
        const float before = playing.back().weight;
        const float now = Saturate(before + std::abs(seconds) / layerRun.fadeSeconds);
        // Keeps the weights adding up to 1. If the newest goes from 0.25 to 0.5, the others shrink
        // by 0.5 / 0.75, from 0.75 to 0.5 in all. `before` is below 1 here because a finished fade
        // drops the older states, and the fade time is above 0 because `Enter` clears the list
        // otherwise.
        for (Playing& fading : playing) fading.weight *= (1 - now) / (1 - before);
        playing.back().weight = now;
    }
    // Only the first layer adds to the root's travel.
    for (Playing& state : playing) AdvanceState(state, seconds, layer == 0 ? &travel : nullptr);
    if (playing.back().weight >= 1) playing.erase(playing.begin(), playing.end() - 1);
    NoteBehaviours(Notice::Kind::Update, layer);
}

void AnimPlayer::NoteEvents(const std::vector<ClipEvent>& events, float length, bool loops, const Playing& playing,
                            float from, float cycleSeconds) {
    if (events.empty()) return;
    ForEventsPassed(events, length, loops, playing.Phase(from), playing.Phase(playing.progress), playing.fresh,
                    [&](const ClipEvent& event, float passedBy) {
                        // `passedBy` is in cycles: 0.1 of a 2 s cycle makes the event 0.2 s late.
                        notices.push_back({Notice::Kind::Event, nullptr, {}, event, passedBy * cycleSeconds});
                    });
}

void AnimPlayer::NoteBehaviours(Notice::Kind kind, int layer) {
    const AnimState* state = run.layers[layer].playing.back().state;
    if (!state->behaviours.empty()) notices.push_back({kind, state, State(layer), {}});
}

void AnimPlayer::SendNotices() {
    // By index and by copy: a listener that restarts the player empties the list.
    for (std::size_t i = 0; i < notices.size(); ++i) {
        const Notice notice = notices[i];
        Guarded(this, [&] {
            if (notice.kind == Notice::Kind::Event) return SendClipEvent(Object(), notice.event, notice.lateSeconds);
            for (const AnimBehaviourMaker& maker : notice.state->behaviours) {
                // The shared pointer keeps the behaviour alive through its own call, even if it
                // restarts the player and so empties `run.behaviours`.
                const std::shared_ptr<AnimBehaviour> behaviour = BehaviourOf(maker);
                if (notice.kind == Notice::Kind::Enter) behaviour->OnEnter(*this, notice.info);
                if (notice.kind == Notice::Kind::Update) behaviour->OnUpdate(*this, notice.info);
                if (notice.kind == Notice::Kind::Exit) behaviour->OnExit(*this, notice.info);
            }
        });
    }
    notices.clear();
}

std::shared_ptr<AnimBehaviour> AnimPlayer::BehaviourOf(const AnimBehaviourMaker& maker) {
    // Found by the maker's pointer, so states given the same maker share one copy. It is made at
    // its first notice and lasts until a restart.
    const auto found = std::ranges::find(run.behaviours, maker, &BehaviourRun::maker);
    if (found != run.behaviours.end()) return found->copy;
    run.behaviours.push_back({maker, (*maker)()});
    return run.behaviours.back().copy;
}

bool AnimPlayer::Allows(const AnimTransition& transition, const Playing& current) const {
    return current.progress >= transition.minProgress &&
           std::ranges::all_of(transition.conditions, [&](const AnimCondition& condition) {
               const float value = Number(condition.parameter);
               switch (condition.test) {
                   case AnimCondition::Test::Equal: return value == condition.value;
                   case AnimCondition::Test::Above: return value > condition.value;
                   case AnimCondition::Test::Below: return value < condition.value;
                   // Serves both `Different` and `Trigger`; `When::Fired` compares with 0, so any
                   // other value counts as set. A transition without conditions waits for its
                   // progress alone.
                   default: return value != condition.value;
               }
           });
}

const AnimTransition* AnimPlayer::DueTransition(int layer) const {
    const Playing& current = run.layers[layer].playing.back();
    if (current.state->interruptible)
        for (const AnimTransition& transition : graph->layers[layer].anyState) {
            if (!Allows(transition, current)) continue;
            // Without this a condition that stays on would enter the same state again on every
            // step.
            if (transition.restarts || transition.target != current.state->name) return &transition;
        }
    for (const AnimTransition& transition : current.state->transitions)
        if (Allows(transition, current)) return &transition;
    return nullptr;
}

void AnimPlayer::TakeTransitions() {
    std::vector<const AnimTransition*> taken;
    for (int layer = 0; layer < int(run.layers.size()); ++layer) {
        const AnimTransition* transition = DueTransition(layer);
        if (!transition) continue;
        const AnimState* target = graph->layers[layer].Find(transition->target);
        // A wrong target shows up only when its transition is taken; `MissingStates` finds it
        // beforehand.
        if (!target) Fail(Format("There is no animation state \"{}\"", transition->target.Name()));
        Enter(layer, {target, 0, transition->fadeSeconds});
        taken.push_back(transition);
    }
    // Only now, so that one trigger can move several layers.
    for (const AnimTransition* transition : taken)
        for (const AnimCondition& condition : transition->conditions)
            if (condition.test == AnimCondition::Test::Trigger) Cancel(condition.parameter);
}

void AnimPlayer::Enter(int layer, const Jump& jump) {
    LayerRun& layerRun = run.layers[layer];
    std::vector<Playing>& playing = layerRun.playing;
    // Noted while the old state is still last in the list, so the notice carries its name and
    // final progress.
    if (!playing.empty()) NoteBehaviours(Notice::Kind::Exit, layer);

    if (jump.fadeSeconds <= 0) playing.clear();
    if (playing.size() == kMostFading) {
        // Makes room by giving the oldest state's weight to the next: 0.2 and 0.3 become 0.5, and
        // the sum is unchanged.
        playing[1].weight += playing[0].weight;
        playing.erase(playing.begin());
    }
    // With nothing to fade from, the state starts at full weight; otherwise at 0, and
    // `AdvanceLayer` raises it.
    Playing entered{jump.state, jump.progress, playing.empty() ? 1.f : 0.f};
    entered.length = WeighParts(entered);
    entered.backward = SpeedOf(*jump.state) < 0;
    playing.push_back(entered);
    layerRun.fadeSeconds = jump.fadeSeconds;
    NoteBehaviours(Notice::Kind::Enter, layer);
}

}  // namespace Engine
