/*
 * Drives simulated fingers and keys through whole frames and checks which control answers, in what
 * order, and when the UI tree is walked again. Controls built with `Recorder` append to the shared
 * `events` list, and `TakeEvents` joins and empties it, so each check sees only what happened
 * since the last one. `Tap`, `Swipe` and `SetKey` run frames themselves, while a direct change to
 * an object is seen by the pointers only at the next frame. Later pads lie above earlier ones,
 * which is how the tests cover one control with another.
 */
#include "engine/render/overlay.h"
#include "engine/scene/clock.h"
#include "engine/ui/gui.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/query.h"
#include "engine/ui/stage.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using Pointers = UiTest;

// Spans 100 to 300 on both axes, so `kInside` lies in it and `kOutside` is beyond it both ways.
constexpr Rect kArea{100, 100, 200, 200};
constexpr Vec2 kInside{150, 150}, kOutside{600, 400};

// `HitsAt` lists the topmost object first, so of two siblings in the same place the one added
// later leads.
TEST_F(Pointers, HitOrderIsDrawOrderUnlessACanvasSortsItself) {
    SceneObject& lower = Pad(*canvas, "Lower", kArea);
    SceneObject& upper = Pad(*canvas, "Upper", kArea);
    EXPECT_EQ(UiPointers::HitsAt(kInside), (std::vector<Ref<SceneObject>>{upper, lower}));

    // Sorting the canvas above its sibling changes the drawing at once, but its pads are hit in
    // that order only when the same object also has a `UiHitTester`.
    lower.Add<UiCanvas>().overrideSorting = true;
    lower.Get<UiCanvas>()->sortingLayer = SortingLayer::Top;
    EXPECT_EQ(UiPointers::TopAt(kInside), &upper) << "a canvas without a hit tester is only drawn";
    lower.Add<UiHitTester>();
    EXPECT_EQ(UiPointers::TopAt(kInside), &lower);
}

TEST_F(Pointers, GroupsClipsAndZeroScaleLetPointersThrough) {
    SceneObject& frame = Pad(*canvas, "Frame", kArea);
    // Measured from the frame's corner, the child covers 100 to 700 by 100 to 500 on the screen.
    // It holds `kOutside`, which the frame does not, so the clip has something to cut away.
    SceneObject& child = Pad(frame, "Child", {0, 0, 600, 400});
    EXPECT_EQ(UiPointers::TopAt(kOutside), &child);
    frame.Add<UiClip>();
    EXPECT_FALSE(UiPointers::TopAt(kOutside));
    // The setting covers the frame itself as well as its child, so nothing is left to hit at
    // `kInside`.
    frame.Add<UiGroup>().catchesPointers = false;
    EXPECT_FALSE(UiPointers::TopAt(kInside));
    frame.Get<UiGroup>()->catchesPointers = true;
    // Pads have their pivot at the bottom left, so a zero scale collapses the frame and its child
    // onto `kArea.Min()`. That corner is the one point where an empty area might still be hit.
    frame.SetLocalScale({});
    EXPECT_FALSE(UiPointers::TopAt(kArea.Min()));
}

/// Changes the UI once, in the middle of the next frame: after its pointers are read, before its picture is painted.
struct MidFrame : Component {
    std::function<void()> change;
    void OnFrame() override {
        // Emptying `change` before the call makes it run once, however many frames follow.
        if (change) std::exchange(change, {})();
    }
};

/// Paints the UI as a drawn frame does, and counts the graphics painted over `point`.
long PaintedOver(Vec2 point) {
    // A new overlay each time holds nothing from an earlier painting, so the count reflects the
    // tree as it is now.
    Overlay overlay;
    overlay.Paint();
    long count = 0;
    // Graphics that share a draw sit in one batch, so the areas within the batches are counted and
    // not the batches.
    for (const Overlay::Batch& batch : overlay.Batches())
        count += std::ranges::count_if(batch.areas, [&](const Rect& area) { return area.Contains(point); });
    return count;
}

TEST_F(Pointers, OneWalkOfTheTreeServesHitsAndPaintingAndFollowsChangesWithinTheFrame) {
    SceneObject& lower = Recorder(*canvas, "Lower", kArea);
    auto& midFrame = Spawn<MidFrame>();
    RunFrames();
    // Painting here gets the walk for the newly built tree done before the count is read, so that
    // any later rise comes from the steps below.
    PaintedOver(kInside);
    int walks = UiPicture::Walks();
    Tap(kInside);
    EXPECT_EQ(PaintedOver(kInside), 1);
    EXPECT_EQ(TakeEvents(), "Lower down, Lower up, Lower click");
    EXPECT_EQ(UiPicture::Walks(), walks) << "nothing came or went, so nothing is walked again";

    // The frame has read its pointers when the object goes, so the painter is the first to meet
    // the change.
    midFrame.change = [&] { lower.SetActive(false); };
    RunFrames();
    EXPECT_EQ(PaintedOver(kInside), 0) << "hidden after the pointers were read";
    Tap(kInside);
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_EQ(UiPicture::Walks(), walks + 1) << "the painter's walk serves the next frame's hit tests";

    UiGroup* group = nullptr;
    midFrame.change = [&] {
        lower.SetActive(true);
        group = &Recorder(*canvas, "Upper", kArea).Add<UiGroup>();
    };
    RunFrames();
    EXPECT_EQ(PaintedOver(kInside), 2) << "added after the pointers were read";
    Tap(kInside);
    EXPECT_EQ(TakeEvents(), "Upper down, Upper up, Upper click");

    // Adding "Upper" called for a walk of its own, so the count is taken afresh before testing a
    // change that should need none.
    walks = UiPicture::Walks();
    midFrame.change = [&] {
        // The two settings act apart: zero alpha takes "Upper" out of the painting, and
        // `catchesPointers` lets the tap through to "Lower".
        group->alpha = 0;
        group->catchesPointers = false;
    };
    RunFrames();
    EXPECT_EQ(PaintedOver(kInside), 1) << "faded out after the pointers were read";
    Tap(kInside);
    EXPECT_EQ(TakeEvents(), "Lower down, Lower up, Lower click");
    EXPECT_EQ(UiPicture::Walks(), walks) << "a member's change is read again without a walk";
}

TEST_F(Pointers, AControlKeepsItsFingerAndClicksOnlyUnderIt) {
    SceneObject& button = Recorder(*canvas, "A", kArea);
    // The icon covers 100 to 200 on both axes and so is the topmost hit at `kInside`, yet it has
    // no relay. The press has to reach the one on its parent.
    Pad(button, "Icon", {0, 0, 100, 100});
    Recorder(*canvas, "B", {500, 300, 200, 200});
    Tap(kInside);
    EXPECT_EQ(TakeEvents(), "A down, A up, A click");
    // The finger ends over B, which hears nothing because the press belongs to A. A is released
    // but not clicked, since the finger is no longer on it.
    Swipe(kInside, kOutside);
    EXPECT_EQ(TakeEvents(), "A down, A up");

    // Two fingers hold a control each. Hiding A does not release it at once: "A up" comes last,
    // when finger 0 lifts, and without a click.
    Put(kInside, 0);
    Put(kOutside, 1);
    button.SetActive(false);
    Lift(1);
    Lift(0);
    EXPECT_EQ(TakeEvents(), "A down, B down, B up, B click, A up") << "a hidden control is still released";
}

TEST_F(Pointers, AButtonRunsAllListenersButOnlyWhileInteractable) {
    auto& button = Pad(*canvas, "Button", kArea).Add<UiButton>();
    auto& group = canvas->Add<UiGroup>();
    // The first listener hides its own button in the middle of the call, and the second must still
    // run.
    button.clicked.Add([&] { button.Object().SetActive(false); });
    button.clicked.Add([&] { events.emplace_back("second"); });
    group.interactable = false;
    Tap(kInside);
    EXPECT_EQ(TakeEvents(), "");
    group.interactable = true;
    Tap(kInside);
    EXPECT_EQ(TakeEvents(), "second");
}

TEST_F(Pointers, KeysWorkAControlOnlyWhereAFingerCould) {
    Recorder(*canvas, "Jump", kArea).Add<UiKeyBinding>().keys = {Key::Space};
    SceneObject& blocker = Pad(*canvas, "Blocker", {0, 0, 1000, 500});
    // The key goes down while the blocker covers the control. Uncovering it with the key still
    // held must not start a press, so the release reports nothing either.
    SetKey(Key::Space, true);
    blocker.SetActive(false);
    SetKey(Key::Space, false);
    EXPECT_EQ(TakeEvents(), "");

    SetKey(Key::Space, true);
    SetKey(Key::Space, false);
    EXPECT_EQ(TakeEvents(), "Jump down, Jump up, Jump click");

    SetKey(Key::Space, true);
    blocker.SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeEvents(), "Jump down, Jump up") << "covering it lets go without a click";
}

TEST_F(Pointers, AKeyHintShowsOnceTheKeyboardIsUsedAndABriefOneGoesForGood) {
    auto& lasting = Pad(*canvas, "Jump", kArea).Add<UiKeyBinding>();
    auto& brief = Pad(*canvas, "Look", {400, 100, 200, 200}).Add<UiKeyBinding>();
    lasting.hint = lasting.Object().AddChild("Hint");
    brief.hint = brief.Object().AddChild("Hint");
    brief.hintSeconds = 3;
    // Until a key is used no hint shows, and these five seconds take nothing from the brief hint's
    // three.
    RunSeconds(5);
    EXPECT_FALSE(lasting.hint->ActiveSelf());
    EXPECT_FALSE(brief.hint->ActiveSelf());

    // Neither binding lists this key: any use of the keyboard brings the hints out.
    SetKey(Key::W, true);
    SetKey(Key::W, false);
    RunSeconds(2);
    EXPECT_TRUE(brief.hint->ActiveSelf());
    brief.Object().SetActive(false);
    RunSeconds(5);
    brief.Object().SetActive(true);
    // The brief hint has now been seen for about 2.5 of its 3 seconds. The 5 seconds spent hidden
    // would have used it up had they counted.
    RunSeconds(0.5f);
    EXPECT_TRUE(brief.hint->ActiveSelf()) << "its time runs only while it can be seen";
    Clock::SetTimeScale(0);
    RunSeconds(5);
    Clock::SetTimeScale(1);
    RunFrames();
    EXPECT_TRUE(brief.hint->ActiveSelf()) << "nor while the game is paused";
    // This takes the time seen to about 3.5 seconds, past the limit.
    RunSeconds(1);
    SetKey(Key::W, true);
    RunSeconds(1);
    EXPECT_TRUE(lasting.hint->ActiveSelf());
    EXPECT_FALSE(brief.hint->ActiveSelf()) << "keys used later do not bring it back";
}

// The time used must outlive the binding, since the first one is destroyed before its successor is
// built.
TEST_F(Pointers, ABriefKeyHintBuiltAgainTakesUpItsTimeInTheRun) {
    const auto build = [&](const char* name) -> UiKeyBinding& {
        auto& binding = Pad(*canvas, name, kArea).Add<UiKeyBinding>();
        binding.hint = binding.Object().AddChild("Hint");
        binding.hintSeconds = 3;
        return binding;
    };
    UiKeyBinding* first = &build("Look");
    SetKey(Key::W, true);
    SetKey(Key::W, false);
    RunSeconds(2);
    EXPECT_TRUE(first->hint->ActiveSelf());
    first->Object().Destroy();
    RunFrames();

    // As the screen is when its scene loads again: it has a second left, and another hint has its own time.
    UiKeyBinding& again = build("Look");
    // It differs from `again` in name only, which is enough to give it a time of its own.
    UiKeyBinding& other = build("Jump");
    RunSeconds(0.5f);
    EXPECT_TRUE(again.hint->ActiveSelf());
    EXPECT_TRUE(other.hint->ActiveSelf());
    // "Look" has now been seen for 2 + 0.5 + 1 = 3.5 seconds in all and is gone, while "Jump" has
    // had 1.5 of its 3.
    RunSeconds(1);
    EXPECT_FALSE(again.hint->ActiveSelf()) << "it shows for its seconds once in a run, not once for each screen";
    EXPECT_TRUE(other.hint->ActiveSelf());
}

TEST_F(Pointers, OneKeyPressDoesNotAlsoWorkTheControlItReveals) {
    SceneObject& getIn = Recorder(*canvas, "In", kArea);
    SceneObject& getOut = Recorder(*canvas, "Out", kArea);
    for (SceneObject* control : {&getIn, &getOut}) control->Add<UiKeyBinding>().keys = {Key::E};
    // Added after the recorder's own listener, so "Out down" is noted before the control hides.
    // "In" is then uncovered with E still held, and must wait for a new press.
    getOut.Get<UiPointerRelay>()->pressed.Add([&](const PointerEvent&) { getOut.SetActive(false); });
    SetKey(Key::E, true);
    RunFrames(2);
    EXPECT_EQ(TakeEvents(), "Out down, Out up");
}

TEST_F(Pointers, DraggingAListEndsThePressOfItsButtonAndStaysInRange) {
    auto& view = Pad(*canvas, "List", {0, 0, 300, 300}).Add<UiScrollView>();
    view.content = view.Object().AddChild("Content").Add<UiRect>().Place(Side::kTopLeft, {}, {300, 500});
    Recorder(view.content->Object(), "Row", {0, 0, 300, 500});
    // The finger moves up 270 units, but content 500 high in a view of 300 can scroll only 200. It
    // stays on the row throughout, so it is the drag that costs the click.
    Swipe({100, 20}, {100, 290});
    EXPECT_EQ(TakeEvents(), "Row down, Row up");
    // Gives the list time to come to rest at the end of its range before its place is read.
    RunSeconds(2);
    EXPECT_NEAR(view.content->AnchoredPosition().y, 200, 0.1f);
    EXPECT_NEAR(view.Progress().y, 1, 0.001f);
}

TEST_F(Pointers, ASnapListReportsItsAimBeforeTheReleaseAndSettlesInAPause) {
    // The list must still settle while game time stands still.
    Clock::SetTimeScale(0);
    auto& list = Pad(*canvas, "List", {0, 0, 600, 200}).Add<UiSnapList>();
    list.content = list.Object().AddChild("Content").Add<UiRect>().Stretch();
    for (int i = 0; i < 3; ++i) list.AddPanel(Library::MakeTemplate("Panel"), i);
    list.centring.Add([&](int panel, int) { events.push_back(Format("aim {}", panel)); });
    list.released.Add([&] { events.emplace_back("released"); });
    list.centred.Add([&](int panel, int) { events.push_back(Format("at {}", panel)); });

    // Moving 60 units left, a tenth of the list's width, is enough to aim at the next panel.
    Swipe({300, 100}, {240, 100});
    RunSeconds(1);
    EXPECT_EQ(TakeEvents(), "aim 1, released, at 1");
    EXPECT_TRUE(Near(list.Panel(1).Position(), {300, 100, 0}));
    // Panels run from 0 to 2, so asking for 7 reports nothing. Removing the selected panel 1 then
    // leaves 0 selected, again without an event.
    list.GoTo(7);
    list.RemovePanel(1);
    EXPECT_EQ(list.Selected(), 0);
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(Pointers, SlidersAndTogglesReportOnlyRealChanges) {
    auto& slider = Pad(*canvas, "Slider", {0, 0, 200, 50}).Add<UiSlider>();
    slider.changed.Add([&](float value) { events.push_back(Format("{}", value)); });
    slider.wholeNumbers = true;
    slider.SetMax(10);
    slider.SetValue(0);
    // 125 of 200 units is 6.25 on a scale to 10, which whole numbers make 6. Setting 0 before it
    // reported nothing, as the value was 0 already.
    Tap({125, 25});
    // Lowering the maximum pulls the value from 6 to 4 and reports it. The 99 is then held to 4
    // too, which is no change and stays silent.
    slider.SetMax(4);
    slider.SetValue(99);
    auto& toggle = Pad(*canvas, "Toggle", kArea).Add<UiToggle>();
    toggle.changed.Add([&](bool on) { events.emplace_back(on ? "on" : "off"); });
    toggle.SetOn(false);
    Tap(kInside);
    EXPECT_EQ(TakeEvents(), "6, 4, on");
}

TEST_F(Pointers, QueriesFindWhatAPlayerCouldReach) {
    SceneObject& covered = Recorder(Pad(*canvas, "Shop(Clone)", kArea), "Close", {0, 0, 200, 200});
    // Covers x from 0 to 260 over the full height, leaving only the strip from 260 to 300 of
    // "Close" within reach. `Find` also shows that a path leaves out the "(Clone)" of a name.
    Pad(*canvas, "Cover", {0, 0, 260, 500});
    EXPECT_EQ(UiQuery::Find("Shop/Close"), &covered);
    EXPECT_FALSE(UiQuery::Find("Map/Close"));
    ASSERT_TRUE(UiQuery::PointHitting(covered));
    EXPECT_GE(UiQuery::PointHitting(covered)->x, 260);

    Pad(*canvas, "Sheet", {0, 0, 1000, 500});
    // Being shown and being reachable are separate questions: a full cover takes away every point
    // to hit, but only the zero alpha below makes the control count as not shown.
    EXPECT_FALSE(UiQuery::PointHitting(covered));
    EXPECT_TRUE(UiQuery::IsShown(covered));
    covered.Add<UiGroup>().alpha = 0;
    EXPECT_FALSE(UiQuery::IsShown(covered));
}

TEST_F(Pointers, ImmediateWidgetsAnswerAFingerFromTheTopLeft) {
    struct Panel : Component {
        int clicks = 0;
        bool ticked = false;
        void OnGui() override {
            // Adding up the results would expose a button that answers one tap more than once.
            clicks += Gui::Button({0, 0, 100, 40}, "Go");
            Gui::Window(1, {300, 0, 200, 200}, "Tuning", [this] { ticked = Gui::Toggle(ticked, "Fly"); });
        }
    };
    Gui::Install();
    const Panel& panel = Spawn<Panel>();
    RunFrames(2);
    Tap({50, 20});
    // Widgets measure from the top and fingers from the bottom. The button spans screen heights
    // 460 to 500, so this tap hits it and the one at 20 misses.
    Tap({50, 480});
    EXPECT_EQ(panel.clicks, 1);
    // The finger is already down when `Tap` puts it at the same point, so this is one press held
    // over more frames. Counted as two, it would tick the box and clear it again.
    Put({318, 456});
    Tap({318, 456});
    EXPECT_TRUE(panel.ticked);
}

}  // namespace
}  // namespace Engine
