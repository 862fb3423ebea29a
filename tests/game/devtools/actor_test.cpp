#include <thread>
#include "engine/physics/collider.h"

#include "game/devtools/actor/null_components.h"
#include "game/devtools/actor/utilities.h"
#include "game/devtools/spin/spin_displays.h"
#include "support/engine_test.h"

namespace Quenfel::Framework {
namespace {

class ActorFramework : public EngineTest {
protected:
    /// An actor with the given features, each set up by `configure` before any wakes.
    template <class... Features>
    static Actor& MakeActor(const std::function<void(SceneObject&)>& configure = {}) {
        // The features are added first so that configure can fetch them by type and set their
        // fields.
        return Spawn<Actor>([&](Actor& actor) {
            (actor.Object().Add<Features>(), ...);
            if (configure) configure(actor.Object());
        });
    }

    static Actor& MakeTarget(Vec3 position, const char* tag = "Target") {
        return MakeActor<SphereCollider>([=](SceneObject& object) {
            object.SetPosition(position);
            object.SetTag(tag);
        });
    }

    /// It would be its own nearest candidate.
    template <class Kind>
    static Kind& MakeFinder() {
        // The finder stays at the origin, so the x of a target is also its distance, and the
        // radius of 10 decides which ones count.
        return *MakeActor<SphereCollider, Kind>([](SceneObject& object) {
                    object.SetTag("Target");
                    Kind& finder = *object.Get<Kind>();
                    finder.radius = 10;
                    finder.tag = "Target";
                    finder.autoFindTarget = finder.removeTargetWhenKilled = true;
                }).template Get<Kind>();
    }

    // The brain asset is shared, not copied, so several thinkers can run on one. The component is
    // unlocked here so that it acts on its transitions.
    static Actor& MakeThinker(Brain& brain) {
        return MakeActor<StateComponent, BrainComponent>([&](SceneObject& object) {
            object.Get<BrainComponent>()->_brain = brain;
            object.Get<BrainComponent>()->_isLocked = false;
        });
    }

    static Brain& MakeBrain(std::vector<Transition> transitions) {
        auto& brain = Library::MakeAsset<Brain>();
        brain._stateDefaultRef = "StateDefault";
        brain._transitions = std::move(transitions);
        return brain;
    }

    template <class... Args>
    static std::shared_ptr<int> CountCalls(Event<Args...>& event) {
        // The listener owns a share of the counter, so the count stays valid whether the event or
        // the test lets go first. The listener is never removed, so it also counts as one on any
        // event whose listeners are checked.
        auto calls = std::make_shared<int>();
        event.Add([calls](Args...) { ++*calls; });
        return calls;
    }
};

struct Diary : BaseComponent, IEnable, IStart, IUpdate, IDisable, IDestroy, IListener {
    // Shared so that the text can still be read after the component is destroyed; a plain member
    // would vanish before its last entries could be checked.
    std::shared_ptr<std::string> text = std::make_shared<std::string>();

    void AwakeComponent(IActor&) override { *text += "awake "; }
    void OnAddListener(IActor&) override { *text += "add "; }
    void EnableComponent(IActor&) override { *text += "enable "; }
    void StartComponent(IActor&) override { *text += "start "; }
    void UpdateComponent() override { *text += "update "; }
    void DisableComponent(IActor&) override { *text += "disable "; }
    void OnRemoveListener(IActor&) override { *text += "remove "; }
    void DestroyComponent(IActor&) override { *text += "destroy"; }
};

TEST_F(ActorFramework, RelaysItsLifeOnlyToTheComponentsItWasCreatedWith) {
    Actor& actor = MakeActor<Diary>();
    // The second Diary joins after the actor has been created, so it is not among the components
    // the actor relays to and its text stays empty.
    const auto original = actor.Get<Diary>()->text, latecomer = actor.Object().Add<Diary>().text;
    RunFrames();
    actor.Object().DestroyNow();
    EXPECT_EQ(*original, "awake add enable start update disable remove destroy");
    EXPECT_EQ(*latecomer, "");
}

TEST_F(ActorFramework, MissingFeaturesGetStandInsThatMostlyFail) {
    Actor& actor = MakeActor<>();
    EXPECT_EQ(actor.Object().GetAll<BaseComponent>().size(), 9u);
    EXPECT_THROW(actor.MovementComponent()->MoveTo(kOne), Failure);
    EXPECT_THROW(actor.StateComponent()->ChangeState<IdleState>(), Failure);
    EXPECT_THROW(actor.StatsComponent()->GetStatsValue("HP"), Failure);
    actor.StatsComponent()->Init("HP", 100);
    actor.HealthComponent()->SetCurrentHealth(7);
    EXPECT_EQ(actor.HealthComponent()->CurrentHealth(), 7);
    EXPECT_EQ(actor.HealthComponent()->MaxHealth(), 0);
    EXPECT_EQ(Spawn<Bullet>().Object().GetAll<BaseBulletComponent>().size(), 2u);
}

TEST_F(ActorFramework, ModifiersAreFrozenWhenAddedAndMoveTheValueByTheirOwnAmountOnly) {
    Stats stat(40);
    // Half of 40 is fixed as 20 at this moment, making 60. The later base value of 10 does not
    // turn it into 5, and the added 2 gives 62.
    stat.AddModifier(50, 1, ModifierState::Multiply);
    // Stats hold whole numbers: 10.7 is cut to 10, not rounded to 11.
    stat.SetBaseValue(10.7f);
    stat.AddModifier(2, 2, ModifierState::Add);
    EXPECT_EQ(stat.Value(), 62);
    EXPECT_EQ(stat.BaseValue(), 10);

    stat.SetValue(30);
    const auto changes = CountCalls(stat.onStatsChanged);
    // The first modifier had a duration of 1 and runs out, taking back its own 20 from the 30 just
    // set. The second has 1 left and takes back its 2 on the next call, leaving 8.
    stat.UpdateModifier(1);
    EXPECT_EQ(stat.Value(), 10);
    stat.UpdateModifier(1);
    EXPECT_EQ(stat.Value(), 8);
    // Running out changes the value without calling onStatsChanged.
    EXPECT_EQ(*changes, 0);

    // Health taken before a poison comes stays taken when it comes and when it goes.
    Actor& actor = MakeActor<StatsComponent, HealthComponent>();
    actor.StatsComponent()->Init("HP", 100);
    actor.HealthComponent()->SetCurrentHealth(40);
    // The poison lowers the current health from 40 to 35 and gives the 5 back after half a second.
    // It must not refill the 60 already lost, nor leave the maximum lowered.
    actor.StatsComponent()->AddModifier("HP", -5, 0.5f, ModifierState::Add);
    EXPECT_EQ(actor.HealthComponent()->CurrentHealth(), 35);
    RunSeconds(1);
    EXPECT_EQ(actor.HealthComponent()->CurrentHealth(), 40);
    EXPECT_EQ(actor.HealthComponent()->MaxHealth(), 100);
}

TEST_F(ActorFramework, HealthIsCappedAboveOnlyAndAnnouncedOnceAfterASecondInit) {
    Actor& actor = MakeActor<StatsComponent, HealthComponent, ManaComponent>();
    IHealthComponent& health = *actor.HealthComponent();
    // Before any Init the two components differ: health answers not-a-number, mana answers 0.
    // Callers have to expect both.
    EXPECT_TRUE(std::isnan(health.Percent()));
    EXPECT_EQ(actor.ManaComponent()->Percent(), 0);

    const auto changes = CountCalls(actor.ActorAction().OnHealthChanged);
    actor.StatsComponent()->Init("hp", 100);
    actor.StatsComponent()->Init("HP", 100);
    EXPECT_EQ(*changes, 2);
    // This Init meets a component that already listens to the stat. Were it to listen again, the
    // single change further down would be announced twice.
    actor.StatsComponent()->Init("HP", 100);
    health.SetCurrentHealth(150);
    EXPECT_EQ(health.CurrentHealth(), 100);

    *changes = 0;
    // There is no floor at zero, so -20 is kept as it is. The 50 is refused while immortal and
    // announces nothing, so the one call counted comes from the -20.
    health.SetCurrentHealth(-20);
    health.SetImmortal(true);
    health.SetCurrentHealth(50);
    EXPECT_EQ(health.CurrentHealth(), -20);
    EXPECT_EQ(*changes, 1);

    // Mana likewise listens to its stat once, and neither leaves a listener behind.
    const auto manaChanges = CountCalls(actor.ActorAction().OnManaChanged);
    actor.StatsComponent()->Init("MANA", 40);
    actor.StatsComponent()->Init("MANA", 40);
    *manaChanges = 0;
    actor.ManaComponent()->SetCurrentMana(10);
    EXPECT_EQ(*manaChanges, 1);
    // These pointers keep both stats alive past the actor, which makes it possible to look at
    // their events afterwards. An event that tests false has no listeners left.
    const StatsPtr hp = health.Stats(), mana = actor.ManaComponent()->Stats();
    actor.Object().DestroyNow();
    EXPECT_FALSE(hp->onStatsChanged);
    EXPECT_FALSE(mana->onStatsChanged);
}

TEST_F(ActorFramework, AStatusAppliesOncePerIntervalAndEndsOnce) {
    struct Counted : Status {
        int applied = 0, ended = 0;
        void Apply() override { ++applied; }
        void End() override { ++ended; }
    };
    Actor& actor = MakeActor<>();
    auto& status = Spawn<Counted>();
    // Held by Ref because the shield's object goes away when it ends, and the Ref then reads as
    // empty. The counted status is still read after its end, so it must outlast it.
    const Ref<ShieldStatus> shield = Spawn<ShieldStatus>();
    status.applyAfterInterval = true;
    // With a duration of 3 the effect is applied at about 0, 1 and 2 seconds. At 3 it ends and is
    // not applied a fourth time.
    status.modifier.duration = shield->modifier.duration = 3;
    status.Init(actor);
    shield->Init(actor);
    RunFrames(2);
    EXPECT_EQ(status.applied, 1);
    RunSeconds(1);
    EXPECT_EQ(status.applied, 2);
    // About 2.8 seconds in: the third application is done and the end has not come yet.
    RunSeconds(1.8f);
    EXPECT_EQ(status.applied, 3);
    EXPECT_TRUE(shield);
    RunSeconds(0.3f);
    EXPECT_EQ(status.ended, 1);
    EXPECT_FALSE(shield);
    // Time goes on well past the end to show that neither method is called again.
    RunSeconds(2);
    EXPECT_EQ(std::pair(status.applied, status.ended), std::pair(3, 1));
}

// A guard that raises a defence while it lasts and takes its raise back when it ends.
TEST_F(ActorFramework, AnEffectThatUndoesItselfAtItsEndUndoesItOnce) {
    struct Guard : Status {
        // Apply and End write to the stat directly, with no modifier to undo the change, so the
        // result is right only if each runs exactly once.
        void Apply() override { Defence().SetValue(Defence().Value() + 10); }
        void End() override { Defence().SetValue(Defence().Value() - 10); }
        Stats& Defence() { return *actor->StatsComponent()->GetStatsValue("DEF"); }
    };
    Actor& actor = MakeActor<StatsComponent>();
    actor.StatsComponent()->Init("DEF", 50);
    auto& guard = Spawn<Guard>();
    guard.modifier.duration = 0.5f;
    guard.Init(actor);
    // No frame has run yet: Init itself applies the effect.
    EXPECT_EQ(actor.StatsComponent()->GetStatsValue("DEF")->Value(), 60);
    RunSeconds(1);
    // A missed end would leave 60 and a second one 40.
    EXPECT_EQ(actor.StatsComponent()->GetStatsValue("DEF")->Value(), 50);
}

TEST_F(ActorFramework, ActorsThatShareABrainEachSettleInTheirOwnState) {
    Brain& brain = MakeBrain({{._stateRef = "IdleState", ._conditionsRef = {"AI_Idle"}},
                              {._stateRef = "MoveState", ._conditionsRef = {"AI_Idle", "AI_Move"}}});
    Actor& first = MakeThinker(brain);
    // Attached before the first frame, so the step into IdleState is counted too.
    const auto changes = CountCalls(first.ActorAction().OnStateChanged);
    RunFrames(2);
    // The second thinker shares the brain asset. State kept in the asset instead of in each actor
    // would make the first one change again.
    MakeThinker(brain);
    RunFrames(5);
    EXPECT_EQ(*changes, 1);
    EXPECT_TRUE(first.StateComponent()->IsCurrentState<IdleState>());
    // The default name matches no state class, and asking for it yields an empty result, not a
    // failure.
    EXPECT_FALSE(first.StateComponent()->GetState("StateDefault"));

    // Only this call announces again, although IdleState is current already. The plain request for
    // the current state is ignored, and the one for MoveState is stopped by the lock.
    first.StateComponent()->ChangeStateIgnore<IdleState>();
    first.StateComponent()->ChangeState<IdleState>();
    first.StateComponent()->Lock(true);
    first.StateComponent()->ChangeState<MoveState>();
    EXPECT_EQ(*changes, 2);
}

// The second transition's state is another object of the registered class: asking for it changes nothing.
TEST_F(ActorFramework, ABrainThatKeepsAskingForTheCurrentStateAnnouncesItOnce) {
    Actor& actor = MakeThinker(MakeBrain(
        {{._stateRef = "IdleState", ._conditionsRef = {"AI_Idle"}}, {._stateRef = "IdleState", ._conditionsRef = {}}}));
    const auto changes = CountCalls(actor.ActorAction().OnStateChanged);
    // The brain gets several frames to ask again, so an announcement for each request would push
    // the count above 1.
    RunFrames(5);
    EXPECT_EQ(*changes, 1);
    EXPECT_TRUE(actor.StateComponent()->IsCurrentState<IdleState>());
}

TEST_F(ActorFramework, ABrainThatNamesAClassOfTheWrongKindFails) {
    // AI_Idle names a condition, as the brains above use it, and not a state. The failure arises
    // while the actor is being made, with no frame run, and is collected instead of thrown to the
    // test.
    MakeThinker(MakeBrain({{._stateRef = "AI_Idle"}}));
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(ActorFramework, TheNearestFinderSkipsItselfAndListensToOneDeathOnly) {
    Actor& far = MakeTarget({6, 0, 0});
    // The closest object of all, but with another tag, so distance alone must not decide.
    MakeTarget({1, 0, 0}, "Other");
    auto& finder = MakeFinder<FinderNearestComponent>();
    RunFrames(10);
    EXPECT_EQ(finder.target, &far);
    // Ten frames of searching found the same target again and again, yet there is one listener for
    // its death.
    EXPECT_EQ(far.ActorAction().OnDie.Listeners().size(), 1u);

    Actor& near = MakeTarget({3, 0, 0});
    RunFrames(2);
    EXPECT_EQ(finder.target, &near);
    // Changing target has to take the listener off the old one, or the death of far would clear a
    // target that is no longer far.
    EXPECT_FALSE(far.ActorAction().OnDie);

    const auto changes = CountCalls(finder.Actor()->ActorAction().OnTargetChanged);
    // Raises the event by hand, so near itself is unharmed. The target is checked before another
    // frame runs, since the search could find near again. Losing a target this way is not
    // announced as a change.
    near.ActorAction().OnDie(near);
    EXPECT_FALSE(finder.target);
    EXPECT_EQ(*changes, 0);
    // A finder that is destroyed must also leave no listener on a target that lives on.
    finder.Object().DestroyNow();
    EXPECT_TRUE(near.ActorAction().OnDie.Listeners().empty());
}

TEST_F(ActorFramework, ThePlainFinderKeepsItsTargetUntilForcedOrOutOfRange) {
    Actor& first = MakeTarget({6, 0, 0});
    auto& finder = MakeFinder<FinderComponent>();
    finder.changeTargetWhenTooFar = true;
    RunFrames(2);
    Actor& second = MakeTarget({3, 0, 0});
    // The request goes through the finder's own actor. With false a target already held is kept
    // even though second is nearer; with true the search is made afresh.
    finder.Actor()->ActorAction().OnFindTarget(false);
    EXPECT_EQ(finder.target, &first);
    finder.Actor()->ActorAction().OnFindTarget(true);
    EXPECT_EQ(finder.target, &second);
    // At 30 the target is beyond the radius of 10, and changeTargetWhenTooFar lets the finder drop
    // it and return to first.
    second.Object().SetPosition({30, 0, 0});
    RunFrames(3);
    EXPECT_EQ(finder.target, &first);
}

TEST_F(ActorFramework, CastingRestartsACooldownWhichEndsBeforeItsLastStepIsTold) {
    ISkillComponent& skills = *MakeActor<SkillComponent>().SkillComponent();
    const SkillPtr skill = skills.AddSkill("Bolt", 0, 5);
    std::string order;
    skill->OnCoolDownComplete = [&] { order += "done "; };
    // Steps with time left add nothing, so the text shows only the final step and its place after
    // the completion call.
    skill->OnCoolDown = [&](float left) { order += left <= 0 ? "over" : ""; };
    RunFrames(2);
    EXPECT_EQ(order, "done over");

    EXPECT_TRUE(skills.CastSkill("Bolt"));
    RunSeconds(1);
    // About 4 seconds are still left, yet the cast succeeds and sets the cooldown back to its full
    // 5. A caller that wants to wait must check the time itself.
    EXPECT_TRUE(skills.CastSkill("Bolt"));
    EXPECT_EQ(skill->CurrentTimeCoolDown, 5);
    // An unknown name is a quiet false, whereas adding a name twice throws.
    EXPECT_FALSE(skills.CastSkill("Other"));
    EXPECT_THROW(skills.AddSkill("Bolt", 0, 1), Failure);
}

TEST_F(ActorFramework, AMissingSkillTemplateHasOneStandIn) {
    auto& skills = Spawn<SkillDatas>();
    skills.lstSkill = {SceneObject::Create("Bolt")};
    EXPECT_EQ(&skills.GetSkill("Bolt"), &*skills.lstSkill.front());
    SceneObject& standIn = skills.GetSkill("Storm");
    for (int i = 0; i < 100; ++i) EXPECT_EQ(&skills.GetSkill(i % 2 ? "Storm" : "Hail"), &standIn);
    EXPECT_TRUE(standIn.Get<Bullet>());
    EXPECT_EQ(Scenes::FindAll<Bullet>().size(), 1u);
}

TEST_F(ActorFramework, TweensIgnoreTheLockAndStopWithoutCompleting) {
    Actor& actor = MakeActor<MovementComponent>();
    IMovementComponent& movement = *actor.MovementComponent();
    int arrivals = 0;
    movement.Lock(true);
    // At a speed of 8 the way to x = 4 takes half a second, so it is over within the 0.6 seconds.
    // The lock does not hold it back, while the MoveTo below is refused and the actor stays at 4.
    movement.MoveTweeningBaseSpeed_X(4, 8, [&] { ++arrivals; }, false, Ease::Linear);
    RunSeconds(0.6f);
    movement.MoveTo({});
    EXPECT_TRUE(Near(actor.Trans().Position(), {4, 0, 0}));
    EXPECT_TRUE(movement.Moving());

    movement.MoveTweening({}, 1, [&] { ++arrivals; }, false, Ease::Linear);
    RunSeconds(0.5f);
    // Halfway from 4 to 0 the actor stands at about 2. Stopping leaves it there and skips the
    // callback, so arrivals keeps the 1 from the first tween.
    movement.StopMove();
    RunSeconds(1);
    EXPECT_NEAR(actor.Trans().Position().x, 2, 0.1f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ActorFramework, SharedClipsKeepTheirMarksUntilTheLastAnimatorIsDisabled) {
    Clip& clip = Library::MakeAsset<Clip>("Run");
    clip.loop = true;
    auto& graph = Library::MakeAsset<AnimGraph>();
    graph.AddLayer().Add("Run", Ref<Clip>(clip));
    const auto makeAnimator = [&]() -> ClipAnimator& {
        return Spawn<ClipAnimator>(
            [&](ClipAnimator& animator) { animator.Object().Add<AnimPlayer>().SetGraph(graph); });
    };
    ClipAnimator &first = makeAnimator(), &second = makeAnimator();
    // Both animators play the same clip, but its two marks are put on once, not once for each
    // animator.
    EXPECT_EQ(clip.events.size(), 2u);

    // The first animator still needs the marks, so they must survive this; the completion counted
    // next depends on them.
    second.SetEnabled(false);
    const auto completions = CountCalls(first.onComplete);
    first.SetAnimation("Run", 0, false);
    RunSeconds(2.5f);
    EXPECT_EQ(*completions, 1);

    first.SetEnabled(false);
    EXPECT_TRUE(clip.events.empty());
    // The clip was cleared when its last user was disabled, so enabling one again has to put both
    // marks back.
    second.SetEnabled(true);
    EXPECT_EQ(clip.events.size(), 2u);
}

TEST_F(ActorFramework, TheCodeTimerHoldsOneTimingUntilItIsStartedAgain) {
    using namespace std::chrono_literals;
    // Ending a timing that was never started is harmless and reads as 0.
    CodeSpeed::EndCode();
    EXPECT_EQ(CodeSpeed::ElapsedSeconds(), 0);
    CodeSpeed::StartCode();
    std::this_thread::sleep_for(20ms);
    CodeSpeed::EndCodeToMilisecond();
    const double timed = CodeSpeed::ElapsedSeconds();
    // Slightly under the 20 milliseconds slept, to allow for clock resolution. There is no upper
    // bound because a sleep may last longer.
    EXPECT_GE(timed, 0.019);
    std::this_thread::sleep_for(5ms);
    // Exact equality is right here: the stored timing is read twice, and the 5 milliseconds in
    // between must not be added.
    EXPECT_EQ(CodeSpeed::ElapsedSeconds(), timed);
    CodeSpeed::StartCode();
    EXPECT_LT(CodeSpeed::ElapsedSeconds(), timed);
}

TEST_F(ActorFramework, AnItemGoesBackToItsPlaceAndSizeButKeepsItsTurn) {
    auto& item = Spawn<BaseItem>();
    item.Object().SetParent(SceneObject::Create("Hand"));
    // Pose and scale are set after the parent, so they are local to the hand, and SetDefault has
    // to reset them in that same space.
    item.Object().SetLocalPose({{1, 2, 3}, Quat::FromYaw(30)});
    item.Object().SetLocalScale({2, 2, 2});
    item.SetDefault();
    EXPECT_EQ(item.Object().LocalPosition(), Vec3{});
    EXPECT_EQ(item.Object().LocalScale(), kOne);
    // The turn is compared by angle with a small tolerance, while position and scale are set
    // outright and must match exactly.
    EXPECT_LT(AngleBetween(item.Object().LocalRotation(), Quat::FromYaw(30)), 0.01f);
}

TEST_F(ActorFramework, TheSpinClockCountsRealTimeFromItsReset) {
    using Veltrane::SpinRewardPref;
    *SpinRewardPref::disablePopup = true;
    // A second passes before the reset, so a clock that was not restarted would read about 1
    // instead of 0.
    RunSeconds(1);
    SpinRewardPref::resetSpinTime();
    EXPECT_FALSE(*SpinRewardPref::disablePopup);
    EXPECT_NEAR(SpinRewardPref::getSpinTime(), 0, 0.01f);
    // Game time stands still from here, so the 2 seconds read below can only come from real time.
    Clock::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_NEAR(SpinRewardPref::getSpinTime(), 2, 0.05f);
    EXPECT_EQ(*SpinRewardPref::spinWaitTime, 0);
}

}  // namespace
}  // namespace Quenfel::Framework
