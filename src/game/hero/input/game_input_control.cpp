#include "game/hero/input/game_input_control.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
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

bool InGroup(Slot slot, GameInputGroupCore group) {
    switch (group) {
        case GameInputGroupCore::CameraMove: return slot <= Slot::Aim;
        case GameInputGroupCore::Character: return slot >= Slot::Fire && slot <= Slot::InputLast;
        default: return group == GameInputGroupCore::All;
    }
}

Vec2 Axes(std::string_view x, std::string_view y) { return {GameControls2::GetAxis(x), GameControls2::GetAxis(y)}; }

}  // namespace

void GameHeroInputCore::SetInput(GameInputSlots& inputs, GameInputTypeCore type, GameInputValue value) {
    GameInputTest& slot = inputs.at(static_cast<size_t>(type));
    if (!slot.Enabled) return;
    slot.Value = value;
    slot.Valid = true;
}

std::optional<Vec3> GameHeroInputCore::FindWaypointPosition(Vec2 screenPosition) {
    const Ray ray = CamManager::Instance()->SceneCamera->ScreenRay(screenPosition);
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
    const bool byMouse = rotate.LengthSquared() < kTiny && GameCursorLockingCore::IsLocked();
    SetInput(inputs, Slot::Rotate, byMouse ? Axes(MouseXName, MouseYName) : rotate);
    copyButton(Slot::Reset, ResetName);
    padFilter.AddSample(Axes(HorizontalName, VerticalName));
    SetInput(inputs, Slot::Move, padFilter.GetValue());

    constexpr std::pair<Slot, std::string_view> kButtons[] = {
        {Slot::Aim, AimName},      {Slot::Fire, FireName},       {Slot::Crouch, CrouchName},
        {Slot::Walk, WalkName},    {Slot::Jump, JumpName},       {Slot::Sprint, SprintName},
        {Slot::MeleeArm, JabName}, {Slot::MeleeFoot, CrossName}, {Slot::ShootRope, ShootRopeName},
        {Slot::Fly, FlyName},      {Slot::Action, ActionName},   {Slot::Skill_1, "Skill_1"},
    };
    for (const auto& [slot, name] : kButtons) copyButton(slot, name);
}

Ref<GameInputControl> GameInputControl::Instance() {
    if (!*instance) *instance = GameCamInstance::CreateInstance<GameInputControl>("CameraInput");
    return *instance;
}

void GameInputControl::OnCreate() {
    *instance = this;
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

void GameInputControl::ResetInputArray() {
    for (GameInputTest& slot : inputs) slot.Valid = false;
}

void GameInputControl::GameUpdate() {
    *GameInputWrapperCore::Mobile = MobileInput;
    IsValid = true;
    if (currInput->ResetInputArray()) ResetInputArray();
    if (currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    currInput->UpdateInput(inputs);
}

}  // namespace Veltrane
