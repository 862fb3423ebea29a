#pragma once

#include "engine/storage/archive.h"
#include "game/quests/game_events.h"

namespace Veltrane::inline AllCompo::inline Qwest {

/// One step of a quest. It hears events only while it is the current one. A plain task plays its dialogues and never
/// ends by itself.
class GameBaseGameTask : public Record, public Entity, public GameIEventCore {
public:
    std::string TaskText;
    GameBaseGameTask* NextTask = nullptr;  ///< With none, the quest is done after it.
    GameBaseGameTask* PrevTask = nullptr;  ///< Where the quest falls back to; with none, it fails.
    float AdditionalTimer = 0;             ///< Seconds that a timed quest gains when it starts.
    std::string DialogData, EndDialogData;
    Vec3 PointPosition;
    Ref<SceneObject> tfApplyPosition;

    virtual void TaskStart();
    /// For every task, each time the quest starts.
    virtual void Init(const Ref<GameQuest>& qwest);
    /// It is no longer current: done, lost, or its quest failed.
    virtual void Finished();
    virtual std::string TaskStatus() const { return TaskText; }
    /// What the markers point at.
    virtual Ref<SceneObject> TaskTarget() const { return Target; }

    static void StartDialog(const std::string& dialog);
    void ApplyPosition();

    void Fields(Archive& field) override;

protected:
    virtual void MoveOn();
    /// The buy variants' way of moving on: it ends the quest with its offer.
    void MoveOnToOffer();
    void FallBack();

    Ref<SceneObject> Target;
    Ref<GameQuest> CurrentQwest;
    Ref<GameQuestBuyItem> CurrentQwestBuy;  ///< The same quest, if it ends with an offer.
};

}  // namespace Veltrane::inline AllCompo::inline Qwest
