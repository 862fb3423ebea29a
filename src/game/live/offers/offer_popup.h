#pragma once

#include "game/ui/popups/base_popup.h"

namespace Veltrane {

/// Plays the game's rewarded video through the app manager. `watched` runs only if a video did.
void PlayRewardedVideo(Action watched);
/// Reports a reward that a video has granted.
void ReportRewarded(const std::string& place);

/// A popup that gives its caller one answer per showing, however often its buttons are pressed.
template <class T>
class OfferPopup : public SinglePopup<T> {
public:
    void Init() override {
        BasePopup::Init();
        answered = false;
    }

protected:
    /// True the first time in a showing.
    bool TakeAnswer() { return !std::exchange(answered, true); }

    /// A video that does not run is no answer.
    void AnswerByVideo(void (T::*watched)()) {
        if (answered) return;
        PlayRewardedVideo({this, [self = Self(static_cast<T*>(this)), watched] {
                               if (self->TakeAnswer()) (self.Ptr()->*watched)();
                           }});
    }

private:
    bool answered = false;
};

/// Shows an object at scale zero and grows it to full size, in real time.
Tween PopIn(const Ref<SceneObject>& object, float seconds, Ease ease = Ease::OutBack);
/// Makes a group clear and fades it in, in real time.
Tween FadeIn(const Ref<UiGroup>& group, float seconds);

/// The opening in which a reward's picture drops into place and its two buttons pop in after it.
class DropInLayout {
public:
    Ref<UiGroup> cvGroup;
    Ref<SceneObject> rectReward, rectTop;  ///< The picture, and where it drops from.
    Ref<SceneObject> rectButtonReward, rectClose;

protected:
    void NoteRestingPlace() { rewardPos = rectReward->LocalPosition(); }
    void PlayDropIn();
    void FadeOut(Action faded);

private:
    Vec3 rewardPos;
};

}  // namespace Veltrane
