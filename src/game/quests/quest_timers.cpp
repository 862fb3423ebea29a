/*
 * Runs the countdown of a timed quest and the scene's spontaneous quest start. A countdown steps
 * with physics, fails its quest through `GameEventControl` once the time has run out, and then
 * clears itself. `GameStartousQuest` draws the reward items and then picks a branch when it
 * starts; the buy offers read those items from it later. `GameQuestTimerCore` copies the
 * probability and the period from it once, so the setup's `OnStart` has to run first for a
 * negative probability to arrive as 1.
 */
#include "game/quests/quest_timers.h"

#include "engine/ui/graphics.h"
#include "game/core/pooling/object_pool.h"
#include "game/live/ads/help_offers.h"
#include "game/quests/authoring/quest_nodes.h"
#include "game/quests/event_control.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"
#include "game/ui/hud/message_feed.h"

namespace Veltrane {
namespace {

constexpr float kHelpBelowSeconds = 5;
constexpr int kBranchesInTurn = 2;

}  // namespace

Ref<GameQuestTimerControl> GameQuestTimerControl::Instance() {
    if (!*instance) Fail("Qwest Timer Manager not found!");
    return *instance;
}

// `maxTimerValue` keeps the starting time for extensions by share. Starting again replaces a
// countdown that is still running, without failing its quest.
void GameQuestTimerControl::StartCountdown(float timerValue, const Ref<GameQuest>& qwest) {
    currentTimerValue = maxTimerValue = timerValue;
    countdown = true;
    currentQwest = qwest;
    WriteTime();
    TimerText->Object().SetActive(true);
}

// The displayed digits are reset along with the text, because `WriteTime` skips a figure that it
// believes is shown. If a quest is cancelled at 01:30 and the next one starts with 90 seconds,
// stale digits would leave the cleared text empty.
void GameQuestTimerControl::EndCountdown() {
    countdown = false;
    TimerText->text.clear();
    currentQwest = nullptr;
    currentTimerValue = 0;
    displayedMin = displayedSec = 0;
    TimerText->Object().SetActive(false);
}

// The share is of the starting time, not of what is left, so repeated calls add the same amount.
// With 45 seconds at the start, 0.25 adds 11.25, and the feed says 11.
void GameQuestTimerControl::AddAdditionalTimeOfProcentMaxTime(float procent) {
    const float seconds = maxTimerValue * procent;
    AddAdditionalTime(seconds);
    GameInGameLogControl::Instance()->RegisterNewMessage(GameMessageType::AddQuestTime,
                                                         std::to_string(static_cast<int>(seconds)));
}

void GameQuestTimerControl::QwestCanceled(const Ref<GameQuest>& qwest) {
    if (currentQwest == qwest) EndCountdown();
}

void GameQuestTimerControl::OnPhysicsStep() {
    if (!countdown) return;
    // Tested before the subtraction: time that runs out in one step fails the quest in the next,
    // and seconds added in between still save it. The quest is reported before `EndCountdown`
    // forgets it.
    if (currentTimerValue <= 0) {
        GameEventControl::Instance()->QwestFailed(currentQwest);
        return EndCountdown();
    }
    currentTimerValue -= Clock::Delta();
    // The offer is repeated on every step below the limit, not made once.
    if (currentTimerValue < kHelpBelowSeconds)
        if (const Ref<GemHelperAdsControl> help = GemHelperAdsControl::Instance())
            help->OfferAssistance(GameHelperAdsType::Time);
    WriteTime();
}

void GameQuestTimerControl::WriteTime() {
    // 75.9 is shown as 01:15. The last step can end slightly below zero, where rounding down would
    // give -1, hence the lower bound.
    const int seconds = std::max(0, FloorInt(currentTimerValue));
    if (seconds / 60 == displayedMin && seconds % 60 == displayedSec) return;
    displayedMin = seconds / 60;
    displayedSec = seconds % 60;
    TimerText->text = Format("{:02}:{:02}", displayedMin, displayedSec);
}

Ref<GameStartousQuest> GameStartousQuest::Instance() {
    if (!*instance) Fail("StartSpontaiousQuest is not initialized");
    return *instance;
}

void GameStartousQuest::OnStart() {
    // No branch has been picked here yet, so unless one was set beforehand this draws both a
    // weapon and a car.
    RandomiseTheRewards();
    // Of the first two branches by the clock; with one, that one, and with none, no quest starts by itself.
    const int branches = std::min(Count(spontaneousQuestBranches), kBranchesInTurn);
    // The clock is cut to a whole number: at 7.4 with two branches, 7 % 2 gives index 1. The test
    // before it also keeps the remainder from dividing by zero.
    if (branches > 0) spontaneousQuestBranche = spontaneousQuestBranches.at(static_cast<int>(Clock::Now()) % branches);
    timerTime = timeBeforQuestRun;
    if (probability < 0) probability = 1;
}

Ref<HeroGameItemCore> GameStartousQuest::ChooseReward(bool car) const {
    return takeRandomItemFromArray(takeAGameItemArray(car ? bunchOfVehicleRewards : bunchOfWeaponRewards));
}

void GameStartousQuest::RandomiseTheRewards() {
    if (!spontaneousQuestBranche) {
        rewardItemWeapon = ChooseReward(false);
        rewardItemCar = ChooseReward(true);
        return;
    }
    // Offers of one kind share one reward item: with two car nodes the second draw replaces the
    // first. A kind that the branch does not sell keeps the item it had.
    for (const Ref<QuestNodeBuyItem>& node : spontaneousQuestBranche->GetAllBelow<QuestNodeBuyItem>()) {
        const bool car = node->BuyItemReward.rewardIsACarNotAWeapon;
        (car ? rewardItemCar : rewardItemWeapon) = ChooseReward(car);
    }
    DeactivateSpontatiousQuestInCaseIfItemIsBought();
}

// One sold-out offer is enough to drop the whole branch. An empty reward list counts as sold out
// too, since `all_of` is true for no elements.
void GameStartousQuest::DeactivateSpontatiousQuestInCaseIfItemIsBought() {
    if (!spontaneousQuestBranche) return;
    const auto isSoldOut = [&](const Ref<QuestNodeBuyItem>& node) {
        const auto items = takeAGameItemArray(node->BuyItemReward.rewardIsACarNotAWeapon ? bunchOfVehicleRewards
                                                                                         : bunchOfWeaponRewards);
        return std::ranges::all_of(items,
                                   [](const auto& item) { return GameStoreControl::Instance()->BoughtAlredy(item); });
    };
    if (std::ranges::any_of(spontaneousQuestBranche->GetAllBelow<QuestNodeBuyItem>(), isSoldOut))
        spontaneousQuestBranche = nullptr;
}

Ref<HeroGameItemCore> GameStartousQuest::takeRandomItemFromArray(const std::vector<Ref<HeroGameItemCore>>& items) {
    if (items.empty()) return nullptr;
    const auto isForSale = [](const Ref<HeroGameItemCore>& item) {
        return !GameStoreControl::Instance()->BoughtAlredy(item);
    };
    // One random pick, and if that is bought already, the first unsold item in list order. With A,
    // B and C, where only C is bought, picking C yields A.
    const Ref<HeroGameItemCore>& pick = items[Random::Int(0, Count(items) - 1)];
    if (isForSale(pick)) return pick;
    const auto first = std::ranges::find_if(items, isForSale);
    return first == items.end() ? nullptr : *first;
}

std::vector<Ref<HeroGameItemCore>> GameStartousQuest::takeAGameItemArray(
    const std::vector<Ref<SceneObject>>& transforms) {
    std::vector<Ref<HeroGameItemCore>> items;
    items.reserve(transforms.size());
    for (const Ref<SceneObject>& object : transforms) items.push_back(object->Get<HeroGameItemCore>());
    return items;
}

void GameStartousQuest::SummonCar(Vec3 position) {
    // The earlier car goes back first, while `questCar` still names it; its return callback then
    // clears the member before the new car is stored there.
    HideTheCar();
    const auto item = rewardItemCar ? HeroItemsControl::Find<HeroGameItemVehicleCore>(rewardItemCar->ID) : nullptr;
    if (!item) return;
    const Ref<GamePoolControl> pool = GamePoolControl::Instance();
    questCar = pool->GetFromPool(item->VehiclePrefab, position);
    // Once it has gone back, the same instance may be somebody else's car.
    pool->AddBeforeReturnEvent(questCar, {this, [self = Self(this)](Ref<SceneObject>) { self->questCar = nullptr; }});
}

void GameStartousQuest::HideTheCar() {
    // Passes a copy, because the callback registered in `SummonCar` empties `questCar` while the
    // car is being returned.
    if (questCar) GamePoolControl::Instance()->ReturnToPool(Ref(questCar));
}

void GameQuestTimerCore::OnStart() {
    const Ref<GameStartousQuest> setup = GameStartousQuest::Instance();
    probability = setup->probability;
    // The timer starts full, so the first attempt comes after one whole period.
    timerTime = timeBeforQuestRun = setup->timeBeforQuestRun;
}

void GameQuestTimerCore::OnFrame() {
    timerTime -= Clock::Delta();
    if (timerTime >= 0) return;
    // Refilled before the attempt, so a failed roll or a refused start waits another whole period.
    // The start method is called only after the roll succeeds and no timed quest is active, and
    // the object goes only if it reports success.
    timerTime = timeBeforQuestRun;
    const Ref<GameEventControl> quests = GameEventControl::Instance();
    if (Random::Unit() <= probability && !quests->TimeQwestActive() && quests->StartSpontaiousQuestMethod())
        Object().Destroy();
}

}  // namespace Veltrane
