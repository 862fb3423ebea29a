#pragma once

#include <span>

#include "game/combat/fwd.h"
#include "game/core/wiring/list_asset.h"

namespace Veltrane {

/// The hero's standing with one faction.
struct GameCharRelations {
    static constexpr float HostileRelationsTreshold = -10, FriendlyRelationsTreshold = 10, OneStarWeight = 2;

    GameHeroFaction NpcFaction = GameHeroFaction::NoneFaction;
    float RelationValue = 0;

    GameHRelations CurrentRelations() const;
    void SetCurrentRelations(GameHRelations relations);
    void ChangeRelationValue(float value) { RelationValue += value; }

    /// The attention stars that a police relation of this value shows: none for 0 or more.
    static int StarsOf(float relationValue) {
        return relationValue < 0 ? static_cast<int>(-relationValue / OneStarWeight) : 0;
    }
};

/// How two factions treat each other, in either order.
struct GameHeroNpcRelations {
    GameHeroFaction FirstFaction = GameHeroFaction::NoneFaction;
    GameHeroFaction SecondFaction = GameHeroFaction::NoneFaction;
    GameHRelations TheirRelations = GameHRelations::Neutral;
};

class GameCharRelationsList : public BaseListScriptable<GameCharRelations> {};
class GameHeroNpcRelationsList : public BaseListScriptable<GameHeroNpcRelations> {};

/// The authored relation tables and the copies that play changes. Asking about a faction or pair that a table lacks
/// appends a neutral record, so keep no reference to a record.
class GameRelationControl : public Asset {
public:
    Ref<GameCharRelationsList> m_DefaultPlayerRaltions, m_PlayerRelationsListVariable;
    Ref<GameHeroNpcRelationsList> m_DefaultNPCRelations, m_NPCRelationsListVariable;
    std::vector<GameHeroFaction> ignoredFactionsToSave = {GameHeroFaction::Police, GameHeroFaction::Civilian};

    /// Starts both run-time tables from the authored ones.
    void OnLoad() override;

    void LoadDefaultPlayerRelationValues();
    void LoadDefaultNPCRelationValues();
    /// Nothing for an empty `factions`. Of arrays of unequal length the common part is read.
    void LoadPlayerRalationVariables(std::span<const int> factions, std::span<const float> values);
    void SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values) const;

    GameCharRelations& GetPlayerRelations(GameHeroFaction faction);
    GameHRelations GetNpcRelations(GameHeroFaction firstFac, GameHeroFaction secondFac);

    int CountNPCRelations() const;
    int CountPlayerRelations() const;
    GameHeroNpcRelations& GetNPCRelation(int index);
    GameCharRelations& GetPlayerRelation(int index);
    const std::vector<GameHeroFaction>& IgnoredFactionToSave() const { return ignoredFactionsToSave; }
};

}  // namespace Veltrane
