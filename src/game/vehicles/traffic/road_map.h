#pragma once

#include "game/core/wiring/list_asset.h"
#include "game/vehicles/fwd.h"

namespace Veltrane::inline GameTraffic {

constexpr float kNoSpeedLimit = std::numeric_limits<float>::max();

struct GameRoadMapLink1 {
    int index = 0;              ///< Of the point that it leads to.
    float SpacerLineWidth = 0;  ///< From the centre line to the first lane.
};

/// With two links it is a joint of one road; with more, a crossing.
struct GameRoadMapPoint1 {
    Vec3 Point;
    std::vector<GameRoadMapLink1> links;
    int LineCount = 0;                 ///< Lanes each way.
    float SpeedLimit = kNoSpeedLimit;  ///< km/h
};

/// The stretch of one lane between two linked points.
struct LaneSegment {
    Vec3 start, end;
};

/// A baked network of car lanes or sidewalks. It does not change in play, so pointers to its points stay good.
class GameRoadMap1 : public BaseListScriptable<GameRoadMapPoint1> {
public:
    /// Gives every point one lane.
    void UpdateLineCount();

    /// Lanes count from 1, outward from the centre line, and lie to the right. They stop short of a crossing by
    /// `crossingShift` for each of its lanes, and meet on the bisector at a joint.
    LaneSegment Lane(const GameRoadMapPoint1& from, const GameRoadMapPoint1& to, int lane, float laneWidth,
                     float crossingShift) const;
    /// The first of the nearest; null if the map is empty.
    GameRoadMapPoint1* Nearest(Vec3 position);

private:
    Vec3 LineNormal(const GameRoadMapPoint1& point, const GameRoadMapPoint1& opposite, float& jointFactor) const;
    float CalculateSpacerLineWidth(const GameRoadMapPoint1& a, const GameRoadMapPoint1& b) const;
};

}  // namespace Veltrane::inline GameTraffic
