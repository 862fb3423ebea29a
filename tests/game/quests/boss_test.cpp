/*
 * Drives a boss's decision states and its attacks through real engine frames and checks what they
 * leave behind. The decisions and weapons are counting fakes: the first test flips the answers and
 * reads how often one was asked, and the second reads how often each weapon fired. References
 * between components are filled in inside the callback given to Spawn, and frames run only after
 * that.
 */
#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/nav/nav_agent.h"
#include "game/quests/boss/boss_ai.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

using BossAI::State;

class Answer final : public GameDecision {
public:
    bool yes = false;
    // Mutable because Decide is const and must still count.
    mutable int asked = 0;

    bool Decide(GameStateManager&) const override { return ++asked, yes; }
};

class CountingWeapon final : public GameBossWeaponCore {
public:
    int shots = 0;

    void Shot(float, const Ref<GameBossControl>&) override { ++shots; }
    bool IsReady() const override { return true; }
};

using BossTest = EngineTest;

TEST_F(BossTest, TheFirstTransitionThatLeadsSomewhereEndsTheFrameAndRestartsTheClock) {
    auto &start = Library::MakeAsset<State>(), &next = Library::MakeAsset<State>();
    auto &first = Library::MakeAsset<Answer>(), &second = Library::MakeAsset<Answer>();
    start.transitions = {{first, "a", "b"}, {second, "c", "d"}};
    // The first transition leads back to its own state, so taking it shows only as a restarted
    // clock.
    start.OnCreateConnection("a", start);
    start.OnCreateConnection("c", next);
    auto& brain = Spawn<GameStateManager>([&](GameStateManager& each) {
        each.m_AiGragh = Library::MakeAsset<GameAIGraphCore>();
        each.m_AiGragh->m_StartState = start;
        each.m_Movment = Library::MakeTemplate("Legs").Add<GameBossMove>();
        each.m_Movment->m_NavAgent = each.m_Movment->Object().Add<NavAgent>();
    });
    brain.SetupAI(true, {});
    RunSeconds(1);
    EXPECT_NEAR(brain.stateTimeElapsed, 1, 0.05f);

    first.yes = second.yes = true;
    // While both answers were no, the frames above asked this one as well, so its count starts
    // over.
    second.asked = 0;
    RunFrames(3);
    EXPECT_EQ(second.asked, 0);
    EXPECT_EQ(brain.stateTimeElapsed, 0);

    // The first still answers yes but now leads nowhere, so the same frame goes on to the second.
    start.OnRemoveConnection("a");
    RunFrames();
    EXPECT_EQ(brain.currentState, &next);
}

TEST_F(BossTest, AnAttackFiresItsOwnWeaponOnceWhateverIsAskedMeanwhile) {
    auto& clip = Library::MakeAsset<Clip>("Swing");
    clip.events = {{0.5f, "Action"}, {0.9f, "EndAction"}};
    auto& graph = Library::MakeAsset<AnimGraph>();
    AnimLayer& layer = graph.AddLayer();
    layer.Add("Locomotion").To("Action", {When::On("DoAction")});
    layer.Add("Action", Ref(Library::MakeAsset<Clip>("DummyAction"))).Then("Locomotion");
    auto& shooting = Spawn<GameBossShooting>([&](GameBossShooting& each) {
        SceneObject& boss = each.Object();
        each.m_ShootingAudio = boss.Add<Speaker>();
        each.m_AnimationController = boss.Add<GameBossAnimManager>();
        each.m_AnimationController->m_MainAnimator = boss.Add<AnimPlayer>();
        boss.Get<AnimPlayer>()->SetGraph(graph);
        for (int i = 0; i < 2; ++i) {
            // Both weapons carry the same clip, so only their counts tell which one fired.
            each.weapons.emplace_back(boss.Add<CountingWeapon>());
            each.weapons.back()->weaponAnimationClip = clip;
            each.weapons.back()->weaponShotClip = std::make_shared<Sound>("shot", 0.1f, 8000, Sound::Generator());
        }
    });
    shooting.Atack(0);
    for (int frame = 0; frame < 45; ++frame) {
        RunFrames();
        shooting.Atack(1);
    }
    // Gives the clip time to pass EndAction, after which a new action may be played.
    RunSeconds(1);
    EXPECT_EQ(shooting.weapons[0].As<CountingWeapon>()->shots, 1);
    EXPECT_EQ(shooting.weapons[1].As<CountingWeapon>()->shots, 0);
    EXPECT_TRUE(shooting.m_AnimationController->CanPlayAction());
}

}  // namespace
}  // namespace Veltrane
