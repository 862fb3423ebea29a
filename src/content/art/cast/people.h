#pragma once

#include "content/art/cast/skeleton.h"

#include <span>
#include <string_view>

namespace Content {

/// Everybody but the hero, by the name of their look.
namespace Looks {
inline constexpr std::string_view kCivilians[] = {"Clerk",  "Jogger",  "Tourist", "Student", "Docker", "Grandad",
                                                  "Banker", "Florist", "Skater",  "Nurse",   "Cabbie", "Artist"};
inline constexpr std::string_view kPolice[] = {"Constable", "Sergeant", "RiotOfficer"};
inline constexpr std::string_view kMilitary[] = {"Soldier", "Commando"};
inline constexpr std::string_view kGang[] = {"Punk", "Bruiser"};
inline constexpr std::string_view kRednecks[] = {"Rancher", "Trapper"};
inline constexpr std::string_view kMafia[] = {"Mobster", "Enforcer"};
inline constexpr std::string_view kYakuza[] = {"Blade", "Lotus"};
inline constexpr std::string_view kMafiaBoss = "Don";
/// Machines are modelled at human size like everybody else: scale the object (about 1.8) to make them tower.
inline constexpr std::string_view kRobots[] = {"Robot", "ScrapRobot"};
inline constexpr std::string_view kHeroRobot = "HeroRobot";
/// One who smashes, one who fires rockets, one who casts rings. Good at a scale of 1.6.
inline constexpr std::string_view kBosses[] = {"Anvil", "Admiral", "Eclipse"};
inline constexpr std::string_view kSanta = "Santa", kZombie = "Zombie", kBurnt = "Burnt", kDummy = "Dummy";
}  // namespace Looks

std::vector<std::string_view> AllLooks();

/// Adds the skeleton to `model`, and a child "Body" that draws the look in one call. Fails for an unknown look.
SkinnedView& AddPerson(SceneObject& model, std::string_view look);

/// The look at rest, bound to the skeleton.
Shape PersonShape(std::string_view look);

/// Head and shoulders, for lists. "Hero" works too.
SpritePtr Portrait(std::string_view look);
/// The head, nearer, for a dialogue: a picture for each of PortraitMouths(), drawn anew, for the caller to keep.
std::vector<SpritePtr> SpeakingPortraits(std::string_view look);

}  // namespace Content
