/*
 * Works out from the game clock where a light is in its cycle when it is enabled, then steps it on
 * from physics steps by its own timer. The phases run forward and then backward, with `redPhase`
 * holding the direction. The generator swaps placeholders for cloned lights; its container must be
 * prepared before any light is spawned into it.
 */
#include "game/vehicles/traffic/traffic_light.h"

#include "engine/physics/collider.h"
#include "engine/render/debug_draw.h"
#include "game/core/keys.h"

namespace Veltrane::inline GameTraffic {
namespace {

// An inactive object hides its whole subtree from the search, while a match is still searched for
// further matches below it.
void CollectNamed(SceneObject& object, std::string_view name, std::vector<Ref<SceneObject>>& found) {
    if (!object.ActiveSelf()) return;
    if (object.Name() == name) found.emplace_back(object);
    for (SceneObject* child : object.Children()) CollectNamed(*child, name, found);
}

}  // namespace

// With red 10, yellow 2 and green 10 the times become 5, 2 and 5, and `cycleTime` is 12. Red
// closes one way and opens the next, so it still shows for 10 seconds in a row.
void GameTrafficLight::OnCreate() {
    LightAndObjects.at(0).ActiveTime /= 2;
    LightAndObjects.back().ActiveTime /= 2;
    for (const LightObjects& phase : LightAndObjects) {
        cycleTime += phase.ActiveTime;
        for (const Ref<SceneObject>& object : phase.Objects) object->SetActive(false);
    }
}

void GameTrafficLight::OnEnable() {
    const float now = Clock::Now();
    const Signal signal = CalculateCurrentColor(std::fmod(now, cycleTime), FloorInt(now / cycleTime) % 2 == 0);
    redPhase = signal.redPhase;
    ActivateLight(signal.color);
    // Must follow `ActivateLight`, which has just set the full length of the phase; only the rest
    // of it is left.
    currentSignalLength = signal.remaining;
}

GameTrafficLight::Signal GameTrafficLight::CalculateCurrentColor(float phaseTime, bool evenHalfCycle) const {
    // `remaining` starts at minus the elapsed time and grows by each phase until it is positive.
    // With times 5, 2, 5 and 6 seconds elapsed it goes from -6 to -1 to 1: yellow, with one second
    // left. A phase that ends exactly now counts as over.
    Signal signal{TrafficLightColor::None, -phaseTime, RedFirst == evenHalfCycle};
    const int count = Count(LightAndObjects);
    for (int i = 0; i < count && signal.remaining <= 0; ++i) {
        const LightObjects& phase = LightAndObjects[signal.redPhase ? i : count - 1 - i];
        signal.color = phase.TrafficLight;
        signal.remaining += phase.ActiveTime;
    }
    return signal;
}

void GameTrafficLight::OnPhysicsStep() {
    if (Clock::Now() >= lastSignalChangeTime + currentSignalLength) NextSignal();
}

void GameTrafficLight::NextSignal() {
    // From green on the way up the next index is 3, out of range. The light then stays as it is,
    // turns round and runs the end phase's halved time again.
    if (const int next = CalculateNextLightIndex(); next >= 0 && next < Count(LightAndObjects))
        return ActivateLight(static_cast<TrafficLightColor>(next));
    redPhase = !redPhase;
    lastSignalChangeTime = Clock::Now();
    const LightObjects* phase = PhaseOf(currentTrafficLight);
    currentSignalLength = phase ? phase->ActiveTime : 0;
}

void GameTrafficLight::ActivateLight(TrafficLightColor color) {
    // The old phase goes off before the new one comes on, so an object listed in both ends up on.
    if (currentTrafficLight != TrafficLightColor::None) SetLightObjectsStatus(currentTrafficLight, false);
    currentSignalLength = SetLightObjectsStatus(color, true);
    currentTrafficLight = color;
    lastSignalChangeTime = Clock::Now();
}

float GameTrafficLight::SetLightObjectsStatus(TrafficLightColor color, bool on) const {
    const LightObjects* phase = PhaseOf(color);
    // A length of 0 makes the light move on at the next physics step.
    if (!phase) return 0;
    for (const Ref<SceneObject>& object : phase->Objects) object->SetActive(on);
    return phase->ActiveTime;
}

const GameTrafficLight::LightObjects* GameTrafficLight::PhaseOf(TrafficLightColor color) const {
    const auto phase = std::ranges::find(LightAndObjects, color, &LightObjects::TrafficLight);
    return phase != LightAndObjects.end() ? &*phase : nullptr;
}

void GameTrafficLight::OnGizmos(bool) {
    // Indexed by the enum's values, so the order must match; `None` is -1 and has to be turned
    // away first.
    constexpr Color colorsByType[] = {Colors::kRed, Colors::kYellow, Colors::kGreen};
    if (!*IsDebug || currentTrafficLight == TrafficLightColor::None) return;
    for (const Ref<BoxCollider>& box : Object().GetAllBelow<BoxCollider>(Search::All)) {
        if (box->Layer() != GameLayers::kTrafficPseudoObstacles) continue;
        DebugDraw::Box(box->Center(), box->Size(), colorsByType[static_cast<int>(currentTrafficLight)],
                       box->Object().WorldMatrix());
    }
}

void GameTrafficLightsGenerator::GenerateTrafficLightsPacks() {
    if (!VehicleNodesContainer) Fail("Vehicle nodes container not found!");
    InitTrafficLightsContainer();
}

void GameTrafficLightsGenerator::InitTrafficLightsContainer() {
    trafficLightsContainer = Scenes::Find(TrafficLightsGameObjectName);
    if (trafficLightsContainer)
        trafficLightsContainer->DestroyChildren();
    else
        trafficLightsContainer = SceneObject::Create(TrafficLightsGameObjectName);
}

void GameTrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    InitTrafficLightsContainer();
    SpawnTrafficLightsWorkpieces();
}

void GameTrafficLightsGenerator::SpawnTrafficLightsWorkpieces() const {
    std::vector<Ref<SceneObject>> placeholders;
    // The search ends before the first clone is made, since the clones contain a child of the same
    // name.
    for (SceneObject* root : Object().HomeScene().Roots()) CollectNamed(*root, WorkpieceName, placeholders);

    // The copies wake only once they know which way they run.
    const bool shown = trafficLightsContainer->ActiveSelf();
    trafficLightsContainer->SetActive(false);
    bool redFirst = true;
    for (const Ref<SceneObject>& placeholder : placeholders) {
        SceneObject& light = ConfigurateWorkpiecePrefab->Clone(trafficLightsContainer);
        light.GetBelow<GameTrafficLight>()->RedFirst = redFirst = !redFirst;
        // Places the light so that its named child lands exactly on the placeholder. Without
        // rotation, a child 2 above its light and a placeholder at height 5 put the light at 3.
        const Pose pose = placeholder->WorldPose() * light.At(WorkpieceName).WorldPose().Inverse() * light.WorldPose();
        light.SetPose(pose.position, pose.rotation);
        placeholder->SetActive(false);
    }
    trafficLightsContainer->SetActive(shown);
}

void GameTrafficLightsGenerator::ClearTrafficLightsLinks() {
    for (const Ref<GameTrafficLight>& light : Scenes::FindAll<GameTrafficLight>(Search::All)) {
        for (GameTrafficLight::LightObjects& phase : light->LightAndObjects)
            std::erase_if(phase.Objects, [](const Ref<SceneObject>& object) { return !object; });
    }
}

}  // namespace Veltrane::inline GameTraffic
