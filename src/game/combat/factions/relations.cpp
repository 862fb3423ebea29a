/*
 * Stores relations as records in shared list variables: a number for the hero with each faction,
 * and a fixed relation for each pair of NPC factions. Loading first copies the authored defaults
 * into the live lists, then lays the saved hero values over them. Lookups add a record when none
 * exists, so even a query can lengthen a list.
 */
#include "game/combat/factions/relations.h"

#include <unordered_map>

namespace Veltrane {

GameHRelations GameCharRelations::CurrentRelations() const {
    // Both thresholds belong to the outer relation. SetCurrentRelations depends on this, as it
    // stores exactly the threshold and expects the same relation back.
    if (RelationValue <= HostileRelationsTreshold) return GameHRelations::Hostile;
    return RelationValue < FriendlyRelationsTreshold ? GameHRelations::Neutral : GameHRelations::Friendly;
}

void GameCharRelations::SetCurrentRelations(GameHRelations relations) {
    if (relations == GameHRelations::Friendly) RelationValue = FriendlyRelationsTreshold;
    if (relations == GameHRelations::Neutral) RelationValue = 0;
    if (relations == GameHRelations::Hostile) RelationValue = HostileRelationsTreshold;
}

void GameRelationControl::OnLoad() {
    LoadDefaultPlayerRelationValues();
    LoadDefaultNPCRelationValues();
}

void GameRelationControl::LoadDefaultPlayerRelationValues() {
    // Copies the records, so later changes to the live list leave the authored ones as they were.
    m_PlayerRelationsListVariable->m_Details = m_DefaultPlayerRaltions->m_Details;
}

void GameRelationControl::LoadDefaultNPCRelationValues() {
    m_NPCRelationsListVariable->m_Details = m_DefaultNPCRelations->m_Details;
}

void GameRelationControl::LoadPlayerRalationVariables(std::span<const int> factions, std::span<const float> values) {
    // With nothing saved, the current values stay untouched.
    if (factions.empty()) return;
    // Factions absent from the save fall back to their authored values instead of keeping those of
    // the running game.
    LoadDefaultPlayerRelationValues();
    // As `GetPlayerRelations` finds them, through an index: a damaged save may name a great many factions.
    std::vector<GameCharRelations>& records = m_PlayerRelationsListVariable->m_Details;
    std::unordered_map<GameHeroFaction, size_t> recordOf;
    // try_emplace keeps the first index of a repeated faction, the same record that a search from
    // the front finds.
    for (size_t i = 0; i < records.size(); ++i) recordOf.try_emplace(records[i].NpcFaction, i);
    // If the arrays differ in length, the surplus entries have no partner and are ignored.
    for (size_t i = 0; i < std::min(factions.size(), values.size()); ++i) {
        const auto faction = static_cast<GameHeroFaction>(factions[i]);
        if (Has(ignoredFactionsToSave, faction)) continue;
        // The size before the append is the index of the new record: with 3 records, an unknown
        // faction gets index 3 and lands there. If the save repeats a faction, its last value
        // wins.
        const auto [record, added] = recordOf.try_emplace(faction, records.size());
        if (added) records.emplace_back(faction);
        records[record->second].RelationValue = values[i];
    }
}

void GameRelationControl::SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values) const {
    for (const GameCharRelations& record : m_PlayerRelationsListVariable->m_Details) {
        if (Has(ignoredFactionsToSave, record.NpcFaction)) continue;
        // Appends to both lists in step, so the caller should pass them empty.
        factions.push_back(static_cast<int>(record.NpcFaction));
        values.push_back(record.RelationValue);
    }
}

GameCharRelations& GameRelationControl::GetPlayerRelations(GameHeroFaction faction) {
    std::vector<GameCharRelations>& records = m_PlayerRelationsListVariable->m_Details;
    const auto found = std::ranges::find(records, faction, &GameCharRelations::NpcFaction);
    // Adding a record may move the whole list in memory, so do not keep a returned reference
    // across a call for another faction.
    return found != records.end() ? *found : records.emplace_back(faction);
}

GameHRelations GameRelationControl::GetNpcRelations(GameHeroFaction firstFac, GameHeroFaction secondFac) {
    for (const auto& [first, second, relations] : m_NPCRelationsListVariable->m_Details) {
        if ((first == firstFac && second == secondFac) || (first == secondFac && second == firstFac)) return relations;
    }
    // The neutral answer is stored as well, so the pair is found next time and counts in
    // CountNPCRelations.
    m_NPCRelationsListVariable->Add({firstFac, secondFac, GameHRelations::Neutral});
    return GameHRelations::Neutral;
}

int GameRelationControl::CountNPCRelations() const { return m_NPCRelationsListVariable->Count(); }

int GameRelationControl::CountPlayerRelations() const { return m_PlayerRelationsListVariable->Count(); }

GameHeroNpcRelations& GameRelationControl::GetNPCRelation(int index) { return m_NPCRelationsListVariable->Item(index); }

GameCharRelations& GameRelationControl::GetPlayerRelation(int index) {
    return m_PlayerRelationsListVariable->Item(index);
}

}  // namespace Veltrane
