/*
 * Fills an array of input slots once a frame from named axes and buttons, and lets readers fetch a
 * slot by its type. GameUpdate runs the cycle: it saves what the last frame said, clears the
 * slots, has the current preset write them again, and drops saved copies that the new frame
 * replaces. Reads inside a physics step go to a saved copy first, and a count of steps, shared by
 * the frame update and the step hook, decides how long a copy lives.
 */
#include "game/hero/input/game_input_control.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_time.h"
#include "game/camerakit/collision/cam_collision.h"
#include "game/camerakit/helpers/platform.h"
#include "game/camerakit/input/input_presets.h"
#include "game/camerakit/input/mobile_managers.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/input/game_controls.h"

namespace Veltrane {
namespace {

using Slot = GameInputTypeCore;

RunStatic<Ref<GameInputControl>> instance;

// The groups are ranges of enum values, so the order of GameInputTypeCore matters: CameraMove runs
// from Pan to Aim, Character from Fire to InputLast. Skill_1 lies past InputLast and is reached
// through All alone; None matches no slot.
bool InGroup(Slot slot, GameInputGroupCore group) {
    switch (group) {
        case GameInputGroupCore::CameraMove: return slot <= Slot::Aim;
        case GameInputGroupCore::Character: return slot >= Slot::Fire && slot <= Slot::InputLast;
        default: return group == GameInputGroupCore::All;
    }
}

Vec2 Axes(std::string_view x, std::string_view y) { return {GameControls2::GetAxis(x), GameControls2::GetAxis(y)}; }

/// Whether a slot says something: it holds a value and, for a button, the button is down.
bool Says(const GameInputTest& slot) {
    const bool* button = std::get_if<bool>(&slot.Value);
    return slot.Valid && (!button || *button);
}

}  // namespace

void GameHeroInputCore::SetInput(GameInputSlots& inputs, GameInputTypeCore type, GameInputValue value) {
    GameInputTest& slot = inputs.at(static_cast<size_t>(type));
    // A disabled slot keeps its old value and Valid flag.
    if (!slot.Enabled) return;
    slot.Value = value;
    slot.Valid = true;
}

Vec2 GameHeroInputCore::FilterPad(Vec2 axes) {
    padFilter.AddSampleOver(axes, Clock::RealDelta());
    return padFilter.GetValue();
}

std::optional<Vec3> GameHeroInputCore::FindWaypointPosition(Vec2 screenPosition) {
    const Ray ray = CamManager::Instance()->SceneCamera->ScreenRay(screenPosition);
    // Hits of other collision classes are passed over, and the result rests on the order in which
    // CastRayAll gives its hits.
    for (const CastHit& hit : Physics::CastRayAll(ray.origin, ray.direction))
        if (GameCamCollision::Instance()->GetCollisionClass(*hit.collider) == CollisionClass::Collision)
            return hit.point;
    return std::nullopt;
}

void ThirdPersonInput::UpdateInput(GameInputSlots& inputs) {
    const auto copyButton = [&](Slot slot, std::string_view name) {
        SetInput(inputs, slot, GameControls2::GetButton(name));
    };
    const Vec2 rotate = Axes(HorizontalRName, VerticalRName);
    // The mouse axes count only while the stick axes are near zero and the cursor is locked.
    const bool byMouse = rotate.LengthSquared() < kTiny && GameCursorLockingCore::IsLocked();
    SetInput(inputs, Slot::Rotate, byMouse ? Axes(MouseXName, MouseYName) : rotate);
    copyButton(Slot::Reset, ResetName);
    SetInput(inputs, Slot::Move, FilterPad(Axes(HorizontalName, VerticalName)));

    constexpr std::pair<Slot, std::string_view> kButtons[] = {
        {Slot::Aim, AimName},      {Slot::Fire, FireName},       {Slot::Crouch, CrouchName},
        {Slot::Walk, WalkName},    {Slot::Jump, JumpName},       {Slot::Sprint, SprintName},
        {Slot::MeleeArm, JabName}, {Slot::MeleeFoot, CrossName}, {Slot::ShootRope, ShootRopeName},
        {Slot::Fly, FlyName},      {Slot::Action, ActionName},   {Slot::Skill_1, "Skill_1"},
    };
    // Pan, Zoom, Die, WaypointPos and InputLast are not written by this preset, so after a reset
    // they read as the caller's default.
    for (const auto& [slot, name] : kButtons) copyButton(slot, name);
}

Ref<GameInputControl> GameInputControl::Instance() {
    if (!*instance) *instance = GameCamInstance::CreateInstance<GameInputControl>("CameraInput");
    return *instance;
}

void GameInputControl::OnCreate() {
    *instance = this;
    // EnableInputGroup picks slots by their Type, so the types must be set before it is called
    // below.
    for (size_t i = 0; i < inputs.size(); ++i) inputs[i].Type = static_cast<Slot>(i);
    GameInputs = Object().GetAll<GameHeroInputCore>();
    SetInputPreset(InputPreset);
    EnableInputGroup(GameInputGroupCore::All, true);
}

void GameInputControl::OnStart() {
    if (!startsMobile) return;
    MobileInput = true;
    const Ref<GameMobileManagers> touchControls = GameMobileManagers::Instance();
    touchControls->Object().SetActive(true);
    touchControls->SetEnabled(true);
}

void GameInputControl::SetInputPreset(GameInputPreset preset) {
    const auto found =
        std::ranges::find_if(GameInputs, [&](const auto& input) { return input->PresetType() == preset; });
    if (found == GameInputs.end()) return;
    currInput = *found;
    InputPreset = preset;
}

void GameInputControl::EnableInputGroup(GameInputGroupCore group, bool status) {
    for (GameInputTest& slot : inputs)
        if (InGroup(slot.Type, group)) slot.Enabled = status;
}

GameInputTest& GameInputControl::GetInput(GameInputTypeCore type) {
    const size_t index = static_cast<size_t>(type);
    if (Clock::InStep() && unseen.at(index)) return *unseen[index];
    return inputs.at(index);
}

void GameInputControl::ResetInputArray() {
    for (GameInputTest& slot : inputs) slot.Valid = false;
}

void GameInputControl::GameUpdate() {
    *GameInputWrapperCore::Mobile = MobileInput;
    IsValid = true;
    // Must come before the reset, which clears the Valid flags that tell what the last frame said.
    KeepUnseenPresses();
    if (currInput->ResetInputArray()) ResetInputArray();
    if (currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    currInput->UpdateInput(inputs);
    // A slot that speaks again needs no kept copy. An axis counts even at zero, but a button only
    // when down, so a released button leaves its kept press in place.
    for (size_t index = 0; index < inputs.size(); ++index)
        if (Says(inputs[index])) unseen[index].reset();
}

// The slots are filled once a frame and read in the physics steps, and at a high frame rate a frame often has no
// step: a press as long as a frame would be gone before any step saw it. What a frame with game time said is kept for
// the next step; a paused frame keeps nothing.
void GameInputControl::KeepUnseenPresses() {
    const bool keep = std::exchange(stepsSinceUpdate, 0) == 0 && Clock::Delta() > 0;
    // A slot that is silent now keeps its earlier copy: a press in frame 1 outlasts frames 2 and 3
    // if no step runs between them.
    for (size_t index = 0; index < inputs.size(); ++index) {
        if (!keep)
            unseen[index].reset();
        else if (Says(inputs[index]))
            unseen[index] = inputs[index];
    }
}

// Before any reader's step: a kept press is for the first step after its frame only.
void GameInputControl::OnPhysicsStep() {
    // The count is 0 at the first step after an update, which leaves the copies to be read; a
    // second step before the next update clears them.
    if (stepsSinceUpdate++ > 0) unseen.fill(std::nullopt);
}

}  // namespace Veltrane
