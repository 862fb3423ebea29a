/*
 * Sets up everything fights need, in two stages. `DefineCombatContent` registers templates and the
 * faction assets in the `Library`; `AddCombat` then creates the "Combat" object with its
 * controllers, shared effects, pickups and beach markers, and fills the template lists of the
 * HUD's `GameMode`. The definitions must come first, because the second stage looks up by path and
 * name what the first has registered.
 */
#include "content/templates/combat/combat_scene.h"

#include "content/city/city_plan.h"
#include "content/screens/combat/combat_hud.h"
#include "content/screens/hud/hud.h"
#include "content/sound/sounds.h"
#include "content/templates/combat/npcs.h"
#include "content/templates/combat/ordnance.h"
#include "content/templates/combat/parts.h"
#include "content/templates/combat/pickups.h"
#include "content/templates/combat/ragdolls.h"
#include "content/templates/combat/weapons.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/combat/combos/combo_control.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/pickups/pickups.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/core/wiring/game_event.h"
#include "game/hero/motion/anim_companions.h"
#include "game/ui/hud/game_mode.h"

namespace Content {
namespace {

using Faction = GameHeroFaction;

// Used both to define and to fetch the assets, so that the two stages cannot drift apart.
constexpr const char *kRelationsPath = "Factions/Relations", *kRelationChangedPath = "Events/RelationChanged";

// Creates four lists but puts entries into the two defaults only; the two `Variable` lists get
// none here.
void FillRelations(GameRelationControl& relations) {
    using enum GameHeroFaction;
    using enum GameHRelations;
    relations.m_PlayerRelationsListVariable = Library::MakeAsset<GameCharRelationsList>();
    relations.m_NPCRelationsListVariable = Library::MakeAsset<GameHeroNpcRelationsList>();

    relations.m_DefaultPlayerRaltions = Library::MakeAsset<GameCharRelationsList>();
    relations.m_DefaultPlayerRaltions->m_Details = {{Civilian, 0}, {Police, 0},        {Military, 0},
                                                    {Gang, -4},    {Rednecks, -2},     {Mafia, -2},
                                                    {Yakuza, -2},  {Transformer, -10}, {BossMafia, -10}};

    relations.m_DefaultNPCRelations = Library::MakeAsset<GameHeroNpcRelationsList>();
    // Each pair is written once, in one direction: there is {Gang, Mafia} but no {Mafia, Gang}.
    relations.m_DefaultNPCRelations->m_Details = {
        // Harming a friend of the police is a crime.
        {Civilian, Police, Friendly},   {Police, Police, Friendly},   {Military, Police, Friendly},
        {Civilian, Military, Friendly}, {Mafia, BossMafia, Friendly}, {Gang, Rednecks, Hostile},
        {Gang, Mafia, Hostile},         {Gang, Yakuza, Hostile},      {Mafia, Yakuza, Hostile},
    };
}

// Puts the idle effect and its `GameGunFX` on the same new object and returns the component, ready
// for a slot of the weapon manager.
GameGunFX& AddMuzzleFlash(SceneObject& parent, std::string name, std::string_view effect) {
    SceneObject& flash = parent.AddChild(std::move(name));
    AddIdleEffect(flash, effect);
    return flash.Add<GameGunFX>();
}

// Builds one set of effect objects under the combat root for all fighters to share: muzzle
// flashes, explosions, tracers, blood and sparks. Most get a child of their own, while
// `PrefabManager` sits on the root itself.
void AddSharedEffects(SceneObject& root) {
    SceneObject& weapons = root.AddChild("WeaponEffects");
    auto& manager = weapons.Add<GameHeroWeaponManager>();
    manager.GunShotSfx = AddMuzzleFlash(weapons, "Gun", "MuzzleFlash");
    manager.LaserShotSfx = AddMuzzleFlash(weapons, "Laser", "MuzzleLaser");
    manager.AlternativeLaserShotSfx = AddMuzzleFlash(weapons, "RedLaser", "Sparks");

    AddIdleEffect(root.AddChild("Explosions").Add<GameExplosionFX>().Object(), "Explosion");
    root.AddChild("Tracers").Add<GameTraceFX>();
    root.Add<PrefabManager>().hit = Library::Template(ShotEffects::kMeleeHit);

    // Blood and sparks objects share this rotation, which turns their forward direction up.
    const Quat upward = Quat::Facing(kUp, kForward);
    auto& blood = root.AddChild("Blood", {}, upward).Add<GameBloodHitEffCore>();
    // Blood takes the whole list of emitters found from its effect's object, whereas sparks take
    // only the one that `AddIdleEffect` returns.
    blood.m_Particles = AddIdleEffect(blood.Object(), "Blood").Object().GetAllBelow<ParticleEmitter>();
    blood.countEmit = 6;
    auto& sparks = root.AddChild("Sparks", {}, upward).Add<GameSparksHitEffCore>();
    sparks.m_Particles = {AddIdleEffect(sparks.Object(), "Sparks")};
}

// Hands the controller the templates for dropped items and one sound per kind of pickup, each in
// its default variant.
void AddPickupControl(SceneObject& root) {
    auto& pickups = root.AddChild("Pickups").Add<GamePickControl>();
    pickups.Pickups = DroppedPickupTemplates();
    pickups.MoneyPickupSound = SoundOf(Sfx::PickMoney);
    pickups.BulletsPickupSound = SoundOf(Sfx::PickAmmo);
    pickups.HealthPackPickupSound = SoundOf(Sfx::PickHealth);
    pickups.QuestItemPickupSound = SoundOf(Sfx::PickQuestItem);
    pickups.WeaponItemPickupSound = SoundOf(Sfx::PickWeapon);
    pickups.CollectionItemPickupSound = SoundOf(Sfx::PickCollectible);
}

void FillTemplateLists(GameMode& mode) {
    mode.fireEffect = Library::Template(ShotEffects::kFireEffect);
    mode.objBulletTrailPrefab = Library::Template(ShotEffects::kBulletTrail);
    mode.objHitGroundPrefab = Library::Template(ShotEffects::kHitGround);
    mode.lstPolice = NpcTemplatesOf(Faction::Police);
    // Both lists start with the civilians. The loop below then extends `monsterPrefabs` alone, so
    // it has to come after this assignment, which would otherwise overwrite the four looks.
    mode.npcPrefabs = mode.monsterPrefabs = NpcTemplatesOf(Faction::Civilian);
    for (const std::string_view look : {"Punk", "Rancher", "Mobster", "Blade"})
        mode.monsterPrefabs.emplace_back(NpcTemplate(look));
}

}  // namespace

/// Marks the water beyond each beach for the feelers of fighting NPCs, so that one who flees turns along the shore
/// instead of running into the sea. It rises only a little above the surface: a pier's deck stands higher.
void MarkBeachWater(SceneObject& root) {
    constexpr float kAboveSurface = 1.5f;
    using namespace City;
    // How far down the slope from pavement to shallows' foot the water begins. If the ground fell
    // from 0 to -4 with the water at -1, the share would be 0.25; a beach from 100 in the north to
    // 60 in the south would then have its waterline at 90.
    const float waterlineShare = Fraction(kPavementLevel, kShallowsFoot, kWaterLevel);
    for (const Area& shallows : ThePlan().shallows) {
        const float waterline = Mix(shallows.north, shallows.south, waterlineShare);
        // The box spans from the waterline to the southern edge. In that example it is 30 long and
        // centred on 75. Its centre is raised by half its height, so its underside lies exactly on
        // the water.
        SceneObject& mark = root.AddChild(
            "BeachWater", {shallows.Center().x, kWaterLevel + kAboveSurface / 2, (waterline + shallows.south) / 2});
        mark.SetLayer(Layers::kIgnoreRays);
        // As a trigger it blocks nobody's movement, and its layer keeps it apart from the ordinary
        // colliders.
        mark.Add<BoxCollider>(Vec3{shallows.Width(), kAboveSurface, waterline - shallows.south}).SetTrigger();
    }
}

// Only registers content; call it before `AddCombat`, whose `GetAsset` calls use the two paths
// defined at the end.
void DefineCombatContent() {
    DefineOrdnanceTemplates();
    DefineWeaponTemplates();
    DefineRagdollTemplates();
    DefineNpcTemplates();
    DefinePickupTemplates();
    Library::DefineAsset<GameRelationControl>(kRelationsPath, FillRelations);
    Library::DefineAsset<GameEvent>(kRelationChangedPath);
}

// Builds the scene part under one root. The factions component is made first because the wanted
// stars are attached to it later, by which time its relations and change event are set.
void AddCombat() {
    SceneObject& root = SceneObject::Create("Combat");
    auto& factions = root.Add<GameHeroFactionsControl>();
    factions.m_RelationManager = Library::GetAsset<GameRelationControl>(kRelationsPath);
    factions.m_RelationChangeEvent = Library::GetAsset<GameEvent>(kRelationChangedPath);
    root.AddChild("Ammunition").Add<GameAmmoController>();  // The store places the stocks.
    AddSharedEffects(root);
    AddPickupControl(root);
    // Writes into the HUD's own `GameMode`, not into anything below the combat root, so the HUD
    // has to be there already.
    FillTemplateLists(Hud::Mode());
    AddWantedStars(factions);
    AddComboMeter(root.AddChild("Combos").Add<GameComboControl>());
    MarkBeachWater(root);
}

}  // namespace Content
