#pragma once

#include "game/core/fwd.h"

namespace Engine {
class Archive;
}

namespace Veltrane {

/// A section of the save document.
struct BasePrefs {
    virtual ~BasePrefs() = default;
    virtual void OnLoad() = 0;
    virtual void OnSave() {}
};

/// A local time packed into 64 bits: the top bit set, and the same moment's universal ticks below it. 0 is no date.
namespace DateStamp {
int64_t Of(Moment local);
Moment ToLocal(int64_t stamp);
}  // namespace DateStamp

/// Counts the calendar days on which the game has been started.
struct DayPrefs : BasePrefs {
    int64_t firstTimeOpenApp = 0;  ///< The `DateStamp` of the last run that began a new day.
    int day = 0;
    std::string dayToString;
    bool firstOpenApp = true;

    DayPrefs() = default;
    /// For a first run, which counts as a new day.
    DayPrefs(int64_t firstTimeOpenApp, int day);

    void OnLoad() override;
    /// True once.
    bool IsFirstOpenApp() { return std::exchange(firstOpenApp, false); }
    void Fields(Archive& field);
};

/// The presets of the 3D picture's size.
enum class QualityType : int { Medium, Low, High };

enum class SkillType : int { Skill_1_FireBall, Skill_2_Lightning };

struct ItemVideoWatchedPrefs {
    int id = 0;
    int number = 0;
};

struct GameInfoPrefs : BasePrefs {
    bool isRemoveAds = false;
    bool isRemoveAllAds = false;
    bool isFreeSpin = true;
    bool isTutorialGetOutDriveComplete = false;
    bool isStartTutorialGetOutDrive = false;
    bool firstTimeUseFlySkill = true;
    bool tutorialFlyComplete = false;
    bool isBuyPack1 = false, isBuyPack2 = false, isBuyPack3 = false;
    std::vector<ItemVideoWatchedPrefs> lstItemVideoWatchedPrefs;  ///< Not stored: it lasts one run.
    int numberSkill_1_FireBall = 5, numberSkill_2_Lightning = 5;
    int numberBulletTank = 10, numberBulletHelicopter = 10;
    int freeGetInTank = 1, freeGetInHelicopter = 1;
    bool firstTrialWeaponComplete = false;  ///< Reserved; the live flag is in `GameInfoUpdatePrefs_1`.
    QualityType qualityType = QualityType::High;

    void OnLoad() override;
    void Fields(Archive& field);

    void SetRemoveAds() { isRemoveAds = true; }
    void SetRemoveAllAds() { isRemoveAllAds = true; }
    bool IsRemoveAllAds() const { return isRemoveAllAds; }
    /// Uses the free spin up.
    void SetFreeSpin();

    void SetTutorialGetOutDriveStart() { isStartTutorialGetOutDrive = true; }
    void SetTutorialGetOutDriveComplete() { isTutorialGetOutDriveComplete = true; }
    void SetTutorialFlyComplete() { tutorialFlyComplete = true; }
    void SetFirstTimeUseSkill();

    void SetBuyPack1() { isBuyPack1 = true; }
    void SetBuyPack2() { isBuyPack2 = true; }
    void SetBuyPack3() { isBuyPack3 = true; }
    bool IsBoughtAllPack() const { return isBuyPack1 && isBuyPack2 && isBuyPack3; }

    /// False, with no change, when there are none left. Otherwise the count may end below zero.
    bool SubBulletTank(int number);
    bool SubBulletHelicopter(int number);
    void ResetBulletTank(int number) { numberBulletTank = number; }
    void ResetBulletHelicopter(int number) { numberBulletHelicopter = number; }

    /// Subtracts charges, or sets them; either raises `SkillEvent`.
    void UpdateSkillNumber(SkillType skillType, int number);
    void ResetSkillNumber(SkillType skillType, int number);

    void SubFreeGetInTank() { --freeGetInTank; }
    void SubFreeGetInHelicopter() { --freeGetInHelicopter; }

    /// The videos watched towards a store item; the second counts one more first.
    int GeNumberItemVideoWatched(int itemID) { return VideosWatched(itemID); }
    int SeNumberItemVideoWatched(int itemID) { return ++VideosWatched(itemID); }

    /// False when it is the stored type already and not forced.
    bool ChangeQuality(QualityType type, bool force);

private:
    int& Charges(SkillType skillType);
    int& VideosWatched(int itemID);
};

struct GameInfoUpdatePrefs_1 : BasePrefs {
    bool firstTrialWeaponComplete;
    bool isTutorialSelectWeaponComplete = false;

    explicit GameInfoUpdatePrefs_1(bool firstTrialWeaponComplete = false)
        : firstTrialWeaponComplete(firstTrialWeaponComplete) {}

    void OnLoad() override {}
    void Fields(Archive& field);

    void SetTrialWeaponComplete() { firstTrialWeaponComplete = true; }
    void SetTutorialSelectWeaponComplete() { isTutorialSelectWeaponComplete = true; }
};

struct GameSkinPrefs : BasePrefs {
    int currentSkinID;

    explicit GameSkinPrefs(int currentSkinID = 0) : currentSkinID(currentSkinID) {}

    void OnLoad() override {}
    void Fields(Archive& field);

    /// Raises `OnSkinChanged` when it differs.
    void SetSkinID(int id);
};

}  // namespace Veltrane
