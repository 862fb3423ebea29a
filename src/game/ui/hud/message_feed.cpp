/*
 * Feeds short coloured messages into an on-screen log. A new message takes a text line from the
 * pool and waits, hidden, in a queue; the frame step shows the oldest waiting line when the log is
 * free. A shown line leaves when its life is over or when the log gets too full, and both ways end
 * in RemoveMessageImmediate, which gives it back to the pool.
 */
#include "game/ui/hud/message_feed.h"

#include "engine/ui/graphics.h"
#include "game/core/pooling/object_pool.h"

namespace Veltrane {
namespace {

struct Preset {
    const char* format;
    Color color;
};

// The rows are picked by the numeric value of the message type, so they must stay in the enum's
// order, and a new type needs its row at the same place. A quest start with "Delivery" reads
// "'Delivery' starting.".
constexpr std::array kPresets{
    Preset{"{0} money", {0.8f, 1, 0.8f}},     // Money
    Preset{"+{0}HP", {1, 0.8f, 0.8f}},        // HealthPack
    Preset{"{0}", {0.7f, 0.4f, 0.7f}},        // Item
    Preset{"{0} ammo", {0.8f, 0.8f, 0.8f}},   // Bullets
    Preset{"{0}", {0.8f, 0.8f, 1}},           // QuestItem
    Preset{"'{0}' starting.", {1, 1, 0.8f}},  // QuestStart
    Preset{"'{0}' complete!", {1, 1, 0.8f}},  // QuestFinished
    Preset{"'{0}' failed!", {1, 0, 0}},       // QuestFailed
    Preset{"{0}", {1, 0.8f, 0.1f}},           // SitInCar
    Preset{"+{0} seconds", {1, 0.5f, 0.5f}},  // AddQuestTime
    Preset{"{0}", {0, 0.5f, 1}},              // RadioName
    Preset{"+{0} enegry", {1, 0.5f, 1}},      // Enegry
    Preset{"+{0} EXP", {0, 0.8f, 0}},         // Experience
    Preset{"+{0} Gems", {1, 1, 1}},           // Gems
    Preset{"+{0}", {1, 1, 1}},                // Collect
    Preset{"{0} money", {1, 0, 0}},           // NegativeMoney
};

}  // namespace

Ref<GameInGameLogControl> GameInGameLogControl::Instance() {
    if (!*instance) Fail("InGameLogManager is not initialized");
    return *instance;
}

void GameInGameLogControl::RegisterNewMessage(GameMessageType messageType, std::string_view specificString) {
    const Preset& preset = kPresets.at(static_cast<size_t>(messageType));
    const Ref<UiText> label = GamePoolControl::Instance()->GetFromPool(TextSample);
    SceneObject& line = label->Object();
    line.SetParent(InGameLogPanel, line.Get<UiRect>() ? Keep::LocalPose : Keep::WorldPose);
    line.SetLocalScale(kOne);
    label->text = Format(preset.format, specificString);
    label->color = preset.color;
    line.SetActive(false);
    messageStack.emplace_back(line);
}

void GameInGameLogControl::OnFrame() {
    // While the start position is switched off, nothing is shown or pushed out here, and new
    // messages collect in the queue.
    if (!StartTextPosition->Object().Active()) return;
    if (!messageStack.empty() && LogFree()) ShowNext();
    if (showedMessage.empty() || Count(showedMessage) < MaxMessageCount) return;
    // The oldest line's timer is stopped before the line goes. Otherwise it would fire later and
    // return the same line to the pool again, perhaps while it carries another message.
    coroutineList[showedMessage.front()].Stop();
    RemoveMessageImmediate(showedMessage.front());
}

void GameInGameLogControl::ShowNext() {
    const Ref<SceneObject> line = messageStack.front();
    const UiText& label = *line->Get<UiText>();
    label.Box().SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    line->SetActive(true);
    messageStack.pop_front();
    // The line must be listed before its routine starts, because the routine ends at once for a
    // line that is not listed, and the line would then never time out.
    showedMessage.push_back(line);
    if (coroutineList.try_emplace(line, StartRoutine(RemoveMessageFromLog(line, MessageLifeTime))).second)
        lastMessageShowedTime = Clock::Now();
    else
        Log::Warning("InGameLogManager: Unexpected logic, skipping message: {}", label.text);
}

Routine GameInGameLogControl::RemoveMessageFromLog(Ref<SceneObject> line, float delay) {
    if (!Has(showedMessage, line)) co_return;
    co_await Wait(delay);
    RemoveMessageImmediate(line);
}

// The line is taken by value on purpose: OnFrame passes the front of showedMessage, and a
// reference to it would be invalid after the first removal, with two more uses to come.
void GameInGameLogControl::RemoveMessageImmediate(Ref<SceneObject> line) {
    RemoveFirst(showedMessage, line);
    coroutineList.erase(line);
    GamePoolControl::Instance()->ReturnToPool(line);
}

}  // namespace Veltrane
