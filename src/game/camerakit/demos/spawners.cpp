/*
 * Small demo pieces: one draws the kill counters, one clones enemies on request, and one swaps the
 * followed character while keeping the camera's target and mode in step with it.
 */
#include "game/camerakit/demos/spawners.h"

#include "engine/ui/graphics.h"
#include "engine/ui/gui.h"
#include "game/camerakit/modes/mode.h"
#include "game/hero/camera/cam_manager.h"

namespace Veltrane {

void GameZombieTest::OnGui() {
    Gui::Picture(Rect::Between(Position * Screen::Size(), (Position + Size) * Screen::Size()), HUD, Gui::Scaling::Fit);
    if (!Text) Text = Get<UiText>();
    // Worked out anew in each call, so the text follows a resized screen: 0.05 of a height of 1080
    // gives 54.
    Text->format.size = std::trunc(Size2 * Screen::Size().y);
    Text->text = Format("{}\n\n{}", worms, zombies);
}

void GameZombieSpawnerTest::SpawnHell() {
    constexpr int kPairs = 10;
    for (int i = 0; i < kPairs; ++i) {
        SpawnZombie();
        SpawnWorm();
    }
}

void GameZombieSpawnerTest::SpawnHellOnce() {
    // The exchange sets the flag and returns its old value, so later calls do nothing.
    if (!std::exchange(spawnHell, true)) SpawnHell();
}

void GameZombieSpawnerTest::OnMessage(const Message& message) {
    if (message.name == "SpawnZombie") SpawnZombie();
    if (message.name == "SpawnWorm") SpawnWorm();
    if (message.name == "SpawnHell") SpawnHell();
    if (message.name == "SpawnHellOnce") SpawnHellOnce();
}

void GameSpawnAndDespawn::OnStart() { cameraManager = CamManager::Instance(); }

void GameSpawnAndDespawn::Spawn() {
    CharacterCurrent = CharacterTemplate->Clone(position, {});
    // The target is set before the mode that is to follow it.
    cameraManager->SetCameraTarget(CharacterCurrent);
    cameraManager->SetMode(cameraManager->ActivateModeOnStart, false);
}

void GameSpawnAndDespawn::Despawn() {
    if (!CharacterCurrent) return;
    // Read before Destroy, while the object still has a position.
    position = CharacterCurrent->Position();
    CharacterCurrent->Destroy();
    cameraManager->SetMode(Ref<GameCamModeCore2>(), false);
}

}  // namespace Veltrane
