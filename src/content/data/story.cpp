// The two stories of Brasslune. After a change here, run the quest converter.
#include "content/data/story.h"

#include "content/city/city_plan.h"
#include "content/data/catalogue.h"
#include "game/quests/authoring/quest_nodes.h"
#include "game/ui/hud/dialogue.h"

namespace Content {
namespace {

using City::Place;
using Faction = GameHeroFaction;
using Lines = std::vector<GameDialogPopup::DialogReplica>;

// The names serve as keys: LookOfActor compares them with the name that a line of dialogue gives,
// so a new speaker with a look needs a row in kActorLooks as well.
constexpr const char *kWren = "Wren", *kHollis = "Sergeant Hollis", *kOtto = "Otto", *kYou = "You";
constexpr std::pair<std::string_view, std::string_view> kActorLooks[] = {
    {kWren, "Student"}, {kHollis, "Sergeant"}, {kOtto, "Docker"}, {kYou, "Hero"}};
// How near counts as there. Reach and the start of a quest use the first, and Drive uses the
// second, which is ten times as wide.
constexpr float kOnFootRadius = 0.6f, kDrivingRadius = 6;

Vec3 At(Place place) { return City::ThePlan().At(place).position; }
// Takes x and z as they are and sets only the height, so the caller must pick a spot that is
// paved. Crossroads does the same at road level, while Sidewalk and Kerbside move the point to the
// nearest fitting one in the plan.
Vec3 Paved(float x, float z) { return {x, City::kPavementLevel, z}; }
Vec3 Sidewalk(float x, float z) { return City::ThePlan().NearestSidewalk({x, 0, z}).position; }
Vec3 Kerbside(float x, float z) { return City::ThePlan().NearestKerbside({x, 0, z}).position; }
Vec3 Crossroads(float x, float z) { return {x, City::kRoadLevel, z}; }

/// Writes one quest. Each task that is added follows the one before it.
class Quest {
public:
    // The name goes to the quest's object, to its mark and into the names of its dialogues. The
    // title goes to QwestTitle alone.
    struct Heading {
        std::string name, title;
        Vec3 start;
        GameHeroUniversalReward reward;
    };
    enum class Offer { None, Weapon, Car };

    // AddNode needs the finished object, and members are initialised in the order of their
    // declaration, so object has to stay declared above node.
    Quest(SceneObject& parent, SceneObject& marks, const Heading& heading, Offer offer = Offer::None)
        : object(parent.AddChild(heading.name)), node(AddNode(object, offer)), marks(marks) {
        object.SetPosition(heading.start);
        node.QwestTitle = heading.title;
        node.Rewards = heading.reward;
        node.ShowQwestCompletePanel = true;
        node.AdditionalPointRadius = kOnFootRadius;
        // The mark gets a name and nothing else here; its position is not set.
        node.MMMark = marks.AddChild(heading.name);
    }

    // The new quest's object becomes a child of this one's, so a chain of calls goes one level
    // deeper per quest. Only object and marks are handed on. The last task, the vehicle task and
    // the dialogue count start afresh, so a quest cannot lead back to a vehicle of the quest
    // before it.
    Quest Then(const Heading& heading, Offer offer = Offer::None) const { return {object, marks, heading, offer}; }

    // Dialogues are numbered in the order of the calls: in Welcome, Opens makes "Tasko 1", Says
    // "Tasko 2" and Closes "Tasko 3". Adding one in between renames those that follow.
    std::string Dialogue(Lines lines) {
        const std::string name = Format("{} {}", object.Name(), ++dialogues);
        return ToJson(GameDialogPopup{.DialogName = name, .Replics = std::move(lines)}).Text();
    }
    void Opens(Lines lines) { node.StartDialog = Dialogue(std::move(lines)); }
    /// At the start of the next task. A task's own closing dialogue would also play when it is lost.
    void Says(Lines lines) { nextDialogue = Dialogue(std::move(lines)); }
    void Closes(Lines lines) { node.EndDialog = Dialogue(std::move(lines)); }

    template <class Node>
    Node& Task(std::string text, Vec3 position = {}) {
        // The number comes from the children that are already there, so the first task is "Task
        // 1". A following quest is a child too, and would use up a number if Then were called
        // before the tasks are added.
        SceneObject& child = object.AddChild(Format("Task {}", object.ChildCount() + 1));
        child.SetPosition(position);
        Node& task = child.Add<Node>();
        task.TaskText = std::move(text);
        // Taking the text also empties the store, so a dialogue from Says goes to one task. A
        // second Says before the task replaces the first, and one with no task after it is lost.
        task.DialogData = std::exchange(nextDialogue, {});
        // The first task has none before it to link from. The link is made before last moves on,
        // or the task would point to itself.
        if (last) last->NextTask = task;
        last = &task;
        return task;
    }

    // Another type of node fits if it has the two fields set here. The reference that comes back
    // lets the caller fill in what is special to that type.
    template <class Node = GameReachPointGameTaskNode>
    Node& Reach(std::string text, Vec3 point, float extraSeconds = 0) {
        Node& task = Task<Node>(std::move(text), point);
        task.AdditionalPointRadius = kOnFootRadius;
        task.AdditionalTimer = extraSeconds;
        return task;
    }

    /// Losing the vehicle leads back to the latest task that found one.
    template <class Node = GameDriveToPointGameTaskNode>
    Node& Drive(std::string text, Vec3 point, float extraSeconds = 0) {
        Node& task = Task<Node>(std::move(text), point);
        task.PointRadius = kDrivingRadius;
        task.AdditionalTimer = extraSeconds;
        // Still null if GetVehicle has not been called, so that call comes first. In TestDrive
        // both drives lead back to getting into Otto's car.
        task.PrevTask = vehicleTask;
        return task;
    }

    template <class Node = GameStealAVehicleGameTaskNode>
    Node& GetVehicle(std::string text, Vec3 position = {}) {
        Node& task = Task<Node>(std::move(text), position);
        task.MarksCount = 2;
        task.MarksType = "Enter";
        // Drives added from here on lead back to this task, until another GetVehicle takes its
        // place.
        vehicleTask = &task;
        return task;
    }

    /// Dying leads back to the task before it.
    void Collect(std::string text, GameQuestPickupType item, int count, Faction from) {
        // Kept first, because Task moves last on to the new node and PrevTask would then point to
        // the task itself. In FirstBlood this is the walk to the warehouses. A quest that began
        // with Collect would have null here.
        GameHeroTaskNode* before = last;
        auto& task = Task<GameCollectItemGameTaskNode>(std::move(text));
        task.PrevTask = before;
        task.QwestPickupType = item;
        task.ItemCount = count;
        task.TagetFaction = from;
    }

    SceneObject& object;
    GameQuestNode& node;

private:
    // Static, as it runs while the quest is still under construction. A weapon and a car use the
    // same type of node and differ only in the flag.
    static GameQuestNode& AddNode(SceneObject& object, Offer offer) {
        if (offer == Offer::None) return object.Add<GameQuestNode>();
        auto& node = object.Add<QuestNodeBuyItem>();
        node.BuyItemReward.isBuyRewardActive = true;
        node.BuyItemReward.rewardIsACarNotAWeapon = offer == Offer::Car;
        return node;
    }

    SceneObject& marks;
    // These point to nodes that the scene's objects hold, so a copied Quest refers to the same
    // tasks and owns none of them.
    GameHeroTaskNode *last = nullptr, *vehicleTask = nullptr;
    std::string nextDialogue;
    int dialogues = 0;
};

// Designated initialisers have to follow the order in which the reward declares its fields, so a
// new one cannot go just anywhere.
GameHeroUniversalReward Pay(int money, int experience) {
    return {.ExperienceReward = experience, .MoneyReward = money};
}
// The gems travel in MoneyReward, and the flag tells which currency it is: Gems(40, 900) means 40
// gems and 900 experience, with no money beside them.
GameHeroUniversalReward Gems(int gems, int experience) {
    return {.ExperienceReward = experience, .MoneyReward = gems, .RewardInGems = true};
}

// Wren runs a courier firm that the gangs are squeezing.

Quest Welcome(SceneObject& container, SceneObject& marks) {
    // The two stories start side by side: this one at x -6 and NightShift at x 6, both at z -102.
    Quest quest(container, marks, {"Tasko", "Welcome to Brasslune", Paved(-6, -102), Pay(500, 200)});
    quest.Opens({{kWren, "Nice landing! I'm Wren. I run Moonlight Couriers, or what the gangs have left of it."},
                 {kWren, "Follow the arrow to the foot of the Spire and let me see you move."}});
    quest.Reach("Go to the foot of the Spire", Paved(0, -25));
    quest.Says({{kWren, "That's the Spire. Lost? Look for the brass moon. Now come and meet me at the garage."}});
    quest.Reach("Meet Wren at the garage", At(Place::Garage));
    quest.Closes({{kWren, "Quick on your feet. You're hired."},
                  {kYou, "I didn't apply."},
                  {kWren, "Nobody does. Yellow marks on the map mean work."}});
    return quest;
}

Quest ToolsOfTheTrade(const Quest& before) {
    Quest quest = before.Then({"Buy item", "Tools of the Trade", Sidewalk(80, -128), Pay(300, 200)});
    quest.Opens(
        {{kWren, "My last courier met the dock gang with a clipboard. Open the store and buy a pistol, on me."}});
    auto& buy = quest.Task<GameBuyGameItemGameTaskNode>("Buy the pistol in the store");
    buy.ItemID = ItemId::kPistol;
    // This 400 belongs to the task and is separate from the 300 that the quest pays at its end.
    buy.AddMoneyBeforeStartTask = 400;
    quest.Closes({{kWren, "The end with the hole points away from you."}});
    return quest;
}

Quest FirstBlood(const Quest& before) {
    // Pay and Gems set no item, so a reward with one is written out here, as in PaperTrail.
    Quest quest = before.Then({"First Blood",
                               "Lost Property",
                               Sidewalk(170, -128),
                               {.ExperienceReward = 400, .MoneyReward = 900, .ItemRewardID = ItemId::kBat}});
    quest.Opens({{kWren, "The dock gang emptied my van: a whole crate of phones. They're using them to order pizza."}});
    quest.Reach("Go to the warehouses", Sidewalk(240, -128));
    quest.Collect("Take the phones back from the dock gang", GameQuestPickupType::Phone, 2, Faction::Gang);
    quest.Closes({{kWren, "Only slightly dented. Keep the bat, it came with the van."}});
    return quest;
}

Quest SpecialDelivery(const Quest& before) {
    Quest quest = before.Then({"Special delivery", "Special Delivery", Sidewalk(128, -80), Pay(1200, 400)});
    quest.Opens({{kWren, "Now I have parcels and no van. Borrow a car. Any car. Don't tell me whose."}});
    quest.GetVehicle("Get hold of a car").VehicleType = GameHeroGameHeroVehicleType::Car;
    quest.Drive("Drive to the park", Crossroads(-120, 120));
    quest.Says({{kWren, "One down. The rest goes to the Old Town. Leave the car there and walk away whistling."}});
    // Drive still sets the radius of 6 on this node. LeaveRange is a second distance beside it.
    auto& leave = quest.Drive<GameLeaveACarAtPointGameTaskNode>("Leave the car in the Old Town", Crossroads(-280, 40));
    leave.LeaveRange = 14;
    // Dialogue is called directly because the text goes into a field of this node. Says would keep
    // it for a following task, and there is none. It is the third of the quest, so its name is
    // "Special delivery 3".
    leave.AtPointDialog = quest.Dialogue({{kWren, "That's the spot. Out you get."}});
    return quest;
}

Quest TestDrive(const Quest& before) {
    // The offer changes the type of the quest's node, and the last task is of a buying type to
    // match. FieldTrial and Impound pair the two in the same way.
    Quest quest = before.Then({"Test drive", "Test Drive", Sidewalk(-250, 32), Pay(600, 400)}, Quest::Offer::Car);
    quest.Opens(
        {{kOtto,
          "Otto, of Otto's Autos. Wren says you keep losing cars. Try one of mine: it's just down the street."}});
    // Kerbside moves the point to the nearest kerb in the plan, so the numbers need not be exact.
    quest.GetVehicle<GameUseAVehicleGameTaskNode>("Get into Otto's car", Kerbside(-195, 0));
    quest.Drive("Try it on the way to the beach", Crossroads(-200, -360));
    quest.Drive("Bring it to Otto's garage", Crossroads(40, -120));
    quest.Reach<GameFinishDrivingAndBuyingGameQuestNode>("Get out and talk to Otto", At(Place::Garage));
    quest.Closes({{kOtto, "Hardly a scratch that I can't polish out. For a friend of Wren's, a friendly price."}});
    return quest;
}

Quest BreakTheFamily(const Quest& before) {
    GameHeroUniversalReward reward = Gems(40, 900);
    // Gems sets no relations, so they are added before the heading copies the reward. CheckOut
    // mirrors them, and the two rewards cancel out: -2 + 2 for the Mafia and 2 - 2 for the Yakuza.
    reward.RelationRewards = {{Faction::Mafia, -2}, {Faction::Yakuza, 2}};
    Quest quest = before.Then({"Break down mafia", "Family Business", Sidewalk(-48, -90), reward});
    quest.Opens({{kWren, "The dock gang only collects. The money goes to the family on Clock Square."},
                 {kWren, "I've left something by the tower. It's a loan, so bring it back."}});
    quest.Reach("Go to Clock Square", At(Place::OldTownSquare));
    auto& fight = quest.Task<GameMassacreGameTaskNode>("Clear the square");
    fight.WeaponItemID = ItemId::kAssaultRifle;
    fight.RequiredVictimsCount = 5;
    quest.Closes({{kWren, "No more protection money. Moonlight Couriers rides again!"},
                  {kWren, "There's always a rush job at the plaza if you're short of cash."}});
    return quest;
}

// Returns nothing, so no quest can be hung below this repeatable one and the branch ends here.
// BeachPatrol ends the other branch in the same way.
void RushHour(const Quest& before) {
    Quest quest = before.Then({"Rush hour", "Rush Hour", Paved(8, -98), Pay(700, 150)});
    quest.node.RepeatableQuest = true;
    quest.node.TimerValue = 45;
    quest.Opens({{kWren, "Two runs to the hospital and back, and the ice is melting. Go!"}});
    // Kept by reference, because the counter at the end needs a task to return to.
    auto& deliver = quest.Reach("Deliver the cool box to the hospital", At(Place::Hospital), 25);
    quest.Reach("Fetch the next one from the Spire", Paved(-24, -16), 25);
    // Closes the loop: ReturnTask leads back to the delivery, so one pair of tasks serves both of
    // the runs that Wren asks for. The text is empty because the counter gives the player nothing
    // to do.
    auto& laps = quest.Task<GameCounterGameTaskNode>("");
    laps.Counts = 2;
    laps.ReturnTask = deliver;
}

// Sergeant Hollis has work that the police cannot be seen to do.

Quest NightShift(SceneObject& container, SceneObject& marks) {
    Quest quest(container, marks, {"Night shift", "A Word with the Law", Paved(6, -102), Pay(500, 200)});
    quest.Opens({{kHollis, "You there, who just fell out of a helicopter. Sergeant Hollis, Brasslune police."},
                 {kHollis, "I could arrest you, or I could hire you. Follow the arrow while I make up my mind."}});
    quest.Reach("Go to the foot of the Spire", Paved(0, -25));
    quest.Says({{kHollis, "If you're ever lost, look for the brass moon. Now come to the station. Front door."}});
    quest.Reach("Report to the police station", At(Place::PoliceStation));
    quest.Closes({{kHollis, "Three gangs, eleven officers. You see my arithmetic."},
                  {kYou, "And I make twelve?"},
                  {kHollis, "You make no paperwork. Look for the yellow marks on your map."}});
    return quest;
}

Quest FieldTrial(const Quest& before) {
    Quest quest =
        before.Then({"Killer contract 1", "Field Trial", Sidewalk(180, -112), Pay(1500, 400)}, Quest::Offer::Weapon);
    quest.Opens(
        {{kHollis, "This was in the evidence locker, and I need to know if it works. I'll drop you at the docks."}});
    auto& ride = quest.Task<GameTeleportCharToPositionTaskNode>("Ride to the docks");
    // The destination goes into the node's own fields, so the task itself is added without a
    // position.
    ride.m_TargetPositon = Sidewalk(288, -84);
    ride.m_TargetRotation = Quat::FromYaw(90);
    quest.Task<GameMassacareBuyItemGameNode>("Try the weapon on the dock gang").RequiredVictimsCount = 3;
    quest.Reach<GameReachPointGameTaskNodeBuyItem>("Return the weapon to Hollis", Sidewalk(272, -60));
    quest.Closes({{kHollis, "It works. And look at that, the paperwork says it was sold at auction."}});
    return quest;
}

Quest MakeAnImpression(const Quest& before) {
    Quest quest = before.Then({"Killer contract 2", "Make an Impression", Sidewalk(288, -20), Gems(20, 400)});
    quest.Opens(
        {{kHollis, "They think you got lucky. Drop two of them before the first one lands, and they'll think again."},
         {kHollis, "And drop their stash in the harbour while you're there. Fly, it's quicker."},
         {kHollis, "Get to the point to throw crack away"}});
    quest.Reach("Go to the container yard", Sidewalk(368, 20));
    auto& combo = quest.Task<GameComboTGameaskNode>("Chain two takedowns");
    combo.WeaponDependent = false;
    combo.RequiredComboCount = 2;
    return quest;
}

Quest PaperTrail(const Quest& before) {
    Quest quest = before.Then({"Killer conract 3",
                               "Paper Trail",
                               Sidewalk(208, -20),
                               {.ExperienceReward = 500, .MoneyReward = 1200, .ItemRewardID = ItemId::kViperJacket}});
    quest.Opens(
        {{kHollis,
          "The family on Clock Square carries its accounts about in briefcases. The metro will get you there."}});
    quest.Reach("Go to Clock Square", At(Place::OldTownSquare));
    quest.Collect("Relieve the family of their briefcases", GameQuestPickupType::Case, 2, Faction::Mafia);
    quest.Closes({{kHollis, "Every page leads to the hotels on the beach. Have a jacket, you look like a suspect."}});
    return quest;
}

Quest Impound(const Quest& before) {
    Quest quest = before.Then({"Impound", "Seized Goods", Sidewalk(-272, -90), Pay(800, 400)}, Quest::Offer::Car);
    quest.Opens({{kHollis, "Their accountant won't be needing his car. Bring it in, and if you like it we'll talk."}});
    quest.GetVehicle<GameUseAVehicleGameTaskNode>("Get into the accountant's car", Kerbside(-275, -160));
    quest.Drive<GameDriveToPointGameTaskNodeBuyItem>("Drive it to the police station", Crossroads(200, -120));
    return quest;
}

Quest Getaway(const Quest& before) {
    Quest quest = before.Then({"Killer contract 4", "Witness Protection", Sidewalk(150, -128), Pay(2000, 600)});
    // The quest's own time. The two drives carry 20 more each, which makes 75 + 20 + 20 = 115 in
    // all, while the search for a vehicle carries none. Weigh the three numbers together when one
    // changes.
    quest.node.TimerValue = 75;
    quest.Opens({{kHollis, "My witness is on Fort Island and his boat leaves in a minute. Find wheels!"}});
    // VehicleType is not set, unlike in SpecialDelivery, so the node keeps its default.
    quest.GetVehicle("Find any vehicle");
    quest.Drive("Cross the bridge to Fort Island", Crossroads(280, 200), 20);
    quest.Drive<GameLeaveACarAtPointGameTaskNode>("Leave it by the lighthouse", Crossroads(440, 200), 20).LeaveRange =
        14;
    quest.Closes({{kHollis, "He talked. Mostly about your driving, but he talked."}});
    return quest;
}

Quest CheckOut(const Quest& before) {
    GameHeroUniversalReward reward = Gems(40, 900);
    reward.RelationRewards = {{Faction::Yakuza, -2}, {Faction::Mafia, 2}};
    Quest quest = before.Then({"Break down yakuza", "Check-out Time", Sidewalk(340, 208), reward});
    quest.Opens(
        {{kHollis, "It's the syndicate in the beach hotels. Get their room keys, then see that they check out."}});
    quest.Reach("Go to the hotels", Sidewalk(0, -352));
    quest.Collect("Take the syndicate's key cards", GameQuestPickupType::KeyCard, 2, Faction::Yakuza);
    auto& fight = quest.Task<GameMassacreGameTaskNode>("Hold off the rest");
    fight.WeaponItemID = ItemId::kShotgun;
    fight.RequiredVictimsCount = 4;
    quest.Closes({{kHollis, "Quietest night in years. Officially, we have never met."}});
    return quest;
}

void BeachPatrol(const Quest& before) {
    Quest quest = before.Then({"Beach patrol", "Beach Patrol", At(Place::Beach), Pay(500, 150)});
    quest.node.RepeatableQuest = true;
    quest.node.TimerValue = 20;
    quest.Opens(
        {{kHollis, "The lifeguard is off sick. To the end of the pier and back along the sand, at the double."}});
    quest.Reach("Run to the end of the pier", Paved(0, -478));
    // Only this task carries extra time, 30 beside the quest's 20.
    quest.Reach("Run along the promenade", Sidewalk(-90, -368), 30);
}

}  // namespace

QwestMakerNew& AddStory(SceneObject& parent, SceneObject& marks) {
    SceneObject& maker = parent.AddChild("Story");
    SceneObject& container = maker.AddChild("Container");
    // Read from the inside out: Welcome is built first, and each call hangs its quest below the
    // one that it is given. The Quest values are temporaries that last until the end of the
    // statement, while their objects stay in the tree. Each of these two lines gives the container
    // one child.
    RushHour(BreakTheFamily(TestDrive(SpecialDelivery(FirstBlood(ToolsOfTheTrade(Welcome(container, marks)))))));
    BeachPatrol(CheckOut(Getaway(Impound(PaperTrail(MakeAnImpression(FieldTrial(NightShift(container, marks))))))));
    // Added last, so the whole tree hangs below the maker's object before the maker exists.
    return maker.Add<QwestMakerNew>();
}

std::string ConvertStory() {
    SceneObject& root = Library::MakeTemplate("Authoring");
    QwestMakerNew& maker = AddStory(root, root.AddChild("Marks"));
    // Has to come after AddStory has finished the tree and before the list is read.
    maker.Rebuild();
    return QuestData_Model{maker.list}.ToText();
}

std::optional<std::string_view> LookOfActor(std::string_view actor) {
    // Compares the text, not the pointers, and needs the full name: "Sergeant Hollis" gives
    // "Sergeant", but "Hollis" alone gives nothing. The result views a string literal, so it stays
    // valid after the call.
    const auto* found = std::ranges::find(kActorLooks, actor, &std::pair<std::string_view, std::string_view>::first);
    if (found == std::end(kActorLooks)) return std::nullopt;
    return found->second;
}

}  // namespace Content
