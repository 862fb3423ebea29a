/*
 * Holds the rules of the save sections: how days are counted, how counts are spent and which
 * fields are stored. The day section's OnLoad has to run before the game section's, because it
 * sets DataManager's isNextDay, which then renews the free spin. Changes that are announced
 * through Server are stored first, so a listener finds the new value in place.
 */
#include "game/core/save/save_sections.h"

#include "engine/storage/archive.h"
#include "game/core/save/data_manager.h"
#include "game/core/wiring/event_hub.h"
#include "game/live/dots.h"

namespace Veltrane {
namespace {

constexpr uint64_t kLocalBit = uint64_t{1} << 63, kTickBits = (uint64_t{1} << 62) - 1;

// Only a count of zero or less refuses: 2 less 5 gives -3 and true, and the next call gives false.
template <class Changed>
bool Spend(int& count, int number) {
    if (count <= 0) return false;
    count -= number;
    Server::Get<Changed>().Dispatch(count);
    return true;
}

}  // namespace

// The top bit makes each stamp negative, so none can equal the 0 that stands for no date. Ticks of
// 5 become 0x8000000000000005, and ToLocal masks them back to 5. Bit 62 is dropped both ways.
int64_t DateStamp::Of(Moment local) {
    return static_cast<int64_t>(kLocalBit | (static_cast<uint64_t>(Calendar::ToUniversal(local).ticks) & kTickBits));
}

Moment DateStamp::ToLocal(int64_t stamp) {
    return Calendar::ToLocal({static_cast<int64_t>(static_cast<uint64_t>(stamp) & kTickBits)});
}

// Needs DataManager to be registered already. The OnLoad that follows finds the current date here
// and so leaves the day count as given.
DayPrefs::DayPrefs(int64_t firstTimeOpenApp, int day) : firstTimeOpenApp(firstTimeOpenApp), day(day) {
    DataManager::Instance()->isNextDay = true;
}

void DayPrefs::OnLoad() {
    const Moment now = DataManager::GetTimeNow();
    if (firstTimeOpenApp == 0) firstTimeOpenApp = DateStamp::Of(now);
    // Comparing midnights counts dates, not hours: from 23:50 to 00:10 is a new day. A gap of
    // three days still adds one, and a clock set back adds none.
    if (now.Midnight() <= DateStamp::ToLocal(firstTimeOpenApp).Midnight()) return;
    DataManager::Instance()->isNextDay = true;
    ++day;
    firstTimeOpenApp = DateStamp::Of(now);
}

void DayPrefs::Fields(Archive& field) {
    field("firstTimeOpenApp", firstTimeOpenApp);
    field("day", day);
    field("dayToString", dayToString);
    field("firstOpenApp", firstOpenApp);
}

void GameInfoPrefs::OnLoad() {
    if (DataManager::Instance()->isNextDay) isFreeSpin = true;
    // Restores the pair that SetFirstTimeUseSkill sets together: once the skill has been used, its
    // tutorial counts as done.
    if (!firstTimeUseFlySkill) tutorialFlyComplete = true;
}

void GameInfoPrefs::Fields(Archive& field) {
    field("isRemoveAds", isRemoveAds);
    field("isRemoveAllAds", isRemoveAllAds);
    field("isFreeSpin", isFreeSpin);
    field("isTutorialGetOutDriveComplete", isTutorialGetOutDriveComplete);
    field("isStartTutorialGetOutDrive", isStartTutorialGetOutDrive);
    field("firstTimeUseFlySkill", firstTimeUseFlySkill);
    field("tutorialFlyComplete", tutorialFlyComplete);
    field("isBuyPack1", isBuyPack1);
    field("isBuyPack2", isBuyPack2);
    field("isBuyPack3", isBuyPack3);
    field("numberSkill_1_FireBall", numberSkill_1_FireBall);
    field("numberSkill_2_Lightning", numberSkill_2_Lightning);
    field("numberBulletTank", numberBulletTank);
    field("numberBulletHelicopter", numberBulletHelicopter);
    field("freeGetInTank", freeGetInTank);
    field("freeGetInHelicopter", freeGetInHelicopter);
    field("firstTrialWeaponComplete", firstTrialWeaponComplete);
    field("qualityType", qualityType);
}

void GameInfoPrefs::SetFreeSpin() {
    isFreeSpin = false;
    Server::Get<OnShowDotNotifi>().Dispatch(DotKeys::spin);
}

void GameInfoPrefs::SetFirstTimeUseSkill() {
    firstTimeUseFlySkill = false;
    tutorialFlyComplete = true;
}

bool GameInfoPrefs::SubBulletTank(int number) { return Spend<OnBulletTankChanged>(numberBulletTank, number); }

bool GameInfoPrefs::SubBulletHelicopter(int number) {
    return Spend<OnBulletHelicopterChanged>(numberBulletHelicopter, number);
}

int& GameInfoPrefs::Charges(SkillType skillType) {
    return skillType == SkillType::Skill_1_FireBall ? numberSkill_1_FireBall : numberSkill_2_Lightning;
}

void GameInfoPrefs::UpdateSkillNumber(SkillType skillType, int number) {
    ResetSkillNumber(skillType, Charges(skillType) - number);
}

void GameInfoPrefs::ResetSkillNumber(SkillType skillType, int number) {
    Charges(skillType) = number;
    Server::Get<SkillEvent>().Dispatch(skillType, number);
}

// Even a lookup adds a record, at 0, for a new id. The reference points into the vector, so adding
// another id may invalidate it.
int& GameInfoPrefs::VideosWatched(int itemID) {
    const auto record = std::ranges::find(lstItemVideoWatchedPrefs, itemID, &ItemVideoWatchedPrefs::id);
    return (record != lstItemVideoWatchedPrefs.end() ? *record : lstItemVideoWatchedPrefs.emplace_back(itemID, 0))
        .number;
}

// The type is stored in either case; force only turns the result true.
bool GameInfoPrefs::ChangeQuality(QualityType type, bool force) {
    return std::exchange(qualityType, type) != type || force;
}

void GameInfoUpdatePrefs_1::Fields(Archive& field) {
    field("firstTrialWeaponComplete", firstTrialWeaponComplete);
    field("isTutorialSelectWeaponComplete", isTutorialSelectWeaponComplete);
}

void GameSkinPrefs::Fields(Archive& field) { field("currentSkinID", currentSkinID); }

void GameSkinPrefs::SetSkinID(int id) {
    if (std::exchange(currentSkinID, id) != id) Server::Get<OnSkinChanged>().Dispatch(id);
}

}  // namespace Veltrane
