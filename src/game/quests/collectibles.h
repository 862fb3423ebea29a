#pragma once

#include <map>

#include "game/core/fwd.h"
#include "game/quests/fwd.h"

namespace Veltrane::inline AllCompo {

/// Knows which collectibles have been found, and stores each find as it is made.
class GameCollectionPickUpsControl : public Component {
public:
    /// After the quest manager, whose achievements listen to its set-up.
    static constexpr int kOrder = -39;

    using CollectionTypes = Veltrane::CollectionTypes;
    using OnElementTaken = Event<CollectionTypes>;
    using RewardAction = Engine::Action;

    /// Runs on the find that brings a set to `count`.
    struct Reward {
        CollectionTypes collectionType;
        int count;
        RewardAction Action;
    };

    bool restart = false;  ///< Wipes the finds at every start.
    /// The spawn points lie below it. The stored flags name their points, so a change in the points keeps the finds
    /// of those that stay.
    Ref<SceneObject> collectionsContainer;
    std::map<CollectionTypes, int> totalAmmount, countAmmount;
    Event<> OnManagerInitAction;
    OnElementTaken OnElementTakenEvent;

    /// Empty when the scene has none.
    static Ref<GameCollectionPickUpsControl> Instance();

    void OnPickupCreate(const Ref<GameObjRespawner>& respawner, const Ref<SceneObject>& pickupObject);
    /// Ignores an object that no collectible's spawn point placed.
    void ElementWasTaken(const Ref<SceneObject>& elem);

    void SaveCollections() const;
    void LoadCollections();
    void ResetCollections();
    void RefreshAmmount();
    void AddRevard();

private:
    void OnCreate() override;
    void StoreCollections() const;

    static inline RunStatic<Ref<GameCollectionPickUpsControl>> _instance;
    std::vector<Ref<GameObjRespawner>> collectionRespauners;
    std::vector<bool> collectinBools;
    std::map<Ref<SceneObject>, Ref<GameObjRespawner>> pickUpRespawnerDict;
    std::map<Ref<GameObjRespawner>, Ref<SceneObject>> respawnerPickUpDict;
    std::vector<Reward> RewardList;
    bool initialized = false;
};

}  // namespace Veltrane::inline AllCompo
