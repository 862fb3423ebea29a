/*
 * Follows the camera over a square grid and tells listeners which sectors to switch on or off.
 * `OnCreate` works out the first set without notice. From then on the physics step drives a slow
 * timer, whose `UpdateSectors` measures the speed, sets the next period from it and calls `MoveTo`
 * when the centre changes or the set is empty. `MoveTo` compares the wanted set with
 * `activeSectors`, so that listeners hear of the differences alone.
 */
#include "game/core/world/sector_grid.h"

#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"

namespace Veltrane {
namespace {

using Sectors = GameSectorControl::Sectors;

constexpr int kReach = 2;  ///< Active cells on each side of the camera's.
/// How much of the direction of travel must lie along an axis for the grid to look ahead along it.
constexpr float kLookAheadShare = 0.3f;

RunStatic<Ref<GameSectorControl>> instance;

Sectors Except(Sectors sectors, const Sectors& unwanted) {
    std::erase_if(sectors, [&](int sector) { return Has(unwanted, sector); });
    return sectors;
}

// Gives -1, 0 or 1. A heading of (0.95, 0.31) steps along both axes, one of (0.98, 0.2) along x
// alone.
int StepAlong(float share) { return (share > kLookAheadShare) - (share < -kLookAheadShare); }

}  // namespace

Ref<GameSectorControl> GameSectorControl::Instance() {
    if (!*instance) Fail("SectorManager is not initialized");
    return *instance;
}

void GameSectorControl::OnCreate() {
    // A second grid switches itself off and leaves the first one in charge.
    if (*instance) return SetEnabled(false);
    *instance = this;
    viewerSector = GetSector(DynamicWorldCenter());
    activeSectors = GetAroundSectors(viewerSector);
    if (!IsDebug) return;
    AddOnActivateListener([self = Self(this)](const Sectors& sectors) { self->debugActiveSectors = sectors; });
    AddOnDeactivateListener([self = Self(this)](const Sectors& sectors) { self->debugDeactiveSectors = sectors; });
}

void GameSectorControl::OnPhysicsStep() { sectorUpdateProc.ProceedOnFixedUpdate(); }

Vec3 GameSectorControl::DynamicWorldCenter() {
    if (!dynamicWorldCenter) {
        // The camera may not have woken yet.
        for (const Ref<Camera>& camera : Scenes::FindAll<Camera>())
            if (camera->isMain && !dynamicWorldCenter) dynamicWorldCenter = camera->Object();
        // A newly found centre must not have its speed measured from the position of an earlier
        // one.
        centerCaptured = false;
    }
    // The first reading also becomes the old position; otherwise the first update would take the
    // distance from the origin for speed.
    if (!std::exchange(centerCaptured, true)) dynamicWorldCenterOld = dynamicWorldCenter->Position();
    return dynamicWorldCenter->Position();
}

Vec3 GameSectorControl::HalfDiagonal() const {
    const float half = static_cast<float>(SectorLineCount) * SectorSize / 2;
    return {half, 0, half};
}

int GameSectorControl::GetSector(Vec3 position) const {
    const Vec3 start = StartPoint(), end = EndPoint();
    // Height is ignored. The test is phrased as a negation so that a NaN coordinate fails it too
    // and never reaches the casts below.
    if (!(position.x >= start.x && position.x <= end.x && position.z >= start.z && position.z <= end.z)) return -1;
    // With the default 10 cells of 100 around the origin, the grid starts at -500. A point at x =
    // -250, z = 120 gives cells 2.5 and 6.2, hence sector 2 + 6 * 10 = 62. A point exactly on the
    // far edge gives cell 10, which `SectorByCoords` turns into -1.
    const Vec3 cell = (position - start) / SectorSize;
    return SectorByCoords(static_cast<int>(cell.x), static_cast<int>(cell.z));
}

int GameSectorControl::SectorByCoords(int x, int z) const {
    const bool inside = x >= 0 && x < SectorLineCount && z >= 0 && z < SectorLineCount;
    return inside ? x + z * SectorLineCount : -1;
}

bool GameSectorControl::IsInActiveSector(Vec3 position) const {
    const int sector = GetSector(position);
    // The camera's sector is tested by itself because a refresh leaves `activeSectors` empty until
    // the next update.
    return sector == viewerSector || Has(activeSectors, sector);
}

Sectors GameSectorControl::GetAllActiveSectors() const {
    Sectors list;
    GetAllActiveSectorsNonAlloc(list);
    return list;
}

void GameSectorControl::GetAllActiveSectorsNonAlloc(Sectors& list) const {
    list.insert(list.end(), activeSectors.begin(), activeSectors.end());
    list.push_back(viewerSector);
}

Sectors GameSectorControl::GetAroundSectors(int centre) const {
    // A centre outside the grid has no neighbourhood, so a camera that leaves the grid ends up
    // with every sector off.
    if (centre < 0 || centre >= SectorLineCount * SectorLineCount) return {};
    const auto [x, z] = GetSectorCoords(centre);
    Sectors around;
    // Cells beyond the edge are dropped: sector 0 in a corner keeps 3 x 3 = 9 of the 25.
    for (int row = z - kReach; row <= z + kReach; ++row) {
        for (int column = x - kReach; column <= x + kReach; ++column) {
            const int sector = SectorByCoords(column, row);
            if (sector >= 0 && sector != centre) around.push_back(sector);
        }
    }
    around.push_back(centre);
    return around;
}

Vec3 GameSectorControl::GetSectorCenter(int sector) const {
    const auto [x, z] = GetSectorCoords(sector);
    return StartPoint() + Vec3{static_cast<float>(x) + 0.5f, 0, static_cast<float>(z) + 0.5f} * SectorSize;
}

float GameSectorControl::DistanceInSectors(int s1, int s2) const {
    const Coords a = GetSectorCoords(s1), b = GetSectorCoords(s2);
    // Measured between cells in a straight line, so diagonal neighbours are about 1.41 apart.
    return Vec2{static_cast<float>(b.x - a.x), static_cast<float>(b.z - a.z)}.Length();
}

void GameSectorControl::UpdateSectors() {
    const Vec3 position = DynamicWorldCenter();
    dynamicCenterVelocity = (position - dynamicWorldCenterOld).Flat() / sectorUpdateProc.DeltaTime();
    if (dynamicCenterVelocity.Length() < VelocityEpsilon) dynamicCenterVelocity = {};
    // With the defaults, a centre at rest is checked every 2 s, and one at 20 m/s every 2 / (20 *
    // 0.2 + 1) = 0.4 s.
    sectorUpdateProc.SetUpdateTime(SectorUpdateTime /
                                   (dynamicCenterVelocity.Length() * SectorUpdateTimeSpeedFactor + 1));

    const int centre = GetSector(position);
    // The empty set is what brings the neighbourhood back after a refresh, when the camera may not
    // have changed sector.
    if (activeSectors.empty() || centre != viewerSector) MoveTo(centre);
    if (std::exchange(refreshSectors, false)) {
        deactivateSectors(activeSectors);
        activeSectors.clear();
    }
    dynamicWorldCenterOld = position;
}

// Asked for only on a move, so gaining speed inside one cell adds nothing until the next cell is
// entered.
Sectors GameSectorControl::WantedSectors(int centre) const {
    Sectors wanted = GetAroundSectors(centre);
    if (!IsExtraSectors()) return wanted;
    const Vec3 heading = dynamicCenterVelocity.Normalized();
    const auto [x, z] = GetSectorCoords(centre);
    const int ahead = SectorByCoords(x + StepAlong(heading.x), z + StepAlong(heading.z));
    // The block one step ahead overlaps the present one. Away from the edges it adds 5 sectors
    // along an axis or 9 on a diagonal; if the step leaves the grid, it adds none.
    for (const int sector : Except(GetAroundSectors(ahead), wanted)) wanted.push_back(sector);
    return wanted;
}

void GameSectorControl::MoveTo(int centre) {
    Sectors wanted = WantedSectors(centre);
    // During a refresh nothing is switched on, since `UpdateSectors` switches the whole set off
    // right afterwards. Listeners run before the members change, so a listener that queries the
    // grid still sees the old set.
    if (!refreshSectors) activateSectors(Except(wanted, activeSectors));
    deactivateSectors(Except(activeSectors, wanted));
    activeSectors = std::move(wanted);
    viewerSector = centre;
}

void GameSectorControl::OnGizmos(bool) {
    if (!IsDebug) return;
    // The boxes shrink by kind, so that the outlines of one sector do not cover each other.
    const auto outline = [this](int sector, float share, Color color) {
        DebugDraw::Box(GetSectorCenter(sector), Vec3{share, 0, share} * SectorSize, color);
    };
    for (int sector = 0; sector < SectorLineCount * SectorLineCount; ++sector) outline(sector, 1, Colors::kGrey);
    for (const int sector : activeSectors) outline(sector, 0.9f, Colors::kYellow);
    for (const int sector : debugActiveSectors) outline(sector, 0.8f, Colors::kGreen);
    for (const int sector : debugDeactiveSectors) outline(sector, 0.8f, Colors::kRed);
}

}  // namespace Veltrane
