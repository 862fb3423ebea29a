/*
 * Decides how factions stand to each other and moves the hero's standing with the police and their
 * friends. An attack on a protected victim goes through PlayerAttackHuman to CommitedACrime, which
 * lowers the relations; Recover later raises them step by step. The values live in the relation
 * manager's tables, and changes made through ChangePlayerRelations end in RelationChanged, so that
 * displays can refresh.
 */
#include "game/combat/factions/factions_control.h"

#include "engine/ui/graphics.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/save/base_profile.h"
#include "game/core/wiring/game_event.h"
#include "game/hero/actor/game_actor.h"
#include "game/live/telemetry/telemetry.h"

namespace Veltrane {
namespace {

constexpr GameHeroFaction kPolice = GameHeroFaction::Police;
constexpr float kSecondsUntilForgiven = 60;

RunStatic<Ref<GameHeroFactionsControl>> instance;

}  // namespace

bool AreFriends(const GameActor& first, const GameActor& second) {
    return GameHeroFactionsControl::Instance()->GetRelations(first.Faction, second.Faction) == GameHRelations::Friendly;
}

Ref<GameHeroFactionsControl> GameHeroFactionsControl::Instance() {
    if (!*instance) Fail("FactionsManager is not initialized");
    return *instance;
}

void GameHeroFactionsControl::OnCreate() {
    *instance = this;
    m_RelationManager->OnLoad();  // The asset outlives scenes, and each starts from the authored tables.
    // The saved values go over the authored ones, so this must follow OnLoad.
    LoadPlayerRelations();
    // Comes last so that a saved grudge of the police or their friends does not carry into the new
    // scene.
    ResetPoliceRelations();
}

void GameHeroFactionsControl::OnPhysicsStep() { slowUpdateProc.ProceedOnFixedUpdate(); }

GameHRelations GameHeroFactionsControl::GetRelations(GameHeroFaction entityFaction,
                                                     GameHeroFaction targetFaction) const {
    // Tested before equality, so two actors without a faction are neutral, not friends.
    if (entityFaction == GameHeroFaction::NoneFaction || targetFaction == GameHeroFaction::NoneFaction)
        return GameHRelations::Neutral;
    if (entityFaction == targetFaction) return GameHRelations::Friendly;
    // Both player tests must precede the NPC lookup, which knows nothing of the hero's changing
    // values and would add a neutral record for a pair it lacks.
    if (entityFaction == GameHeroFaction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == GameHeroFaction::Player) return GetPlayerRelations(entityFaction);
    return GetNPCRelations(entityFaction, targetFaction);
}

GameHRelations GameHeroFactionsControl::GetPlayerRelations(GameHeroFaction faction) const {
    return m_RelationManager->GetPlayerRelations(faction).CurrentRelations();
}

float GameHeroFactionsControl::GetPlayerRelationsValue(GameHeroFaction faction) const {
    return m_RelationManager->GetPlayerRelations(faction).RelationValue;
}

float GameHeroFactionsControl::GetPlayerRelationNormalized(GameHeroFaction faction) const {
    // Gives 1 at the friendly threshold, 0 at a value of 0 and a negative number below that.
    return GetPlayerRelationsValue(faction) / GameCharRelations::FriendlyRelationsTreshold;
}

GameHRelations GameHeroFactionsControl::GetNPCRelations(GameHeroFaction firstFac, GameHeroFaction secondFac) const {
    return m_RelationManager->GetNpcRelations(firstFac, secondFac);
}

void GameHeroFactionsControl::ChangePlayerRelations(GameHeroFaction faction, float value) {
    m_RelationManager->GetPlayerRelations(faction).ChangeRelationValue(value);
    RelationChanged();
}

void GameHeroFactionsControl::ChangePlayerRelations(GameHeroFaction faction, GameHRelations newRelations) {
    m_RelationManager->GetPlayerRelations(faction).SetCurrentRelations(newRelations);
    RelationChanged();
}

std::vector<GameHeroFaction> GameHeroFactionsControl::FriendsOf(GameHeroFaction rootFaction) const {
    std::vector<GameHeroFaction> friends;
    for (int i = 0; i < m_RelationManager->CountNPCRelations(); ++i) {
        const auto [first, second, relations] = m_RelationManager->GetNPCRelation(i);
        // A faction paired with itself is skipped, since callers treat the root separately.
        if (relations != GameHRelations::Friendly || first == second) continue;
        if (first != rootFaction && second != rootFaction) continue;
        // Pairs have no direction, so the root may stand on either side. A pair entered in both
        // orders would return the friend twice and change its relation twice; keep one record for
        // each pair.
        const GameHeroFaction other = first == rootFaction ? second : first;
        if (other != GameHeroFaction::NoneFaction) friends.push_back(other);
    }
    return friends;
}

void GameHeroFactionsControl::ChangeFriendlyFactionsRelation(GameHeroFaction rootFaction, float amount) {
    // FriendsOf returns its own list, so changing relations does not disturb the walk. The change
    // event is raised once for each friend.
    for (GameHeroFaction faction : FriendsOf(rootFaction)) ChangePlayerRelations(faction, amount);
}

void GameHeroFactionsControl::ChangeFriendlyFactionsRelation(GameHeroFaction rootFaction, GameHRelations newRelations) {
    for (GameHeroFaction faction : FriendsOf(rootFaction)) ChangePlayerRelations(faction, newRelations);
}

void GameHeroFactionsControl::RelationChanged() const {
    if (m_RelationChangeEvent) m_RelationChangeEvent->Raise();
}

void GameHeroFactionsControl::ResetPoliceRelations() {
    ChangePlayerRelations(kPolice, GameHRelations::Neutral);
    ChangeFriendlyFactionsRelation(kPolice, GameHRelations::Neutral);
}

void GameHeroFactionsControl::PlayerAttackHuman(Ref<GameActor> victim) {
    // The NPC table is asked directly, without the same-faction shortcut of GetRelations. A police
    // victim therefore counts only if the table lists the police as friendly with themselves.
    if (Has(victimsList, victim) || GetNPCRelations(victim->Faction, kPolice) != GameHRelations::Friendly) return;
    victimsList.push_back(victim);
    CommitedACrime();
    // Further hits on a listed victim are no new crime. Forgetting it on its return to the pool
    // lets the reused object count again.
    GamePoolControl::Instance()->AddBeforeReturnEvent(victim->Object(), {this, &GameHeroFactionsControl::ForgetVictim});
}

void GameHeroFactionsControl::ForgetVictim(Ref<SceneObject> returned) {
    std::erase_if(victimsList, [&](const Ref<GameActor>& victim) { return !victim || returned == &victim->Object(); });
}

void GameHeroFactionsControl::CommitedACrime() {
    // Once the police are hostile, further crimes lower nothing, for their friends either, but
    // they still restart the wait for forgiveness below.
    if (GetPlayerRelations(kPolice) != GameHRelations::Hostile) {
        ChangePlayerRelations(kPolice, relationPlayerVsPolice);
        ChangeFriendlyFactionsRelation(kPolice, relationPlayerVsFrendly);
    }
    lastCrimeTime = Clock::Now();
}

void GameHeroFactionsControl::Recover() {
    // After a crime at 100 seconds nothing happens up to and including 160. From then on each run
    // warms the police and their friends alike, until the police value is no longer negative.
    if (Clock::Now() <= lastCrimeTime + kSecondsUntilForgiven || GetPlayerRelationsValue(kPolice) >= 0) return;
    ChangePlayerRelations(kPolice, PoliceRelationWarmingValue);
    ChangeFriendlyFactionsRelation(kPolice, PoliceRelationWarmingValue);
}

void GameHeroFactionsControl::SavePlayerRelations() const {
    // The two arrays are parallel: the value at an index belongs to the faction at the same index,
    // so they must be written and read together.
    std::vector<int> factions;
    std::vector<float> values;
    m_RelationManager->SavePlayerRelations(factions, values);
    BaseProfile::ReplaceArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::ReplaceArray(values, PlayerRelationsValuesArrayName);
}

void GameHeroFactionsControl::LoadPlayerRelations() {
    m_RelationManager->LoadPlayerRalationVariables(BaseProfile::ResolveArray<int>(PlayerRelationsFactionsArrayName),
                                                   BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName));
}

void GameHeroFactionsControl::ClearPlayerRelations() {
    // Clears only the stored arrays; the relations in memory stay until they are loaded anew.
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

void CurrentRelationsView::UpdateValues() {
    const float value = m_RelationManager->GetPlayerRelations(m_ObservedFaction).RelationValue;
    // With a value of -3, an image whose relation is -2 is lit, and one at -5 keeps the normal
    // colour.
    for (const RelationImage& view : m_RelationViews)
        view.image->color = value < view.relation ? view.color : m_NormalColor;

    const int stars = GameCharRelations::StarsOf(value);
    // The exchange stores the new count and yields the old one, so only a change is logged. The
    // count starts at 0, so a first refresh with stars is logged too.
    if (std::exchange(curStar, stars) != stars) TelemetryManager::Instance()->LogEvent_StarChanged(stars);
}

}  // namespace Veltrane
