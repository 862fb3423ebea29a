/*
 * Checks the path of a quest from scene nodes to data, to text and back, and the tools that
 * reorder, pick and fill quest lists by name. Nodes are built under one maker object, Rebuild
 * converts them into its list, and QuestData_Model writes or parses that list. Parents, children
 * and task links are pointers between quests, so the cases compare addresses as well as names to
 * prove that links lead into the new list.
 */
#include "game/quests/authoring/quest_data.h"
#include "game/quests/authoring/quest_nodes.h"
#include "game/quests/tasks/task_kinds.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

// Joins the names in list order, so that one short string checks both membership and order.
std::string NamesOf(const QuestList& quests) {
    std::string names;
    for (const auto& quest : quests) names += quest->Name;
    return names;
}

class QuestAuthoringTest : public EngineTest {
protected:
    /// A quest of one task.
    template <class Node = GameQuestNode>
    static SceneObject& AddQuest(SceneObject& parent, std::string name) {
        SceneObject& quest = parent.AddChild(std::move(name));
        quest.Add<Node>();
        // The task sits on a child object, whose position becomes the task's PointPosition.
        quest.AddChild("Reach", {1, 2, 3}).Add<GameReachPointGameTaskNode>();
        return quest;
    }

    // The order of these members matters: the maker and the container are both built on the root,
    // which must be initialised first.
    SceneObject& root = Library::MakeTemplate("Maker");
    QwestMakerNew& maker = root.Add<QwestMakerNew>();
    SceneObject& container = root.AddChild("Container");
};

TEST_F(QuestAuthoringTest, ATreeSurvivesConversionWritingAndReadingWithItsLinks) {
    SceneObject& a = AddQuest(container, "A");
    const auto reach = a.Child(0).Get<GameHeroTaskNode>();
    auto& counter = a.AddChild("Count").Add<GameCounterGameTaskNode>();
    // An inactive task is still converted, whereas the inactive quest X below is left out together
    // with its active child Y.
    counter.Object().SetActive(false);
    counter.ReturnTask = reach;
    // With ReturnTask above, this makes a loop between two tasks. The text must therefore store
    // links as references; writing each target in full would never end.
    reach->NextTask = counter;
    AddQuest<QuestNodeBuyItem>(a, "B").Get<QuestNodeBuyItem>()->BuyItemReward.rewardIsACarNotAWeapon = true;
    SceneObject& hidden = AddQuest(a, "X");
    hidden.SetActive(false);
    AddQuest(hidden, "Y");
    AddQuest(container, "C");
    maker.Rebuild();

    const std::string text = QuestData_Model{maker.list}.ToText();
    EXPECT_TRUE(Contains(text, "Veltrane.AllCompo.Qwest.GameReachPointGameTask"));
    const QuestList quests = QuestData_Model::Parse(text).lstQuest;
    // Children follow their parent at once: B, nested in A, comes before C.
    ASSERT_EQ(NamesOf(quests), "ABC");
    const TaskList& tasks = quests[0]->TasksList;
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0]->PointPosition, (Vec3{1, 2, 3}));
    EXPECT_EQ(tasks[0]->NextTask, tasks[1].get());
    EXPECT_EQ(dynamic_cast<GameCounterGameTask&>(*tasks[1]).ReturnTask, tasks[0].get());
    // A converted quest carries the node's -1, while a quest read from text without this member
    // gets 0, as the next test shows.
    EXPECT_EQ(quests[0]->MMMarkId, -1);
    EXPECT_EQ(quests[0]->QwestTree, QuestList{quests[1]});
    EXPECT_EQ(quests[1]->ParentQwest, quests[0].get());
    EXPECT_TRUE(dynamic_cast<GameQuestBuyItem&>(*quests[1]).buyItemReward.rewardIsACarNotAWeapon);
}

TEST_F(QuestAuthoringTest, MissingMembersKeepTheirDefaultsAndUnknownTypesFail) {
    const std::string list =
        R"({"lstQuest":[{"TasksList":[{"$type":"Veltrane.AllCompo.Qwest.KIND"}],"Rewards":null}]})";
    const QuestList quests = QuestData_Model::Parse(ReplaceAll(list, "KIND", "GameComboGameTask")).lstQuest;
    EXPECT_EQ(quests.at(0)->MMMarkId, 0);
    EXPECT_EQ(quests[0]->TasksList.at(0)->TaskStatus(), "\nMax combo achieved with Any: X0/10");
    // Unreplaced, KIND itself serves as the unknown type name. The null Rewards in the same text
    // was accepted above, so it is the type alone that fails.
    EXPECT_THROW(QuestData_Model::Parse(list), Failure);
}

TEST_F(QuestAuthoringTest, ALinkIntoAnotherQuestAbortsTheConversion) {
    const auto foreign = AddQuest(container, "A").Child(0).Get<GameHeroTaskNode>();
    AddQuest(container, "B").Child(0).Get<GameHeroTaskNode>()->NextTask = foreign;
    EXPECT_THROW(maker.Rebuild(), Failure);
    // The failed conversion leaves no half-built list behind, not even quest A, which is valid by
    // itself.
    EXPECT_TRUE(maker.list.empty());

    root.Add<GameQuestMaker>().Rebuild();
    EXPECT_TRUE(Logged("GameEventManager not found"));
}

TEST_F(QuestAuthoringTest, ListsAreChainedByName) {
    for (const char* name : {"A", "B", "C"}) AddQuest(container, name).Get<GameQuestNode>()->RepeatableQuest = true;
    maker.Rebuild();
    auto& source = Library::MakeAsset<GameQuestData>();
    source.questDataText = QuestData_Model{maker.list}.ToText();
    source.Load();
    EXPECT_EQ(source.QuestDataModel.lstQuest[2]->ParentQwest->Name, "B");

    auto& chain = Library::MakeAsset<GameQuestData2>();
    chain.questMainOfQuestConfig = source;
    // The list follows this order, not the source's, and each quest becomes the child of the one
    // before it: C holds A, A holds B, and B holds none, which reads "AB" when joined.
    chain.lstQuestConfig = {{"C"}, {"A"}, {"B"}};
    chain.ApplyQuestConfig();
    const QuestList& quests = chain.QuestDataModel.lstQuest;
    ASSERT_EQ(NamesOf(quests), "CAB");
    EXPECT_EQ(NamesOf(quests[0]->QwestTree) + NamesOf(quests[1]->QwestTree) + NamesOf(quests[2]->QwestTree), "AB");
    // Only the head of the chain keeps the repeatable flag, although all three had it in the
    // source.
    EXPECT_TRUE(quests[0]->RepeatableQuest);
    EXPECT_FALSE(quests[1]->RepeatableQuest);

    // One unknown name rejects the whole new order, and the earlier chain "CAB" stays as it was.
    chain.lstQuestConfig = {{"A"}, {"Nobody"}};
    chain.ApplyQuestConfig();
    EXPECT_TRUE(Logged("Cant find current Quest"));
    EXPECT_EQ(NamesOf(quests), "CAB");
}

TEST_F(QuestAuthoringTest, AnOutlineIsPickedLinkedAndFilledFromTheMainList) {
    for (const char* name : {"A", "B", "C"}) AddQuest(container, name).Get<GameQuestNode>()->QwestTitle = "Full";
    maker.Rebuild();
    auto& main = Library::MakeAsset<GameQuestData>();
    main.QuestDataModel = {maker.list};
    auto &old = Library::MakeAsset<GameQuestData2>(), &outline = Library::MakeAsset<GameQuestData2>();
    // The old format is a bare array, here with names only, so the titles checked later can come
    // from nowhere but the main list.
    old.questDataTextOld = R"([{"Name":"A"},{"Name":"B"},{"Name":"C"}])";
    old.LoadFromDataOld();

    outline.gameDataTest = old;
    // Names are added in the order asked for, and the unknown one adds nothing, which leaves "CA".
    for (const char* name : {"C", "Nobody", "A"}) {
        outline.questName = name;
        outline.ButtonAddQuestByName();
    }
    // A quest cannot become its own child: the later check finds A as C's only one.
    outline.questParentName = outline.questChildrenName = "C";
    outline.AddChildrenToParent();
    EXPECT_TRUE(Logged("Cant find Quest"));
    outline.questChildrenName = "A";
    outline.AddChildrenToParent();

    outline.questMain = main;
    outline.questCurrent = Library::MakeAsset<GameQuestData2>();
    // Quests take their content from the main list but their order and links from the outline. The
    // link leads to the filled A, not to the outline's own.
    outline.GetAllNewQuest();
    const QuestList& filled = outline.questCurrent->QuestDataModel.lstQuest;
    ASSERT_EQ(NamesOf(filled), "CA");
    EXPECT_EQ(filled[0]->QwestTitle, "Full");
    EXPECT_EQ(filled[0]->QwestTree, QuestList{filled[1]});
    outline.questCurrent->ButtonClear();
    // The quests themselves stay in the list; clearing removes the links between them.
    EXPECT_TRUE(filled[0]->QwestTree.empty());
}

}  // namespace
}  // namespace Veltrane
