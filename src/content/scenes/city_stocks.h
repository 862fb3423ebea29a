#pragma once

#include <map>
#include <span>

#include "content/content.h"

namespace Content {

/// The most of each kind that the city as built can have out of the pools at once, by what has placed it: a vehicle
/// for each parking place of its model, and the traffic's cap of every vehicle, lane driver, autopilot, seat and
/// driver that traffic draws at random; each look's person for the crowd's places of that look that can be open around
/// one camera (the bystanders among them within their cap), the pedestrians' cap where pedestrians are drawn from that
/// look, and the traffic's cap where it drives. Stocked to these, a pool of those kinds never empties, however long
/// play goes on, where a stock sized by the most out so far grows each time play reaches a new high.
std::map<Ref<SceneObject>, int> CityMostOutAtOnce();

/// At least the most of `points` that lie within `reach` of any one place, measured along the ground, and at most a
/// little more: the count around the corners of a fine grid, each within half the grid's diagonal more.
int MostWithinReach(std::span<const Vec3> points, float reach);

}  // namespace Content
