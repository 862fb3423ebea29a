#pragma once

#include "game/core/fwd.h"
#include "game/ui/fwd.h"

namespace Veltrane {

/// Each kind has its own wording round the caller's text, and its own colour.
enum class GameMessageType : int {
    Money,
    HealthPack,
    Item,
    Bullets,
    QuestItem,
    QuestStart,
    QuestFinished,
    QuestFailed,
    SitInCar,
    AddQuestTime,
    RadioName,
    Enegry,
    Experience,
    Gems,
    Collect,
    NegativeMoney,
};

/// The HUD's short lines about what has just happened. They wait their turn and come one at a time, in game time.
/// Every line starts on the same spot; any motion is the line template's own.
class GameInGameLogControl : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSceneServices;

    Ref<UiText> TextSample;  ///< On the root of the lines' pool template.
    Ref<SceneObject> InGameLogPanel;
    Ref<UiRect> StartTextPosition;  ///< Lines wait while its object is off.
    int MaxMessageCount = 4;        ///< The line that makes this many pushes the oldest out.
    float StartedShowTime = 0;      ///< The least time between two lines.
    float MessageLifeTime = 0;

    /// Fails when the scene has no feed.
    static Ref<GameInGameLogControl> Instance();

    void RegisterNewMessage(GameMessageType messageType, std::string_view specificString);
    /// Whether a waiting line would be shown now.
    bool LogFree() const { return Clock::Now() > lastMessageShowedTime + StartedShowTime; }
    void RemoveMessageImmediate(Ref<SceneObject> line);
    Routine RemoveMessageFromLog(Ref<SceneObject> line, float delay);

private:
    void OnCreate() override { *instance = this; }
    void OnFrame() override;
    void ShowNext();

    static inline RunStatic<Ref<GameInGameLogControl>> instance;
    float lastMessageShowedTime = 0;
    std::unordered_map<Ref<SceneObject>, RoutineHandle> coroutineList;
    std::deque<Ref<SceneObject>> messageStack;
    std::vector<Ref<SceneObject>> showedMessage;
};

}  // namespace Veltrane
