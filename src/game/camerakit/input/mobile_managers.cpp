/*
 * Owns the set of touch controls and answers queries about them by input key. Once a frame it
 * scans the fingers into one shared touch processor, then updates the controls, which read their
 * touches from it. A query finds a control by key, casts it to the kind it needs and reads the
 * state left by the latest update. Controls added at run time are handed the same processor, and
 * removing them goes by screen side.
 */
#include "game/camerakit/input/mobile_managers.h"

#include "game/hero/camera/cam_manager.h"

namespace Veltrane::inline Hero::inline Input20::Mobile {
namespace {
RunStatic<Ref<GameMobileManagers>> instance;
}

Ref<GameMobileManagers> GameMobileManagers::Instance() {
    // `Init` is what fills `instance`, so it must have run before the return. `OnCreate` calls it
    // as well, and a repeated call does nothing.
    if (!*instance) GameCamInstance::CreateInstance<GameMobileManagers>("MobileControls")->Init();
    return *instance;
}

void GameMobileManagers::Init() {
    constexpr int kTrackedFingers = 2;
    // A second manager also stops here, so it gets no processor and its `OnFrame` ends at the null
    // check.
    if (*instance) return;
    *instance = this;
    // Pinch and twist need two fingers, and `GamePan` reads `Touch(0)` and `Touch(1)` by number,
    // so fewer than two will not do.
    touchProcessor = std::make_shared<GameTouchProcessorCore>(kTrackedFingers);
    for (const auto& control : GetControls()) control->Init(touchProcessor);
}

void GameMobileManagers::OnFrame() {
    Init();
    if (!touchProcessor) return;
    // The controls judge touches by status and position, so the scan has to be done before the
    // first of them updates.
    touchProcessor->ScanInput();
    for (const auto& control : GetControls()) control->GameUpdate();
}

void GameMobileManagers::OnGui() {
    for (const auto& control : GetControls()) control->Draw();
}

std::vector<Ref<GameBaseManagerCore>> GameMobileManagers::GetControls() const {
    std::vector<Ref<GameBaseManagerCore>> controls = Object().GetAll<GameBaseManagerCore>();
    // The sort is stable, so controls of equal priority keep the order in which the object lists
    // them: priorities 2, 0, 2 come out as the 0, then the two 2s unchanged.
    std::ranges::stable_sort(controls, {}, [](const auto& control) { return control->Priority; });
    return controls;
}

Ref<GameBaseManagerCore> GameMobileManagers::TryGetControl(std::string_view key) const {
    // When two controls share a key, the one with the lower `Priority` answers. If that one is of
    // the wrong kind for the query, the search does not go on to the other.
    for (const auto& control : GetControls())
        if (control->InputKey0 == key || control->InputKey1 == key) return control;
    return {};
}

bool GameMobileManagers::GetButton(std::string_view key) const {
    const Ref<Button> button = TryGetControl(key).As<Button>();
    return button && button->IsPressed();
}

bool GameMobileManagers::GetButtonDown(std::string_view buttonName) const {
    const Ref<Button> button = TryGetControl(buttonName).As<Button>();
    return button && button->State == Button::ButtonState::Begin;
}

bool GameMobileManagers::GetButtonUp(std::string_view buttonName) const {
    const Ref<Button> button = TryGetControl(buttonName).As<Button>();
    return button && button->State == Button::ButtonState::End;
}

float GameMobileManagers::GetAxis(std::string_view key) const {
    const Ref<GameBaseManagerCore> control = TryGetControl(key);
    if (!control) return 0;
    // The first key stands for x and the second for y: a stick made with "Horizontal" and
    // "Vertical" gives its y for "Vertical".
    return control->InputKey0 == key ? control->GetInputAxis().x : control->GetInputAxis().y;
}

float GameMobileManagers::GetZoom(std::string_view key) const {
    const Ref<GameZoomCore> zoom = TryGetControl(key).As<GameZoomCore>();
    return !isPanning && zoom && zoom->Active ? zoom->ZoomDelta : 0;
}

float GameMobileManagers::GetRotation(std::string_view key) const {
    const Ref<GameRotateCore> twist = TryGetControl(key).As<GameRotateCore>();
    return !isPanning && twist && twist->Active ? twist->RotateAngle : 0;
}

Vec2 GameMobileManagers::GetPan(std::string_view key) {
    const Ref<GamePan> pan = TryGetControl(key).As<GamePan>();
    // The flag is renewed only here, and `GetZoom` and `GetRotation` go by it, so read the pan
    // before them in a frame. A key without a pan control clears it and lets them answer.
    isPanning = pan && pan->Active && pan->Operations >= GamePan::kOperationsToPan;
    return isPanning ? pan->PanPosition : Vec2{};
}

Button& GameMobileManagers::CreateButton(std::string btnName) { return AddControl<Button>(std::move(btnName)); }
GameZoomCore& GameMobileManagers::CreateZoom(std::string btnName) {
    return AddControl<GameZoomCore>(std::move(btnName));
}
GameRotateCore& GameMobileManagers::CreateRotation(std::string btnName) {
    return AddControl<GameRotateCore>(std::move(btnName));
}
GamePan& GameMobileManagers::CreatePan(std::string btnName) { return AddControl<GamePan>(std::move(btnName)); }

Ref<GameBaseManagerCore> GameMobileManagers::DeserializeMasterControl(GameControlTypeCore type) {
    if (type == GameControlTypeCore::Stick) return AddControl<GameStickCore>();
    if (type == GameControlTypeCore::CameraPanel) return AddControl<GameCamPopup>();
    return {};
}

Ref<GameBaseManagerCore> GameMobileManagers::CreateControl(GameControlTypeCore type) {
    switch (type) {
        case GameControlTypeCore::Button: return CreateButton("");
        case GameControlTypeCore::Zoom: return CreateZoom("");
        case GameControlTypeCore::Rotate: return CreateRotation("");
        case GameControlTypeCore::Pan: return CreatePan("");
        default: return DeserializeMasterControl(type);
    }
}

Ref<GameBaseManagerCore> GameMobileManagers::CreateMasterControl(std::string axis0, std::string axis1,
                                                                 GameControlTypeCore type, GameControlSideCore side) {
    // Must come before the new control gets its side, or it would be removed too. It runs even
    // when the type turns out not to fit, which leaves the side empty. With `Arbitrary` it takes
    // buttons and gesture areas as well, since their `Init` sets that side.
    RemoveMasterControl(side);
    Ref<GameBaseManagerCore> control = DeserializeMasterControl(type);
    if (!control) return {};
    control->Side = side;
    control->InputKey0 = std::move(axis0);
    control->InputKey1 = std::move(axis1);
    return control;
}

void GameMobileManagers::RemoveMasterControl(GameControlSideCore side) const {
    for (const auto& control : GetControls())
        if (control->Side == side) RemoveControl(*control);
}

// Copies the placement only; keys, side and priority stay the target's own.
void GameMobileManagers::DuplicateBasicValues(GameBaseManagerCore& target, const GameBaseManagerCore& source) {
    target.Position = source.Position;
    target.Size = source.Size;
}

void GameMobileManagers::DuplicateButtonValues(Button& target, const Button& source) {
    DuplicateBasicValues(target, source);
    target.PreserveTextureRatio = source.PreserveTextureRatio;
    target.Toggle = source.Toggle;
    target.TextureDefault = source.TextureDefault;
    target.TexturePressed = source.TexturePressed;
}

}  // namespace Veltrane::inline Hero::inline Input20::Mobile
