// The base task, and the kinds that only steer the chain or wait for a purchase.
#include "game/quests/event_control.h"
#include "game/quests/quest.h"
#include "game/quests/quest_timers.h"
#include "game/quests/screens/shop_highlights.h"
#include "game/quests/tasks/task_kinds.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

// Does nothing in a scene without a guide. A purchase can bring it about twice, from
// `BuyItemEvent` and from `Finished`, which is why it sets fixed states and toggles nothing.
void EndShopGuide() {
    const Ref<UIHighlightsManager> guide = UIHighlightsManager::Instance();
    if (!guide) return;
    guide->ActivateShopButtonsHighlights(false);
    guide->SetTargetItem(nullptr);
    guide->ActivateExitShopButtonsHighlights(true);
}

}  // namespace

void GameBaseGameTask::TaskStart() {
    if (GameEventControl::Instance()->TaskSelectionAvailable()) StartDialog(DialogData);
}

void GameBaseGameTask::Finished() {
    StartDialog(EndDialogData);
    // Leaves the markers nothing to point at once the task is over.
    Target = nullptr;
}

void GameBaseGameTask::StartDialog(const std::string& dialog) { GameQuest::StartSelectedDialog(dialog); }

void GameBaseGameTask::ApplyPosition() {
    PointPosition = tfApplyPosition->Position();
    Log::Info("ApplySuccess");
}

void GameBaseGameTask::Init(const Ref<GameQuest>& qwest) {
    CurrentQwest = qwest;
    // Null for a quest that does not end with an offer. `MoveOnToOffer` uses it unchecked, so the
    // buy variants belong only in quests that do.
    CurrentQwestBuy = qwest.As<GameQuestBuyItem>();
}

void GameBaseGameTask::MoveOn() { CurrentQwest->MoveToTask(NextTask); }

void GameBaseGameTask::MoveOnToOffer() { CurrentQwestBuy->MoveToTask(NextTask); }

// Goes back one task if there is one, otherwise fails the quest. A timed quest has its timer
// cancelled before the failure is reported.
void GameBaseGameTask::FallBack() {
    if (PrevTask) return CurrentQwest->MoveToTask(PrevTask);
    if (CurrentQwest->IsTimeQwest()) GameQuestTimerControl::Instance()->QwestCanceled(CurrentQwest);
    GameEventControl::Instance()->QwestFailed(CurrentQwest);
}

void GameBaseGameTask::Fields(Archive& field) {
    field("TaskText", TaskText);
    field("NextTask", NextTask);
    field("PrevTask", PrevTask);
    field("AdditionalTimer", AdditionalTimer);
    field("DialogData", DialogData);
    field("EndDialogData", EndDialogData);
    field("PointPosition", PointPosition);
    field.Placeholder("tfApplyPosition");
}

// The count is cleared when the quest starts and not in `TaskStart`, which runs on every pass of
// the loop and would keep it from ever growing.
void GameCounterGameTask::Init(const Ref<GameQuest>& qwest) {
    GameBaseGameTask::Init(qwest);
    checkedCount = 0;
}

void GameCounterGameTask::TaskStart() {
    // With `TaskChecksCount` at 3, the first two visits go back to `ReturnTask` and the third
    // moves on. At 0 or 1 the first visit moves on. The opening dialogue belongs to the visits
    // that go back.
    if (++checkedCount >= TaskChecksCount) return MoveOn();
    GameBaseGameTask::TaskStart();
    CurrentQwest->MoveToTask(ReturnTask);
}

void GameCounterGameTask::Fields(Archive& field) {
    GameBaseGameTask::Fields(field);
    field("TaskChecksCount", TaskChecksCount);
    field("ReturnTask", ReturnTask);
}

void GameBuyGameItemGameTask::TaskStart() {
    GameBaseGameTask::TaskStart();
    const Ref<HeroGameItemCore> targetItem = HeroItemsControl::Find(ItemID);
    // An item that can be owned only once and is owned already could not be bought again, so
    // waiting for its purchase would block the quest.
    if (targetItem->ShopVariables.MaxAmount == 1 && GameStoreControl::Instance()->BoughtAlredy(targetItem))
        return MoveOn();
    // The payment is remembered by quest name, not by task: if two buy tasks of one quest have an
    // advance, only the first to start pays it.
    if (AddMoneyBeforeStartTask > 0 && !GameQuestProfile::IsAdvancePaid(CurrentQwest->Name)) {
        PayQuestMoney(AddMoneyBeforeStartTask, InGems);
        GameQuestProfile::SetAdvancePaid(CurrentQwest->Name);  // Not again after a cancel, nor after a kill.
    }
    // The guide is optional; the purchase is recognised by `BuyItemEvent` with or without it.
    if (const Ref<UIHighlightsManager> guide = UIHighlightsManager::Instance()) {
        guide->SetTargetItem(targetItem);
        guide->ActivateShopButtonsHighlights(true);
    }
}

void GameBuyGameItemGameTask::BuyItemEvent(const Ref<HeroGameItemCore>& item) {
    if (item->ID != ItemID) return;
    EndShopGuide();
    MoveOn();
}

// Clears the guide also when the task ends without a purchase, for example because the quest
// failed.
void GameBuyGameItemGameTask::Finished() {
    EndShopGuide();
    GameBaseGameTask::Finished();
}

void GameBuyGameItemGameTask::Fields(Archive& field) {
    GameBaseGameTask::Fields(field);
    field("ItemID", ItemID);
    field("AddMoneyBeforeStartTask", AddMoneyBeforeStartTask);
    field("InGems", InGems);
}

void GameTeleportCharToPositionGameTask::TaskStart() {
    GameBaseGameTask::TaskStart();
    const Ref<CharacterInteractionController> hero = CharacterInteractionController::Instance();
    // Moves on only if the teleport reports success. Otherwise the task stays current, and nothing
    // here tries again until it is started anew.
    if (hero && hero->TeleportPlayerToPosition(targetPosition, targetRotarion)) MoveOn();
}

void GameTeleportCharToPositionGameTask::Fields(Archive& field) {
    GameBaseGameTask::Fields(field);
    field("targetPosition", targetPosition);
    field("targetRotarion", targetRotarion);
}

}  // namespace Veltrane
