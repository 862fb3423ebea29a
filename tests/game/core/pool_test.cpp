#include "engine/anim/baked_clip.h"
#include "engine/anim/clip_player.h"
#include "game/core/core.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

struct Pooled : Component, GameActorIInitable {
    void Init() override { story += Object().Active() ? "init " : "? "; }
    void DeInit() override { story += Object().Active() ? "? " : "deinit "; }
    std::string story;
};

class PoolTest : public EngineTest {
protected:
    GamePoolControl& pool = Spawn<GamePoolControl>();
    const Ref<Pooled> prefab = Library::MakeTemplate("t").Add<Pooled>();
};

TEST_F(PoolTest, ItStartsWithTwoAndRefillsWhatATakeThatEmptiesItAsksFor) {
    const Ref<Pooled> first = pool.GetFromPool(prefab, {1, 2, 3});
    EXPECT_TRUE(Near(first->Object().Position(), {1, 2, 3}));
    EXPECT_FALSE(first->Object().Parent());
    RunSeconds(1);
    EXPECT_EQ(pool.TotalItemsCount, 2);

    pool.GetFromPool(prefab);  // Emptied: three owed, one a round, and a stock of twice the two out, one a step.
    for (const int total : {5, 5, 5, 5}) {
        RunSeconds(0.6f);
        EXPECT_EQ(pool.TotalItemsCount, total);
    }

    EXPECT_TRUE(pool.ReturnToPool(first));
    EXPECT_TRUE(pool.ReturnToPool(first));
    EXPECT_FALSE(pool.ReturnToPool(SceneObject::Create("Stranger")));
    EXPECT_EQ(first->Object().Parent()->Name(), "t_Pool");
    EXPECT_EQ(pool.GetFromPool(prefab), first);
    EXPECT_EQ(first->story, "init deinit init ");
    EXPECT_THROW(pool.GetFromPool(first), Failure);
}

TEST_F(PoolTest, ThePreparedKindsArePooledAsTheSceneStartsSoThatTakingOneClonesNothing) {
    pool.PreparedPrefabs = {{Ref<SceneObject>(prefab->Object())}, {nullptr}};
    RunFrames();
    EXPECT_EQ(pool.TotalItemsCount, 2);
    ASSERT_TRUE(pool.GetConfig("t"));
    pool.GetFromPool(prefab);
    RunSeconds(2);
    EXPECT_EQ(pool.TotalItemsCount, 2);
    EXPECT_EQ(pool.PendingRefills(), 0);
}

TEST_F(PoolTest, APreparedStockIsMadeUpOneAStepBesideWhatTakesAskFor) {
    const Ref<Pooled> other = Library::MakeTemplate("u").Add<Pooled>();
    const Ref<SceneObject> unforeseen = Library::MakeTemplate("w");
    pool.PreparedPrefabs = {{Ref<SceneObject>(prefab->Object()), 4}, {Ref<SceneObject>(other->Object()), 200}};
    RunFrames();
    EXPECT_EQ(pool.TotalItemsCount, 4);
    pool.GetFromPool(unforeseen);
    pool.GetFromPool(unforeseen);  // Emptied: three owed, one a round.
    const auto instances = [&](const std::string& name) {
        for (const GamePoolControl::Census& census : pool.Censuses())
            if (census.name == name) return census.instances;
        return 0;
    };
    // One towards the stocks in each physics step, in the order they were given, and never a batch in one frame.
    int total = pool.TotalItemsCount;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        EXPECT_LE(pool.TotalItemsCount - total, 2) << frame;  // A step's instance and an owed one.
        total = pool.TotalItemsCount;
    }
    EXPECT_EQ(instances("t"), 4);
    EXPECT_EQ(instances("w"), 5);
    EXPECT_GT(instances("u"), 2 + 40);  // A second's steps, one each.
    EXPECT_LT(instances("u"), 2 + 60);
    // Made up to the limit, not beyond it.
    RunSeconds(3);
    EXPECT_EQ(instances("u"), 100);
}

TEST_F(PoolTest, APoolStockedForTheMostOutAtOnceAsksForNothingMoreWhenAllOfItIsOut) {
    pool.PreparedPrefabs = {{Ref<SceneObject>(prefab->Object()), 4}};
    RunSeconds(1);
    for (int i = 0; i < 4; ++i) pool.GetFromPool(prefab);
    RunSeconds(5);
    EXPECT_EQ(pool.Censuses().front().made, 4);
    EXPECT_EQ(pool.Censuses().front().stock, 4);

    // One more than foreseen is made there and then, and asks for three more as its margin over the new high; the
    // stock does not double, as it does for a pool stocked by play alone.
    pool.GetFromPool(prefab);
    EXPECT_EQ(pool.PendingRefills(), 3);
    RunSeconds(5);
    EXPECT_EQ(pool.Censuses().front().made, 5 + 3);
    std::vector<Ref<Pooled>> more;
    for (int i = 0; i < 2; ++i) more.push_back(pool.GetFromPool(prefab));
    for (const Ref<Pooled>& item : more) pool.ReturnToPool(item);
    RunSeconds(5);
    EXPECT_EQ(pool.Censuses().front().made, 5 + 3) << "within the margin";
    for (int i = 0; i < 3; ++i) pool.GetFromPool(prefab);  // Eight out, beyond the high of five: it asks again.
    RunSeconds(5);
    EXPECT_EQ(pool.Censuses().front().made, 8 + 3);
}

// A spare of a kind seldom out lies idle until play first goes past its high, late in a run: a kind of many objects, as
// a ragdoll, keeps one spare over each new high, whether its pool was stocked ahead or by play, where a light kind
// keeps three, or twice what is out.
TEST_F(PoolTest, AKindOfManyObjectsKeepsOneSpareOverANewHighOfItOutAtOnce) {
    const auto ofManyParts = [](std::string name) -> SceneObject& {
        SceneObject& kind = Library::MakeTemplate(std::move(name));
        for (int part = 0; part < 34; ++part) kind.AddChild("Part");
        return kind;
    };
    SceneObject &heavy = ofManyParts("heavy"), &stocked = ofManyParts("stocked");
    pool.PreparedPrefabs = {{Ref<SceneObject>(stocked), 2}};
    RunSeconds(1);
    const auto made = [&](const std::string& name) {
        for (const GamePoolControl::Census& census : pool.Censuses())
            if (census.name == name) return census.made;
        return 0;
    };
    for (const Ref<SceneObject>& kind : {Ref<SceneObject>(prefab->Object()), Ref<SceneObject>(heavy)})
        for (int i = 0; i < 2; ++i) pool.GetFromPool(kind);
    for (int i = 0; i < 3; ++i) pool.GetFromPool(Ref<SceneObject>(stocked));
    RunSeconds(10);
    EXPECT_EQ(made("t"), 2 + 3);
    EXPECT_EQ(made("heavy"), 2 + 1);
    EXPECT_EQ(made("stocked"), 3 + 1);
    EXPECT_EQ(pool.PendingRefills(), 0);
}

TEST_F(PoolTest, ATakenInstanceLeftWithinOneGivenBackIsCountedAsStrandedUntilItComesBack) {
    const Ref<SceneObject> holderKind = Library::MakeTemplate("holder");
    const Ref<SceneObject> holder = pool.GetFromPool(holderKind);
    const Ref<Pooled> held = pool.GetFromPool(prefab), loose = pool.GetFromPool(prefab);
    held->Object().SetParent(holder);
    loose->Object().SetParent(SceneObject::Create("Elsewhere"));
    const auto stranded = [&](const std::string& name) {
        for (const GamePoolControl::Census& census : pool.Censuses())
            if (census.name == name) return census.stranded;
        return -1;
    };
    EXPECT_EQ(stranded("t"), 0);
    pool.ReturnToPool(holder);
    EXPECT_EQ(stranded("t"), 1);
    EXPECT_EQ(stranded("holder"), 0);
    pool.ReturnToPool(held);
    EXPECT_EQ(stranded("t"), 0);
}

TEST_F(PoolTest, CallbacksRunNewestFirstOnceAndDespiteAFailureOrASecondReturn) {
    const Ref<Pooled> item = pool.GetFromPool(prefab);
    std::string order;
    pool.AddBeforeReturnEvent(item, [&](Ref<SceneObject> object) { order += pool.ReturnToPool(object) ? "A" : "?"; });
    pool.AddBeforeReturnEvent(item, [&](Ref<SceneObject>) { Fail("B"); });
    pool.AddBeforeReturnEvent(item, [&](Ref<SceneObject> object) { order += object->Active() ? "C" : "?"; });
    pool.ReturnToPool(item);
    pool.ReturnToPool(pool.GetFromPool(prefab));
    EXPECT_EQ(order, "CA");
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(pool.ItemInUseCount, 0);
    EXPECT_NE(pool.GetFromPool(prefab), pool.GetFromPool(prefab));
}

TEST_F(PoolTest, AFullPoolFailsAndHoldsNoOtherUp) {
    std::vector<Ref<Pooled>> taken;
    for (int i = 0; i < 100; ++i) taken.push_back(pool.GetFromPool(prefab));
    Guarded(nullptr, [&] { pool.GetFromPool(prefab); });
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_TRUE(Logged("No such pool named t"));
    EXPECT_TRUE(Logged("PoolManager: pool, named t exceed maximum object count 100"));

    const Ref<SceneObject> other = Library::MakeTemplate("u");
    pool.GetFromPool(other);
    pool.GetFromPool(other);
    RunSeconds(65);
    EXPECT_EQ(pool.TotalItemsCount, 105);

    taken[0]->Object().DestroyNow();
    EXPECT_TRUE(pool.GetFromPool(prefab));
}

TEST_F(PoolTest, EveryTakeThatEmptiesAPoolQueuesARefillAndStocksItForTwiceWhatIsOut) {
    std::vector<Ref<Pooled>> taken;
    for (int i = 0; i < 10; ++i)
        taken.push_back(pool.GetFromPool(prefab));  // Each take after the second one empties it.
    const Ref<SceneObject> other = Library::MakeTemplate("u");
    pool.GetFromPool(other);
    pool.GetFromPool(other);
    EXPECT_EQ(pool.PendingRefills(), (9 + 1) * 3);
    const auto census = pool.Censuses();
    ASSERT_EQ(Count(census), 2);
    EXPECT_EQ(census[0].name, "t");
    EXPECT_EQ(census[0].instances, 10);
    EXPECT_EQ(census[0].inUse, 10);
    EXPECT_EQ(census[0].pendingRefills, 9 * 3);
    EXPECT_EQ(census[1].pendingRefills, 3);

    // However many requests queued for a pool, it is made up to twice the most that was out at once, and no more.
    RunSeconds(60);
    EXPECT_EQ(pool.Censuses()[0].made, 2 * 10);
    EXPECT_EQ(pool.PendingRefills(), 0);
    EXPECT_EQ(pool.TotalItemsCount, 2 * 10 + 2 + 3);

    // Play that keeps within that stock makes nothing more, however it comes and goes.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 9; ++i) taken.push_back(pool.GetFromPool(prefab));
        RunSeconds(5);
        for (int i = 0; i < 9; ++i) pool.ReturnToPool(taken[Count(taken) - 1 - i]);
        taken.resize(taken.size() - 9);
    }
    EXPECT_EQ(pool.Censuses()[0].made, 2 * 10);

    // A new most out at once that empties it doubles the stock again, within the pool's limit.
    for (const auto& [inUse, made] : {std::pair{20, 40}, {40, 80}, {80, 100}}) {
        while (Count(taken) < inUse) taken.push_back(pool.GetFromPool(prefab));
        RunSeconds(60);
        EXPECT_EQ(pool.Censuses()[0].made, made);
    }
}

TEST_F(PoolTest, APoolResamplesWhatItsKindPlaysAsItIsMadeNotAsAnInstanceFirstPlaysIt) {
    const auto clip = [](const char* name) -> Clip& {
        Clip& made = Library::MakeAsset<Clip>(name);
        made.length = 1;
        return made;
    };
    Clip& wave = clip("Wave");
    prefab->Object().AddChild("Arm").Add<ClipPlayer>().clips = {wave};
    pool.GetFromPool(prefab);
    wave.length = 3;  // A resampled clip no longer follows its tracks.
    EXPECT_EQ(wave.Baked().spans, clip("Unplayed").Baked().spans);
}

TEST_F(PoolTest, ADelayedReturnBelongsToOneUse) {
    const Ref<Pooled> item = pool.GetFromPool(prefab);
    pool.ReturnToPoolWithDelay(item, 1);
    pool.ReturnToPool(item);
    ASSERT_EQ(pool.GetFromPool(prefab), item);
    pool.ReturnToPoolWithDelay(item, 2.5f);
    RunSeconds(2.4f);
    EXPECT_TRUE(item->Object().Active());
    RunSeconds(0.2f);
    EXPECT_FALSE(item->Object().Active());
}

TEST_F(PoolTest, ASpawnPoolReusesWhatHasDespawnedItself) {
    SceneObject& spark = Library::MakeTemplate("Spark");
    spark.Add<DelayDespawn>().poolKey = PoolKeys::hit;
    SpawnPool& sparks = SpawnPools::Get(PoolKeys::hit);
    const Ref<SceneObject> first = sparks.Spawn(spark);
    RunSeconds(2.1f);
    EXPECT_FALSE(sparks.Despawn(first));
    EXPECT_EQ(sparks.Spawn(spark, kUp), first);
    EXPECT_TRUE(first->Active());
    EXPECT_NE(sparks.Spawn(spark), first);
}

}  // namespace
}  // namespace Veltrane
