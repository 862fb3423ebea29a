/*
 * Keeps one found flag for each collectible spawn point and carries it between the scene, the
 * profile and the player's messages. Set-up gathers the points, loads their flags, marks the taken
 * points and then counts each set. Later a picked object is traced through the link recorded when
 * it was created back to its point, whose flag is stored and counted before the find is announced.
 * Flags and points share their index, so neither list may change length or order without the
 * other.
 */
#include "game/quests/collectibles.h"

#include <unordered_map>

#include "game/combat/pickups/pickups.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/save/base_profile.h"
#include "game/core/world/respawner.h"
#include "game/hero/player/game_manager.h"
#include "game/quests/event_control.h"
#include "game/ui/hud/message_feed.h"

namespace Veltrane {
namespace {

constexpr const char* kProfileKey = "Collections";
/// Which point each flag belongs to, so that a change in the points keeps the finds of those that stay.
constexpr const char* kPointsKey = "CollectionsPoints";

/// What the point gives and where: not its name, whose number changes when a point is put before it.
std::string PointKey(const GameObjRespawner& point) {
    // Rounding to a tenth absorbs small shifts: 12.34 and 12.31 both give 12.3. Two points of one
    // kind within the same tenth on all axes would share a key.
    const Vec3 at = point.Object().Position();
    const std::string kind = point.ObjectPrefab ? point.ObjectPrefab->Name() : "";
    return Format("{} {:.1f} {:.1f} {:.1f}", kind, at.x, at.y, at.z);
}

// Empty for a point without a prefab, and for one whose prefab is no collectible.
Ref<GameCollectionPick> CollectibleOf(const GameObjRespawner& respawner) {
    return respawner.ObjectPrefab ? respawner.ObjectPrefab->Get<GameCollectionPick>() : nullptr;
}

void ReportSetComplete(CollectionTypes type) {
    if (type == CollectionTypes::Quorrel && *GameManager::ShowDebugs) Log::Info("You Have Collected All Quorrel.");
    GameEventControl::Instance()->Event.PickUpCollectionEvent(EnumName(type));
}

}  // namespace

// Searches the scene only while nothing is cached, so a call that finds nothing is followed by a
// new search at the next one.
Ref<GameCollectionPickUpsControl> GameCollectionPickUpsControl::Instance() {
    if (!*_instance) *_instance = Scenes::FindFirst<GameCollectionPickUpsControl>();
    return *_instance;
}

void GameCollectionPickUpsControl::OnCreate() {
    if (initialized) return;
    collectionRespauners = collectionsContainer->GetAllBelow<GameObjRespawner>(Search::All);
    // Stores cleared flags first, so that the load below reads them back. It needs the list of
    // points, which sets how many flags are written.
    if (restart) ResetCollections();
    LoadCollections();
    for (size_t i = 0; i < collectionRespauners.size(); ++i) {
        collectionRespauners[i]->SetCollectionRespawner();
        collectionRespauners[i]->SetIsTaken(collectinBools[i]);
    }
    // Objects linked before this point were placed without knowledge of the flags. Those whose
    // point turns out to be taken go back to the pool.
    for (const auto& [respawner, pickup] : respawnerPickUpDict)
        if (respawner->isTaken && pickup) GamePoolControl::Instance()->ReturnToPool(pickup);
    // Must come before AddRevard, which copies the totals into the rewards.
    RefreshAmmount();
    AddRevard();
    // Set before the event, so that a listener may already call SaveCollections.
    initialized = true;
    OnManagerInitAction();
}

void GameCollectionPickUpsControl::ResetCollections() {
    collectinBools.assign(collectionRespauners.size(), false);
    StoreCollections();
}

void GameCollectionPickUpsControl::LoadCollections() {
    const std::vector<bool> stored = BaseProfile::ResolveArray<bool>(kProfileKey);
    const auto points = BaseProfile::ResolveArray<std::string>(kPointsKey);
    collectinBools.assign(collectionRespauners.size(), false);
    if (stored.empty() || stored.size() != points.size()) {
        // An older save names no points: its flags go to the points in their order.
        for (size_t i = 0; i < collectinBools.size() && i < stored.size(); ++i) collectinBools[i] = stored[i];
    } else {
        // A save may name far more points than the city has, so only the city's own are looked for; where a point is
        // named twice, the later flag holds.
        std::vector<std::string> keys;
        // The map's views look into the strings of `keys`, so that vector has to be complete
        // before the first emplace. Growing it afterwards could move the strings.
        std::unordered_map<std::string_view, bool> found;
        for (const Ref<GameObjRespawner>& point : collectionRespauners) keys.push_back(PointKey(*point));
        for (const std::string& key : keys) found.emplace(key, false);
        // Say A and B were saved as true and false, and the city now holds C and A. B matches
        // nothing, C keeps the false it began with, and the flags become false, true.
        for (size_t i = 0; i < points.size(); ++i)
            if (const auto point = found.find(points[i]); point != found.end()) point->second = stored[i];
        for (size_t i = 0; i < collectinBools.size(); ++i) collectinBools[i] = found.at(keys[i]);
    }
    // Writes only when something differs. The second test catches a save without point names,
    // whose flags may already match.
    if (collectinBools != stored || points.size() != collectinBools.size()) StoreCollections();
}

// Before set-up the flags are not loaded yet, and storing them would overwrite the saved finds.
void GameCollectionPickUpsControl::SaveCollections() const {
    if (initialized) StoreCollections();
}

// Writes both arrays together, since loading pairs them by index and treats unequal lengths as an
// older save.
void GameCollectionPickUpsControl::StoreCollections() const {
    std::vector<std::string> points;
    for (const Ref<GameObjRespawner>& point : collectionRespauners) points.push_back(PointKey(*point));
    BaseProfile::ReplaceArray(collectinBools, kProfileKey);
    BaseProfile::ReplaceArray(points, kPointsKey);
}

void GameCollectionPickUpsControl::RefreshAmmount() {
    // Recounts from nothing, so it can run after each find without adding to earlier results.
    for (const CollectionTypes type : EnumValues<CollectionTypes>()) totalAmmount[type] = countAmmount[type] = 0;
    for (size_t i = 0; i < collectionRespauners.size(); ++i) {
        if (collectinBools[i]) collectionRespauners[i]->SetIsTaken(true);
        const Ref<GameCollectionPick> collectible = CollectibleOf(*collectionRespauners[i]);
        // A point that gives no collectible still has a flag, but counts towards no set.
        if (!collectible) continue;
        ++totalAmmount[collectible->CollectionType];
        countAmmount[collectible->CollectionType] += collectinBools[i] ? 1 : 0;
    }
}

void GameCollectionPickUpsControl::AddRevard() {
    for (const CollectionTypes type : {CollectionTypes::Olvessa, CollectionTypes::Quorrel, CollectionTypes::Threnwick})
        RewardList.push_back({type, totalAmmount[type], [type] { ReportSetComplete(type); }});
}

// Keeps the two maps mirror images. The pool may hand out an object that served another point, and
// a point may place a new object, so the old links of both go first.
void GameCollectionPickUpsControl::OnPickupCreate(const Ref<GameObjRespawner>& respawner,
                                                  const Ref<SceneObject>& pickupObject) {
    if (!pickupObject) return;
    std::erase_if(pickUpRespawnerDict, [&](const auto& link) { return link.second == respawner; });
    std::erase_if(respawnerPickUpDict, [&](const auto& link) { return link.second == pickupObject; });
    pickUpRespawnerDict[pickupObject] = respawner;
    respawnerPickUpDict[respawner] = pickupObject;
}

void GameCollectionPickUpsControl::ElementWasTaken(const Ref<SceneObject>& elem) {
    const auto link = pickUpRespawnerDict.find(elem);
    if (link == pickUpRespawnerDict.end()) return;
    // A point outside the container has no index, and so no flag to set.
    if (const int index = IndexOf(collectionRespauners, link->second); index >= 0) collectinBools[index] = true;
    StoreCollections();  // At once, with the money that the find pays: a kill must not bring the find back.
    // Recounted before the message and the rewards, so both include this find: with 4 of 10 found
    // before, the message says 5 / 10.
    RefreshAmmount();

    const Ref<GameCollectionPick> collectible = CollectibleOf(*link->second);
    if (!collectible) return;
    const CollectionTypes type = collectible->CollectionType;
    const std::string name = collectible->m_ShowedName.empty() ? EnumName(type) : collectible->m_ShowedName;
    GameInGameLogControl::Instance()->RegisterNewMessage(
        GameMessageType::Collect,
        Format("You have collected {} / {} of {}", countAmmount[type], totalAmmount[type], name));
    OnElementTakenEvent(type);
    for (const Reward& reward : RewardList)
        if (reward.collectionType == type && reward.count == countAmmount[type]) reward.Action();
}

}  // namespace Veltrane
