#pragma once

#include "content/content.h"
#include "engine/render/fwd.h"
#include "game/live/weapons/free_weapon_data.h"

namespace Content {

struct WeaponOffer {
    FreeWeaponData data;
    std::string name;
    SpritePtr icon;
};

/// The showpieces of the offers, and the winter event's quests and rewards.
void DefineOfferData();

/// What the crates and the ad breaks offer.
std::vector<FreeWeaponData> CrateOffers();
/// The weapon of a day of the daily reward, counted from 0, if it has one.
std::optional<WeaponOffer> DailyGift(int day);

/// A template of the model, turned and scaled to fill a reveal popup.
SceneObject& Showpiece(std::string_view model);

inline constexpr const char* kNoelRewards = "DB/NoelEventRewardData";

}  // namespace Content
