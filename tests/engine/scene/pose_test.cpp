#include <random>

#include "support/engine_test.h"

namespace Engine {
namespace {

struct MoveWatcher : Component {
    int notices = 0;
    void OnMoved() override { ++notices; }
};

/// What the tree should hold: each object's parent and local pose, and which world poses have been read since they
/// last went stale. A move reaches every object below it whose pose has been read since its last notice, and every
/// object below it that waits to hear of its place within the root.
struct Model {
    std::vector<int> parents;
    std::vector<Pose> locals;
    std::vector<bool> fresh, waits;
    std::vector<int> notices;

    Pose World(int index) const {
        const Pose pose = locals[index];
        return parents[index] < 0 ? pose : World(parents[index]) * pose;
    }
    bool IsWithin(int index, int ancestor) const {
        for (; index >= 0; index = parents[index])
            if (index == ancestor) return true;
        return false;
    }
    void Read(int index) {
        for (; index >= 0; index = parents[index]) fresh[index] = true;
    }
    /// A move of the root itself is none within it.
    void TellWaiting(int moved) {
        for (int index = 0; index < Count(parents); ++index)
            if (moved != 0 && waits[index] && IsWithin(index, moved)) {
                waits[index] = false;
                ++notices[index];
            }
    }
    void MarkStale(int index) {
        if (!fresh[index]) return;
        fresh[index] = false;
        ++notices[index];
        for (int child = 0; child < Count(parents); ++child)
            if (parents[child] == index) MarkStale(child);
    }
};

Pose RandomPose(std::minstd_rand& dice) {
    std::uniform_real_distribution<float> metres(-3, 3), degrees(-180, 180);
    return {{metres(dice), metres(dice), metres(dice)}, Quat::FromAngles({degrees(dice), degrees(dice), 0})};
}

using PoseTest = EngineTest;

// Moves, reads, new parents and watchers asking to hear of their places alone in a random order: every world pose
// read is its parents' poses composed, and each watcher hears of exactly the moves that the model says reach it,
// however much of the tree was read in between.
TEST_F(PoseTest, AMoveReachesEveryReadObjectBelowItOnceAndPosesFollow) {
    constexpr int kObjects = 12, kSteps = 3000;
    std::minstd_rand dice(7);
    Model model;
    std::vector<SceneObject*> objects;
    std::vector<MoveWatcher*> watchers;
    for (int i = 0; i < kObjects; ++i) {
        const int parent = i == 0 ? -1 : static_cast<int>(dice() % i);
        SceneObject& object = parent < 0 ? SceneObject::Create("0") : objects[parent]->AddChild(std::to_string(i));
        objects.push_back(&object);
        watchers.push_back(&object.Add<MoveWatcher>());
        model.parents.push_back(parent);
        model.locals.push_back(object.LocalPose());
        model.fresh.push_back(false);
        model.waits.push_back(false);
        model.notices.push_back(0);
    }

    std::minstd_rand asks(11);  // Apart, so that the moves are those of the tree without asks.
    for (int step = 0; step < kSteps; ++step) {
        if (asks() % 3 == 0) {
            const int asking = static_cast<int>(asks() % kObjects);
            objects[asking]->HearPlaceWithin(*objects[0]);
            model.waits[asking] = asking != 0;
        }
        const int index = static_cast<int>(dice() % kObjects);
        switch (dice() % 3) {
            case 0: {
                model.Read(index);
                const Pose expected = model.World(index), actual = objects[index]->WorldPose();
                ASSERT_TRUE(Near(actual.position, expected.position)) << "step " << step << ", object " << index;
                ASSERT_NEAR(std::abs(Dot(actual.rotation, expected.rotation)), 1, 1e-4f) << "step " << step;
                break;
            }
            case 1:
                model.locals[index] = RandomPose(dice);
                objects[index]->SetLocalPose(model.locals[index]);
                model.MarkStale(index);
                model.TellWaiting(index);
                break;
            default: {
                const int parent = static_cast<int>(dice() % kObjects);
                if (index == 0 || model.IsWithin(parent, index) || parent == model.parents[index]) break;
                // A new parent keeps the world pose: the object's pose and the new parent's are read on the way.
                model.Read(index);
                const Pose world = model.World(index);
                model.MarkStale(index);
                model.TellWaiting(index);
                model.parents[index] = parent;
                model.Read(parent);
                model.locals[index] = model.World(parent).Inverse() * world;
                objects[index]->SetParent(*objects[parent]);
                break;
            }
        }
        for (int i = 0; i < kObjects; ++i)
            ASSERT_EQ(watchers[i]->notices, model.notices[i]) << "step " << step << ", object " << i;
    }
}

TEST_F(PoseTest, OnlyTheWatchersThatAreThereHearOfAMove) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = root.AddChild("child");
    auto& first = child.Add<MoveWatcher>();
    auto& second = child.Add<MoveWatcher>();
    const auto moveAndRead = [&](float x) {
        root.SetLocalPosition({x, 0, 0});
        EXPECT_TRUE(Near(child.Position(), {x, 0, 0}));
    };

    moveAndRead(1);
    moveAndRead(2);
    first.DestroyNow();
    moveAndRead(3);
    auto& third = child.Add<MoveWatcher>();
    moveAndRead(4);
    EXPECT_EQ(second.notices, 3);
    EXPECT_EQ(third.notices, 1);
}

// A watcher that asks to hear of its place within a frame hears once of a change below the frame, though nobody reads
// its pose, and not of the frame's own moves.
TEST_F(PoseTest, AWatcherOfItsPlaceHearsOfChangesBelowItsFrameAlone) {
    SceneObject& frame = SceneObject::Create("frame");
    SceneObject& elbow = frame.AddChild("elbow");
    SceneObject& hand = elbow.AddChild("hand");
    const auto& watcher = hand.Add<MoveWatcher>();
    const auto noticesAfter = [&](const std::function<void()>& change) {
        const int before = watcher.notices;
        hand.HearPlaceWithin(frame);
        change();
        frame.SetLocalPosition({9, 0, 0});
        return watcher.notices - before;
    };
    EXPECT_EQ(noticesAfter([] {}), 0);
    EXPECT_EQ(noticesAfter([&] { elbow.SetLocalPosition({1, 0, 0}); }), 1);
    EXPECT_EQ(noticesAfter([&] { hand.SetLocalScale(kOne * 2); }), 1);
    EXPECT_EQ(noticesAfter([&] { elbow.SetParent(frame.AddChild("shoulder"), Keep::LocalPose); }), 1);
    EXPECT_EQ(noticesAfter([&] {
                  elbow.SetLocalPosition({2, 0, 0});
                  elbow.SetLocalPosition({3, 0, 0});
              }),
              1);
}

}  // namespace
}  // namespace Engine
