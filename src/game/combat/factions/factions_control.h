#pragma once

#include "engine/ui/fwd.h"
#include "game/combat/factions/relations.h"
#include "game/core/fwd.h"
#include "game/core/timing/timers.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// Answers who is whose friend, turns the hero's violence into crimes, and lets the police forget them again.
class GameHeroFactionsControl : public Component {
public:
    static constexpr int kOrder = -100;  ///< Displays and actors ask it as they wake.
    static constexpr const char* PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr const char* PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    static constexpr float PoliceRelationWarmingValue = 0.5f;

    float relationPlayerVsPolice = -0.5f;   ///< For each crime.
    float relationPlayerVsFrendly = -0.5f;  ///< For each crime, with every friend of the police.
    Ref<GameRelationControl> m_RelationManager;
    Ref<GameEvent> m_RelationChangeEvent;

    /// Fails when there is none.
    static Ref<GameHeroFactionsControl> Instance();

    GameHRelations GetRelations(GameHeroFaction entityFaction, GameHeroFaction targetFaction) const;
    GameHRelations GetPlayerRelations(GameHeroFaction faction) const;
    float GetPlayerRelationsValue(GameHeroFaction faction) const;
    float GetPlayerRelationNormalized(GameHeroFaction faction) const;
    GameHRelations GetNPCRelations(GameHeroFaction firstFac, GameHeroFaction secondFac) const;

    void ChangePlayerRelations(GameHeroFaction faction, float value);
    void ChangePlayerRelations(GameHeroFaction faction, GameHRelations newRelations);
    /// These two change the root's friends, not the root.
    void ChangeFriendlyFactionsRelation(GameHeroFaction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(GameHeroFaction rootFaction, GameHRelations newRelations);
    void RelationChanged() const;
    void ResetPoliceRelations();

    /// A crime, once for each victim that the police protect.
    void PlayerAttackHuman(Ref<GameActor> victim);
    void CommitedACrime();

    void SavePlayerRelations() const;
    void LoadPlayerRelations();
    static void ClearPlayerRelations();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void Recover();
    void ForgetVictim(Ref<SceneObject> returned);
    std::vector<GameHeroFaction> FriendsOf(GameHeroFaction rootFaction) const;

    std::vector<Ref<GameActor>> victimsList;
    GameSlowUpdateCore slowUpdateProc{{this, &GameHeroFactionsControl::Recover}, 1};
    float lastCrimeTime = 0;
};

/// Whether the two actors' factions are friendly with each other.
bool AreFriends(const GameActor& first, const GameActor& second);

/// The attention stars on the HUD. Bind `UpdateValues` to the relation-changed event.
class CurrentRelationsView : public Component {
public:
    struct RelationImage {
        Ref<UiImage> image;
        float relation = 0;  ///< Lit while the relation is below this.
        Color color;
    };

    Ref<GameRelationControl> m_RelationManager;
    GameHeroFaction m_ObservedFaction = GameHeroFaction::Police;
    Color m_NormalColor;
    std::vector<RelationImage> m_RelationViews;

    void UpdateValues();

private:
    void OnEnable() override { UpdateValues(); }

    int curStar = 0;
};

}  // namespace Veltrane
