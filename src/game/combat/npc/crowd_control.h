#pragma once

#include <unordered_map>

#include "game/combat/fwd.h"
#include "game/core/fwd.h"
#include "game/core/timing/timers.h"

namespace Veltrane {

/// The active sectors reach much further than a person can be seen, and hold more respawn points than the pool has
/// brains. This keeps only the people near the camera alive. Bystanders, who only stand about, are many more and
/// nearer together: of them only the nearest few, so that a busy street costs the pools and the frame no more than a
/// quiet one.
class CrowdControl : public Component {
public:
    struct Place {
        Ref<SceneObject> gate;  ///< The parent of `point`, whose own switch belongs to its sector.
        Ref<GameObjRespawner> point;
        Vec3 position;
        bool walks = false;      ///< Its person takes to the sidewalks instead of standing about.
        bool bystander = false;  ///< Counts against `maxBystanders`.
        bool open = false;
        bool vacated = false;  ///< Open, but left empty until the camera has gone: its street was cleared.
    };

    std::vector<Place> places;
    float appearDistance = 90, vanishDistance = 115;
    float bystanderAppearDistance = 60, bystanderVanishDistance = 75;
    int maxBystanders = 18;

    /// Keeps the bystanders within `radius` of `center` who are not out yet from filling the street that has just been
    /// cleared, until the camera has gone and come back.
    void Vacate(Vec3 center, float radius);

    int OpenCount() const { return openCount; }
    int OpenBystanders() const { return openBystanders; }

private:
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void FollowCamera();
    /// The places that a look round from `eye` can change, in their order: those open or vacated, wherever they are,
    /// and the others near enough to open. A city has thousands, and a street a few dozen.
    const std::vector<int>& PlacesToVisit(Vec3 eye);
    void IndexPlaces();
    void Open(Place& place);
    /// Sends its person away at once, as if he had walked out of sight. False when he cannot go yet.
    bool Dismiss(Place& place);
    /// Whether the place is left for good: it is out of reach and its person has gone.
    bool Close(Place& place, Vec3 eye);
    float VanishDistance(const Place& place) const {
        return place.bystander ? bystanderVanishDistance : vanishDistance;
    }

    GameSlowUpdateCore slowUpdateProc{{this, &CrowdControl::FollowCamera}, 0.1f};
    int openCount = 0, openBystanders = 0;
    std::unordered_map<int64_t, std::vector<int>> placesBySquare;
    size_t indexedPlaces = 0;
    std::vector<int> watched;  ///< Open or vacated.
    std::vector<int> visited;
};

}  // namespace Veltrane
