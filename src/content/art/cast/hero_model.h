#pragma once

#include "content/art/cast/skeleton.h"

#include <array>
#include <string_view>

namespace Content {

/// The hero's skinned views, each a child of that name, in the order of the store's body slots. "ExternalBody" is his
/// winch pack and scarf, "ExternalFoots" his greaves.
inline constexpr std::array<std::string_view, 11> kHeroSlots = {
    "Head", "Face", "Body", "Arms", "Forearms", "Hands", "Thighs", "Shins", "Foots", "ExternalBody", "ExternalFoots"};

/// Empty objects on his bones, in the order of the store's accessory slots. The accessories of models.h fit them as
/// they are.
inline constexpr std::array<std::string_view, 11> kHeroAnchors = {
    "HatPlaceholder",           "GlassPlaceholder",      "MaskPlaceholder",        "LeftBraceletPlaceholder",
    "RightBraceletPlaceholder", "LeftHucklePlaceholder", "RightHucklePlaceholder", "LeftPalmPlaceholder",
    "RightPalmPlaceholder",     "LeftToePlaceholder",    "RightToePlaceholder"};

/// The first is what he starts in.
inline constexpr std::string_view kHeroOutfits[] = {"Brasslune", "Midnight", "Ember",   "Glacier",
                                                    "Viper",     "Regal",    "Sunburst"};

/// Adds the skeleton, the views and the anchors to `model`. His scarf trails by itself: he needs no cloth.
void AddHero(SceneObject& model, std::string_view outfit = kHeroOutfits[0]);

/// The one material that dresses any slot in that outfit.
MaterialPtr OutfitMaterial(std::string_view outfit);

/// The slots from `firstSlot` to `lastSlot` of kHeroSlots in an outfit's colours, at rest and bound to the skeleton.
Shape HeroShape(std::string_view outfit = kHeroOutfits[0], int firstSlot = 0, int lastSlot = 10);
SpritePtr OutfitIcon(std::string_view outfit, int firstSlot = 0, int lastSlot = 10);

}  // namespace Content
