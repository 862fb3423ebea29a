/*
 * Plays story dialogues one after another, typing out their lines while the game is paused. A
 * dialogue arrives as JSON or as an object and joins a stash whose front entry is the one on
 * screen; ExitFromDialog removes it and starts the next. The typing routines and Continue
 * communicate through three flags: one asks to complete the line, one tells that it is complete,
 * and one asks to move on. Once a dialogue closes, the earlier panel comes back and a tutorial
 * hint or a weapon offer may follow.
 */
#include "game/ui/hud/dialogue.h"

#include "engine/anim/anim_player.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/graphics.h"
#include "game/core/app/gameplay_utils.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/core/save/serializer.h"
#include "game/core/util/helper.h"
#include "game/store/popups/popup_weapon_pack.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/popups/tutorial.h"

namespace Veltrane {
namespace {

// Compared character for character with the lines of a dialogue, so this text and the one in the
// dialogue must be changed together.
constexpr std::string_view kFlyTutorialLine = "Get to the point to throw crack away";

bool HasNamesake(const std::vector<GameDialogPopup>& list, const GameDialogPopup& dialog) {
    return std::ranges::find(list, dialog.DialogName, &GameDialogPopup::DialogName) != list.end();
}

void OfferWeaponPack() {
    const Ref<Manager> manager = Manager::Instance();
    manager->ChangeTimeScale(true);
    manager->ResetShowWeaponPack();
    PopupWeaponPack::Show([manager] { manager->ChangeTimeScale(false); });
}

}  // namespace

void GameDialogPopup::DialogReplica::Fields(Archive& field) {
    field("Actor", Actor);
    field("Replica", Replica);
}

void GameDialogPopup::Fields(Archive& field) {
    field("DialogName", DialogName);
    field("SaveDialog", SaveDialog);
    field("Replics", Replics);
}

Ref<GameDialogPopupControl> GameDialogPopupControl::Instance() {
    if (!*instance) Fail("DialogController is not initialized");
    return *instance;
}

void GameDialogPopupControl::StartDialog(const std::string& jsonFileText) {
    const auto dialog = GameSorvaneSerializier::JSONDeserialize<GameDialogPopup>(jsonFileText);
    StartDialog(dialog);
    // The flag is only raised here; OfferFollowUp acts on it when a dialogue closes.
    if (!DataManager::Instance()->GameInfoPrefs().tutorialFlyComplete && CheckTextShowTutorialFly(dialog))
        GameMode::Instance()->isTutorialFly = true;
}

void GameDialogPopupControl::StartDialog(const GameDialogPopup& dialog) {
    if (dialog.Replics.empty() || HasNamesake(dialogsStash, dialog)) return;
    dialogsStash.push_back(dialog);
    // A size of 1 means that the stash was empty and nothing is playing. With more in it, the new
    // dialogue waits for ExitFromDialog to reach it.
    if (dialogsStash.size() == 1) StartRoutine(TypeDialog(dialog));
}

bool GameDialogPopupControl::CheckTextShowTutorialFly(const GameDialogPopup& dialog) {
    return std::ranges::find(dialog.Replics, kFlyTutorialLine, &GameDialogPopup::DialogReplica::Replica) !=
           dialog.Replics.end();
}

// The dialogue is taken by value because the routine runs on over many frames, while the caller's
// object may be gone and the stash entries may move as the vector grows.
Routine GameDialogPopupControl::TypeDialog(GameDialogPopup dialog) {
    Pause(true);
    panelBeforeDialog = MenuManager->GetCurrentPanel() ? MenuManager->GetCurrentPanel() : MenuManager->FirstOpen;
    MenuManager->OpenPanel(DialogPanel->Get<AnimPlayer>());
    DialogText->text.clear();
    // The wait is in the loop header, so `continue` goes through it too and the flags are looked
    // at once a frame.
    for (;; co_await EndOfFrame()) {
        if (!replicaFinished) co_await TypeLine(dialog.Replics.at(static_cast<size_t>(indexLeprica)));
        if (!nextLeprica) continue;
        replicaFinished = nextLeprica = false;
        DialogText->text.clear();
        // Tested before the index moves on: with three lines, index 2 gives 3 == 3 and ends the
        // dialogue.
        if (indexLeprica + 1 == Count(dialog.Replics)) break;
        ++indexLeprica;
    }
    ExitFromDialog();
}

Routine GameDialogPopupControl::TypeLine(GameDialogPopup::DialogReplica line) {
    // Letters are typed faster than they could be said, so the mouth takes the shape of the latest one at a speaking
    // pace.
    constexpr float kSoundSeconds = 0.09f;
    ActorText->text = line.Actor;
    ShowFace(line.Actor, ' ');
    // An empty line never enters the loop below, so it has to count as complete from the start or
    // TypeDialog would keep on typing it.
    replicaFinished = line.Replica.empty();
    float nextSound = Clock::RealNow();
    // The first character at once, and then one for each frame of the tuned rate, on real time.
    constexpr float kRounding = 1e-3f;
    float seconds = 0;
    int shown = 0;
    for (size_t typed = 0; typed < line.Replica.size(); co_await EndOfFrame()) {
        // At 60 characters a second, 0.05 seconds make 3 frames, so 1 + 3 = 4 characters are due.
        // The small addition keeps a result such as 2.9999 from being cut down to 2.
        const int due = 1 + static_cast<int>(Clock::TunedFrames(seconds) + kRounding);
        for (; shown < due && typed < line.Replica.size(); ++shown) NextCharacter(line.Replica, typed);
        seconds += Clock::RealDelta();
        // Read and cleared in one go, so that one request completes one line and does not carry
        // over to the next.
        const bool hurried = std::exchange(finishTyping, false);
        DialogText->text = hurried ? line.Replica : line.Replica.substr(0, typed);
        replicaFinished = DialogText->text.size() == line.Replica.size();
        if (hurried) break;
        if (Clock::RealNow() >= nextSound) {
            // At least one character is due from the first pass on, so `typed` is above 0 here and
            // the index is valid.
            ShowFace(line.Actor, line.Replica[typed - 1]);
            nextSound = Clock::RealNow() + kSoundSeconds;
        }
    }
    ShowFace(line.Actor, ' ');
}

void GameDialogPopupControl::ShowFace(const std::string& actor, char said) {
    if (SpeakerFace && FaceOf) SpeakerFace->sprite = FaceOf(actor, said);
}

void GameDialogPopupControl::ExitFromDialog() {
    if (dialogsStash.empty()) return;
    MenuManager->OpenPanel(panelBeforeDialog);
    indexLeprica = 0;
    replicaFinished = finishTyping = false;
    Pause(false);
    // Has to come before the next dialogue starts, or its new routine would be stopped along with
    // the old one.
    StopRoutines();
    dialogsStash.erase(dialogsStash.begin());
    if (IsShowing()) StartRoutine(TypeDialog(dialogsStash.front()));
    // Comes after the removal, so that IsShowing in there speaks of a further dialogue and not of
    // the one just closed.
    OfferFollowUp();
}

void GameDialogPopupControl::OfferFollowUp() {
    const Ref<GameMode> mode = GameMode::Instance();
    if (mode && mode->isTutorialFly) {
        // Over a further dialogue the hint would cover that and point at a hidden button: nothing could be pressed.
        if (IsShowing()) return;
        // Nor could anything be by a hero who has no fly button just now.
        mode->isTutorialFly = mode->objButtonFly->Active();
        if (!mode->isTutorialFly) return;
        Manager::Instance()->ChangeTimeScale(true);
        PopupTutorial::Show(mode->objButtonFly, HandTutData{true, HandTutorialType::none});
    } else if (Manager::Instance()->isShowWeaponPack) {
        StartRoutine(Utilss::endFrameCoroutine(&OfferWeaponPack));
    }
}

void GameDialogPopupControl::Pause(bool pause) {
    if (pause && !GameplayUtils::OnPause()) GameplayUtils::PauseGame();
    if (!pause && timeWasFreezed) GameplayUtils::ResumeGame();
    timeWasFreezed = pause;
}

void GameDialogPopupControl::OnFrame() {
    // Pauses again if something else has resumed the game in the meantime; while the game is still
    // paused, this changes nothing.
    if (timeWasFreezed) Pause(true);
}

void GameDialogPopupControl::ExportDialog() {
    if (ExportedDialog.empty()) return;
    const auto dialog = GameSorvaneSerializier::JSONDeserialize<GameDialogPopup>(ExportedDialog);
    if (HasNamesake(Dialogs, dialog)) {
        Log::Info("Dialog {} already exists in list.", dialog.DialogName);
    } else {
        Dialogs.push_back(dialog);
        Log::Info("{} added in list.", dialog.DialogName);
    }
    ExportedDialog.clear();
}

void GameDialogPopupControl::SaveCheckedDialogsAsJson() {
    std::erase_if(Dialogs, [](const GameDialogPopup& dialog) { return dialog.SaveDialog; });
}

}  // namespace Veltrane
