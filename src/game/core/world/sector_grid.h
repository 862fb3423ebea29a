#pragma once

#include "game/core/timing/timers.h"

namespace Veltrane {

/// Divides the city into square sectors around its own position, and keeps those within two cells of the camera active.
/// A sector is column + row * `SectorLineCount`, counted along +x and +z; -1 is outside the grid.
class GameSectorControl : public Component {
public:
    using Sectors = std::vector<int>;
    using SectorStatusChange = Callback<void(const Sectors&)>;

    static constexpr int kOrder = CreationOrder::kSceneServices;
    static constexpr float VelocityEpsilon = 0.1f, ExtraSectorsAtVelocity = 15;  ///< m/s

    float SectorUpdateTime = 2;  ///< The update period at rest; speed shortens it.
    float SectorUpdateTimeSpeedFactor = 0.2f;
    float SectorSize = 100;
    int SectorLineCount = 10;
    bool IsDebug = false;
    Ref<SceneObject> dynamicWorldCenter;  ///< What the grid follows: the main camera, unless set.

    /// Fails when the scene has no grid.
    static Ref<GameSectorControl> Instance();

    int GetSector(Vec3 position) const;
    bool IsInActiveSector(Vec3 position) const;
    /// The active sectors, and then the camera's once more.
    Sectors GetAllActiveSectors() const;
    void GetAllActiveSectorsNonAlloc(Sectors& list) const;
    /// The part of the 5 x 5 block around `centre` that lies in the grid, `centre` last.
    Sectors GetAroundSectors(int centre) const;

    struct Coords {
        int x, z;
    };
    int SectorByCoords(int x, int z) const;
    Coords GetSectorCoords(int sector) const { return {sector % SectorLineCount, sector / SectorLineCount}; }
    Vec3 GetSectorCenter(int sector) const;
    float DistanceInSectors(int s1, int s2) const;
    Vec3 StartPoint() const { return Object().Position() - HalfDiagonal(); }
    Vec3 EndPoint() const { return Object().Position() + HalfDiagonal(); }
    float SectorCount() const { return static_cast<float>(SectorLineCount * SectorLineCount); }

    Vec3 DynamicWorldCenter();
    bool IsExtraSectors() const { return dynamicCenterVelocity.Length() > ExtraSectorsAtVelocity; }
    float DynamicSectorSize() const { return IsExtraSectors() ? 2 * SectorSize : SectorSize; }

    /// Listeners are not told of the first active set: they read it.
    void AddOnActivateListener(SectorStatusChange listener) { activateSectors.Add(std::move(listener)); }
    void AddOnDeactivateListener(SectorStatusChange listener) { deactivateSectors.Add(std::move(listener)); }
    /// Has the next update switch everything off, and the one after it switch the neighbourhood on again.
    void PlayerDieEvent() { refreshSectors = true; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnGizmos(bool selected) override;

    Vec3 HalfDiagonal() const;
    void UpdateSectors();
    Sectors WantedSectors(int centre) const;
    void MoveTo(int centre);

    Event<const Sectors&> activateSectors, deactivateSectors;
    GameSlowUpdateCore sectorUpdateProc{{this, &GameSectorControl::UpdateSectors}, 1};
    int viewerSector = -1;
    Sectors activeSectors, debugActiveSectors, debugDeactiveSectors;
    Vec3 dynamicCenterVelocity, dynamicWorldCenterOld;
    bool centerCaptured = false;
    bool refreshSectors = false;
};

}  // namespace Veltrane
