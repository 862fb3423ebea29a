/*
 * Plays a cutscene as a list of frames, each starting its steps together. A step that finishes
 * cleans up and reports to the control, which decides whether the frame is over, ends the steps
 * still playing and starts the next frame or runs the callback. An overrun or the hero's death
 * stops everything and runs the forced callback instead. Steps borrow the hero, the camera or the
 * panel's image, and give them back in CleanUp.
 */
#include "game/quests/cutscenes/cutscene.h"

#include "engine/anim/anim_player.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "game/camerakit/modes/mode.h"
#include "game/core/pooling/object_pool.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/ui/hud/panel_switcher.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

Ref<Player> TheHero() { return CharacterInteractionController::Instance()->Player(); }

void EndPlayingSteps(const GameCutsceneControl::Frame& frame) {
    // Passing false keeps the ended step from reporting to CheckFrame, which would try to stop the
    // frame a second time.
    for (const Ref<GameCutscene>& step : frame.Scenes)
        if (step->IsPlaying) step->EndScene(false);
}

}  // namespace

// The order matters: the step must count as ended when CheckFrame looks, and must have given back
// what it borrowed before CheckFrame starts the next frame.
void GameCutscene::EndScene(bool isCheck) {
    IsPlaying = false;
    CleanUp();
    if (isCheck) mainManager->CheckFrame(*this);
}

void GameCutsceneControl::Init(Action cb, Action forcedCallback) {
    GameCutscenePopup::Instance()->Open();
    sceneIndex = 0;
    callback = std::move(cb);
    fCallback = std::move(forcedCallback);
    init = true;
    // Comes after the callbacks and `init` are set, because steps that end at once can take the
    // cutscene to its end within this call.
    StartMove();
    TheHero()->DiedEvent.Add(this, &GameCutsceneControl::StopAllFrame);
}

void GameCutsceneControl::StartMove() {
    const Frame& frame = Scenes.at(sceneIndex);
    // Remembered because a step that ends the frame starts the next one from within this loop,
    // which must then leave the old frame's remaining steps alone.
    const int index = sceneIndex;
    timer = frame.Time;
    for (const Ref<GameCutscene>& step : frame.Scenes) {
        if (!init || sceneIndex != index) return;  // A step has ended the frame as it started.
        step->Init(this);
        step->StartScene();
    }
}

void GameCutsceneControl::OnFrame() {
    if (!init) return;
    timer -= Clock::Delta();
    if (timer <= 0) StopAllFrame();
}

void GameCutsceneControl::CheckFrame(const GameCutscene& step) {
    if (step.IsMainAction && Scenes.at(sceneIndex).EndMainAction) StopFrame();
    // This may be the next frame by now, which ends too if it has nothing to play.
    if (std::ranges::none_of(Scenes.at(sceneIndex).Scenes,
                             [](const Ref<GameCutscene>& other) { return other->IsPlaying; }))
        StopFrame();
}

void GameCutsceneControl::StopFrame() {
    // Done before the index moves on, while it still names the frame being ended.
    EndPlayingSteps(Scenes.at(sceneIndex));
    if (sceneIndex + 1 == Count(Scenes)) return StopScene();
    ++sceneIndex;
    StartMove();
}

void GameCutsceneControl::StopScene() {
    // CheckFrame can come here twice for the last frame: once for its main step and again because
    // nothing plays any more. This keeps the callback from running twice.
    if (!init) return;
    GameCutscenePopup::Instance()->Close();
    callback();
    init = false;
}

void GameCutsceneControl::StopAllFrame() {
    // Cleared before the steps end, because the camera step's CleanUp reads it to learn that no
    // further frame will take over the camera.
    if (std::exchange(init, false)) GameCutscenePopup::Instance()->Close();
    fCallback();
    for (const Frame& frame : Scenes) EndPlayingSteps(frame);
}

void CutscenePlayerMoveToPoint::StartScene() {
    GameCutscene::StartScene();
    velocityFilter = {kFilterSamples, 1};
    player = TheHero();
    Restart(walk, Walk());
}

Routine CutscenePlayerMoveToPoint::Walk() {
    // The hero can't be walked while he is in a vehicle or changing seats. The frame's time runs
    // on during this wait.
    while (CharacterInteractionController::Instance()->inVehicle || PlayerManager::Instance()->IsGettingInOrOut())
        co_await Wait(kCheckSeconds);
    // From here on CleanUp has something to give back. A step ended during the wait above leaves
    // the player and agent as they were.
    hasControl = true;
    player->SetEnabled(false);
    player->agent->SetEnabled(true);
    while (IsPlaying && Distance(player->Object().Position(), EndPosition->Position()) > DistanceToPoint) {
        // Set anew on each round, so a destination that moves is followed.
        if (player->agent->Enabled()) player->agent->SetDestination(EndPosition->Position());
        co_await Wait(kCheckSeconds);
    }
    // Stops this very routine by way of CleanUp, so it has to stay the last statement.
    EndScene(true);
}

void CutscenePlayerMoveToPoint::OnFrame() {
    if (!IsPlaying || !hasControl) return;
    // Filters the direction to the path's next corner, so that the animation turns gradually
    // there.
    velocityFilter.AddSampleOver((player->agent->SteeringTarget() - player->Object().Position()).Normalized().XZ(),
                                 Clock::Delta());
    // A mix of differing directions is shorter than 1, so it is normalised again to keep the pace
    // at MoveSpeed.
    const Vec2 way = velocityFilter.GetValue().Normalized();
    player->AnimationController->Move(
        {.camMove = Vec3{way.x, 0, way.y} * MoveSpeed, .lookPos = EndPosition->Position() + kUp}, true);
}

void CutscenePlayerMoveToPoint::CleanUp() {
    walk.Stop();
    if (!std::exchange(hasControl, false)) return;
    // The agent goes off before the player comes on, so that the two never steer the hero
    // together.
    player->agent->SetEnabled(false);
    player->SetEnabled(true);
}

void GameModeAnimatePopup::StartScene() {
    img = GameCutscenePopup::Instance()->CutsceneAnimator->Get<UiImage>();
    img->color = CurrentColor = StartColor;
    timer = 0;
    GameCutscene::StartScene();
}

void GameModeAnimatePopup::OnFrame() {
    if (!IsPlaying) return;
    if (timer > TimeOut) return EndScene(true);
    timer += Clock::Delta();
    // Each frame covers a share of what is left, and the share grows with the timer. With frames
    // of 0.02 s and a Speed of 1 it is 0.02 after one second and 0.04 after two.
    img->color = CurrentColor = Lerp(CurrentColor, EndColor, Clock::Delta() * timer * Speed);
}

void GameModeAnimatePopup::CleanUp() { img->color = Colors::kClear; }

bool CustscenCameraControl::NextFrameHasCamera() const {
    const int next = mainManager->CurrentIndex() + 1;
    return next < Count(mainManager->Scenes) &&
           std::ranges::any_of(
               mainManager->Scenes[next].Scenes,
               [](const Ref<GameCutscene>& step) { return static_cast<bool>(step.As<CustscenCameraControl>()); });
}

void CustscenCameraControl::StartScene() {
    GameCutscene::StartScene();
    Target = TheHero()->Object();
    cameraMode = GamePoolControl::Instance()->GetFromPool(CameraMode);
    CamManager::Instance()->SetMode(cameraMode->Get<GameCamModeCore2>(), false);
    CamManager::Instance()->SetCameraTarget(Target);
    // Without a camera step in the next frame, this one has to bring back the starting mode when
    // it ends.
    isChangeMode = !NextFrameHasCamera();
    // Places the camera at once rather than leaving it where the new mode puts it until the next
    // late update.
    OnLateFrame();
}

/// Overrules the rig, which has placed the camera by now.
void CustscenCameraControl::OnLateFrame() {
    if (!IsPlaying) return;
    SceneObject& camera = CamManager::Instance()->SceneCamera->Object();
    camera.SetPosition(CameraPosition->Position());
    camera.FacePoint(Target->Position() + kUp);
}

void CustscenCameraControl::CleanUp() {
    const Ref<CamManager> cameras = CamManager::Instance();
    // The pool may hand the same instance to the next frame's step, which must find no mode set.
    cameras->SetMode(isChangeMode || !mainManager->Inited() ? cameras->ActivateModeOnStart : nullptr, false);
    GamePoolControl::Instance()->ReturnToPool(std::exchange(cameraMode, nullptr));
}

void GameCutscenePopup::Open() const { MenuManager->OpenPanel(CutsceneAnimator); }
void GameCutscenePopup::Close() const { MenuManager->OpenPanel(mainAnimator); }

}  // namespace Veltrane
