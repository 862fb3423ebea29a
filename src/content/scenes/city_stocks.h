#pragma once

#include <map>
#include <span>

#include "content/content.h"

namespace Content {

/// The most of each kind that the city as built is likely to have out of the pools at once, by what has placed it: a
/// vehicle for each parking place of its model that can be active at once; of every vehicle, lane driver, autopilot,
/// seat and driver that traffic draws at random, the likely most among the traffic's cap; each look's person for the
/// crowd's places of that look that open around one camera (the bystanders among them within their cap), and the
/// likely most among the pedestrians' cap and the traffic's; and for each of those people, each of its brains and the
/// kit of weapons that a fight gives it, all of them taken at once. Stocked to these, a pool of those kinds seldom
/// empties; when play goes beyond one, the refill makes up a few more.
std::map<Ref<SceneObject>, int> CityMostOutAtOnce();

/// Less often than this, play has more of a kind out than its likely most.
constexpr double kUnlikely = 1e-3;

/// The fewest of `draws`, each bringing a kind out with the chance `share`, that more of them do so only unlikely.
int LikelyMost(int draws, double share);

/// At least the most of `points` that lie within `reach` of any one place, measured along the ground, and at most a
/// little more: the count around the corners of a fine grid, each within half the grid's diagonal more.
int MostWithinReach(std::span<const Vec3> points, float reach);

}  // namespace Content
