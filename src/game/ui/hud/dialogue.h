#pragma once

#include "engine/render/fwd.h"
#include "game/core/fwd.h"
#include "game/ui/hud/panel_switcher.h"

namespace Engine {
class Archive;
}

namespace Veltrane {

/// A dialogue, as it is stored in JSON.
struct GameDialogPopup {
    struct DialogReplica {
        std::string Actor, Replica;

        void Fields(Archive& field);
    };

    std::string DialogName;   ///< Two of one name count as the same dialogue.
    bool SaveDialog = false;  ///< Marks it for `SaveCheckedDialogsAsJson`.
    std::vector<DialogReplica> Replics;

    void Fields(Archive& field);
};

/// Types dialogues out, 60 characters a second of real time, while the game is paused. One is shown and the others
/// wait.
class GameDialogPopupControl : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSceneServices;

    std::vector<GameDialogPopup> Dialogs;
    Ref<UiText> DialogText, ActorText;
    /// Optional: shows `FaceOf` the actor, whose mouth follows the line as it is typed and shuts when it is done.
    Ref<UiImage> SpeakerFace;
    /// The face of an actor saying a character; ' ' between words.
    Callback<SpritePtr(const std::string& actor, char said)> FaceOf;
    Ref<SceneObject> DialogPanel;
    Ref<GameMenuPopupManager> MenuManager;
    std::string ExportedDialog;

    /// Fails when the scene has no dialogue controller.
    static Ref<GameDialogPopupControl> Instance();
    /// Whether a dialogue is on screen or waiting; false in a scene without the controller.
    static bool AnyShowing() { return *instance && (*instance)->IsShowing(); }

    /// A dialogue without lines, or with the name of one that is already queued, is dropped.
    void StartDialog(const std::string& jsonFileText);
    void StartDialog(const GameDialogPopup& dialog);
    void StartDialog(int dialogIndexInList) { StartDialog(Dialogs.at(static_cast<size_t>(dialogIndexInList))); }

    /// Completes the line being typed, or moves on from a complete one.
    void Continue() { (replicaFinished ? nextLeprica : finishTyping) = true; }
    void ExitFromDialog();
    /// Resuming also ends a pause that began before the dialogue.
    void Pause(bool pause);
    bool IsShowing() const { return !dialogsStash.empty(); }
    static bool CheckTextShowTutorialFly(const GameDialogPopup& dialog);

    // For editing the list.

    /// Moves `ExportedDialog` into `Dialogs`.
    void ExportDialog();
    /// Takes the marked dialogues out of the list.
    void SaveCheckedDialogsAsJson();
    /// A built game writes no dialogue files.
    static void SaveDialog(const GameDialogPopup&, const std::string&) {}

private:
    void OnCreate() override { *instance = this; }
    void OnFrame() override;

    Routine TypeDialog(GameDialogPopup dialog);
    Routine TypeLine(GameDialogPopup::DialogReplica line);
    void ShowFace(const std::string& actor, char said);
    void OfferFollowUp();

    static inline RunStatic<Ref<GameDialogPopupControl>> instance;
    bool finishTyping = false, nextLeprica = false, replicaFinished = false;
    int indexLeprica = 0;
    Ref<AnimPlayer> panelBeforeDialog;
    std::vector<GameDialogPopup> dialogsStash;  ///< The first one is being shown.
    bool timeWasFreezed = false;
};

}  // namespace Veltrane
