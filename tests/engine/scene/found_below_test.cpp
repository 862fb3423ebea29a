/*
 * Holds a kept search against a fresh one: after each change to a tree, In must give the same
 * parts in the same order as GetAllBelow. One FoundBelow lives through the whole table, so
 * anything stale it keeps shows up in the next comparison. The end turns this round and checks
 * that moves and changes in another tree leave the edition as it was.
 */
#include "engine/scene/found_below.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

struct Part : Component {};

using FoundBelowTest = EngineTest;

std::vector<EntityId> Ids(const std::vector<Ref<Part>>& parts) {
    std::vector<EntityId> ids;
    for (const Ref<Part>& part : parts) ids.push_back(part.Id());
    return ids;
}

// Whatever changes the tree below, what is kept is what a search would find now, for as long as nothing changes.
TEST_F(FoundBelowTest, KeepsUpWithTheTreeBelow) {
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& arm = body.AddChild("Arm");
    arm.Add<Part>();
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    SceneObject& weapon = elsewhere.AddChild("Weapon");
    weapon.Add<Part>();
    FoundBelow<Part> found;
    // The rows build on each other, so their order counts: "given back" undoes the row before it,
    // and "a child destroyed" needs the Leg that the second row added.
    const std::pair<const char*, Action> changes[] = {
        {"a child added with one", [&] { arm.AddChild("Hand").Add<Part>(); }},
        {"one added to a child", [&] { body.AddChild("Leg").Add<Part>(); }},
        {"a child switched off", [&] { arm.SetActive(false); }},
        {"switched on again", [&] { arm.SetActive(true); }},
        {"one taken in from elsewhere", [&] { weapon.SetParent(&arm); }},
        {"given back", [&] { weapon.SetParent(&elsewhere); }},
        {"a clone put in", [&] { weapon.Clone(&body); }},
        {"one destroyed", [&] { arm.Get<Part>()->Destroy(); }},
        {"a child destroyed", [&] { body.Find("Leg")->Destroy(); }},
    };
    // Fills what is kept before the first change, so that the first row already tests a refresh.
    EXPECT_EQ(Ids(found.In(body)), Ids(body.GetAllBelow<Part>()));
    for (const auto& [what, change] : changes) {
        change();
        RunFrames();
        EXPECT_EQ(Ids(found.In(body)), Ids(body.GetAllBelow<Part>())) << what;
        // The same object answers both kinds of search in turn, so what it kept for one must not
        // be handed out for the other.
        EXPECT_EQ(Ids(found.In(body, Search::All)), Ids(body.GetAllBelow<Part>(Search::All))) << what;
    }
    const uint64_t edition = body.BelowEdition();
    body.SetPosition({1, 2, 3});
    arm.SetPosition({0, 1, 0});
    // The weapon hangs under elsewhere again by now, so this part lands outside the body's tree.
    weapon.AddChild("Elsewhere's").Add<Part>();
    RunFrames(3);
    EXPECT_EQ(body.BelowEdition(), edition) << "moved, and a change in another tree";
}

}  // namespace
}  // namespace Engine
