/*
 * Works out where the lanes run from the baked points and their links, and finds the point nearest
 * to a position. Each end of a lane is shaped by the number of links at its point: two bend it
 * onto the bisector, three or more pull it back, and a single one leaves it square. Points are
 * told apart by address, so the ones passed in must be the map's own and not copies.
 */
#include "game/vehicles/traffic/road_map.h"

namespace Veltrane::inline GameTraffic {

void GameRoadMap1::UpdateLineCount() {
    for (GameRoadMapPoint1& point : m_Details) point.LineCount = 1;
}

LaneSegment GameRoadMap1::Lane(const GameRoadMapPoint1& from, const GameRoadMapPoint1& to, int lane, float laneWidth,
                               float crossingShift) const {
    // The middle of the lane: with a width of 4 and a spacer of 1, lane 2 runs 1 + 6 = 7 from the
    // centre line.
    const float spacer = CalculateSpacerLineWidth(from, to), middle = laneWidth * (static_cast<float>(lane) - 0.5f);
    // From a point's end of the link: back along it, and to the left as seen when arriving there.
    const auto endAt = [&](const GameRoadMapPoint1& point, const GameRoadMapPoint1& opposite, float side) {
        const Vec3 arriving = (point.Point - opposite.Point).Normalized();
        const float pullBack = point.links.size() >= 3 ? crossingShift * static_cast<float>(point.LineCount) : 0;
        float jointFactor = 1;
        const Vec3 left = LineNormal(point, opposite, jointFactor);
        return point.Point - arriving * pullBack + left * (side * (spacer + middle * jointFactor));
    };
    // Arriving at `from` means facing against the traffic, so left there is the right of travel;
    // at `to` the sign turns round.
    return {endAt(from, to, 1), endAt(to, from, -1)};
}

Vec3 GameRoadMap1::LineNormal(const GameRoadMapPoint1& point, const GameRoadMapPoint1& opposite,
                              float& jointFactor) const {
    const Vec3 arriving = (point.Point - opposite.Point).Normalized();
    if (point.links.size() != 2) return Cross(arriving, kUp);
    const bool firstLeadsBack = &Item(point.links[0].index) == &opposite;
    const Vec3 leaving = (Item(point.links[firstLeadsBack ? 1 : 0].index).Point - point.Point).Normalized();
    // A straight road gives distance 0 and so factor 1; a right-angled turn gives about 1.41,
    // which reaches the corner of the lane.
    jointFactor = std::max(1.f, Distance(arriving, leaving));
    // Seen from the other road both directions swap and turn round, so the normal flips. Lane
    // flips the side as well, and the two stretches meet.
    return Cross((arriving + leaving).Normalized(), kUp);
}

float GameRoadMap1::CalculateSpacerLineWidth(const GameRoadMapPoint1& a, const GameRoadMapPoint1& b) const {
    const auto spacerOf = [this](const GameRoadMapPoint1& from, const GameRoadMapPoint1& to) -> std::optional<float> {
        for (const GameRoadMapLink1& link : from.links)
            if (&Item(link.index) == &to) return link.SpacerLineWidth;
        return {};
    };
    const std::optional<float> there = spacerOf(a, b), back = spacerOf(b, a);
    // Spacers of 2 and 4 give 3; a link that runs one way gives its own, and no link gives 0.
    return there && back ? (*there + *back) / 2 : there.value_or(back.value_or(0));
}

GameRoadMapPoint1* GameRoadMap1::Nearest(Vec3 position) {
    const auto away = [&](const GameRoadMapPoint1& point) { return (point.Point - position).LengthSquared(); };
    return m_Details.empty() ? nullptr : &*std::ranges::min_element(m_Details, {}, away);
}

}  // namespace Veltrane::inline GameTraffic
