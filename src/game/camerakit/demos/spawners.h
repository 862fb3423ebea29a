#pragma once

#include "game/camerakit/demos/feedback.h"
#include "game/hero/fwd.h"

namespace Veltrane::inline Hero {
inline namespace Test10 {

/// Shows how many worms and zombies have been killed.
class GameZombieTest : public LastCreated<GameZombieTest> {
public:
    TexturePtr HUD;
    Vec2 Position, Size;  ///< Fractions of the screen.
    float Size2 = 0;      ///< The height of the text, as a fraction of the screen's.
    Ref<UiText> Text;     ///< The one on its object when not set.
    int zombies = 0, worms = 0;

    void ZombieKilled() { ++zombies; }
    void WormKilled() { ++worms; }

private:
    void OnGui() override;
};

/// Its operations without arguments also answer messages of their names.
class GameZombieSpawnerTest : public LastCreated<GameZombieSpawnerTest> {
public:
    Ref<SceneObject> ZombiePrefab, WormPrefab;

    void SpawnZombieAt(Vec3 position) { ZombiePrefab->Clone(position, {}); }
    void SpawnWormAt(Vec3 position) { WormPrefab->Clone(position, {}); }
    void SpawnZombie() { SpawnZombieAt(Object().Position()); }
    void SpawnWorm() { SpawnWormAt(Object().Position()); }
    /// Ten of each.
    void SpawnHell();
    void SpawnHellOnce();

private:
    void OnMessage(const Message& message) override;

    bool spawnHell = false;
};

}  // namespace Test10

inline namespace GameExamp {

/// An example of giving the camera a new character, and of taking it away.
class GameSpawnAndDespawn : public Component {
public:
    Ref<SceneObject> CharacterTemplate, CharacterCurrent;

    void Spawn();
    /// The next `Spawn` is where the character stood. Does nothing without one.
    void Despawn();

private:
    void OnStart() override;

    Ref<CamManager> cameraManager;
    Vec3 position;
};

}  // namespace GameExamp
}  // namespace Veltrane::inline Hero
