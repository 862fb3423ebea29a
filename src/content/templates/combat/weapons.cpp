/*
 * Turns rows of constant figures into finished weapon objects. `BuildWeapon` finds the row for a
 * name, hands it to `BuildMelee` or `BuildGun`, and then applies what depends on the wielder. For
 * a gun, the model comes first, then the component of its class, then the figures shared by all
 * guns, because each step reads what the one before it left. The templates are built in the hero's
 * form, and the hero's controller gets its fists from the same path.
 */
#include "content/templates/combat/weapons.h"

#include "content/art/cast/skeleton.h"
#include "content/art/models/models.h"
#include "content/scenes/layers.h"
#include "content/sound/sounds.h"
#include "content/templates/combat/ordnance.h"
#include "content/templates/combat/parts.h"
#include "content/templates/combat/weapon_specs.h"
#include "engine/physics/collider.h"
#include "engine/render/lines.h"
#include "game/combat/weapons/launcher.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/special_firearms.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/motion/attack_state.h"

namespace Content {
namespace {

using Weapon = GameWeaponNameInList;
using Slot = GameHeroWeaponTypes;
using Gun = GameRangedWeaponType;
using Ammo = GameHeroAmmoTypes;
using Move = HeroMeleeAttackStateCore;

// The figures are the hero's; `BuildWeapon` scales damage and delay for an NPC afterwards.
struct MeleeSpec {
    Weapon id;
    std::string_view name;
    MeleeWeaponType family;
    float damage, delay;
    float reach;  ///< The radius of its damage volume.
    Sfx hit;
};

// This table is searched first, and whatever has no row here is taken for a gun. A weapon
// therefore belongs in this table or in `kGuns`, not in both.
constexpr MeleeSpec kMeleeWeapons[] = {
    {Weapon::Fists, "Fists", MeleeWeaponType::Hand, 22, 0.45f, 0.9f, Sfx::Punch},
    {Weapon::Knife, "Knife", MeleeWeaponType::Knife, 40, 0.5f, 0.9f, Sfx::BladeHit},
    {Weapon::Machete, "Machete", MeleeWeaponType::Knife, 60, 0.55f, 1, Sfx::BladeHit},
    {Weapon::Bat, "Bat", MeleeWeaponType::DoubleHand, 50, 0.7f, 1.05f, Sfx::BluntHit},
    {Weapon::Wrench, "Wrench", MeleeWeaponType::DoubleHand, 65, 0.7f, 1, Sfx::BluntHit},
    {Weapon::Katana, "Katana", MeleeWeaponType::DoubleHand, 120, 0.65f, 1.2f, Sfx::BladeHit},
    {Weapon::Axe, "Axe", MeleeWeaponType::BattleAxe, 110, 0.85f, 1.1f, Sfx::BladeHit},
    {Weapon::Sledgehammer, "Sledgehammer", MeleeWeaponType::BattleAxe, 150, 0.95f, 1.15f, Sfx::BluntHit},
};

// `damage`, `delay` and `scatterDegrees` are the hero's and are changed later for an NPC.
// `magazine` doubles as an NPC's reserve, and `range` also yields the distance from which he
// fires.
struct GunSpec {
    Weapon id;
    std::string_view name;
    Slot slot;
    Gun kind;
    Ammo ammo;
    float damage, delay;
    int magazine;
    float reloadSeconds, scatterDegrees, range, kick;
    Sfx shot;
};

// clang-format off
constexpr GunSpec kGuns[] = {
    // id                     name                slot           kind                 ammunition       damage  delay  mag. reload scatter range kick
    {Weapon::Pistol,          "Pistol",           Slot::Pistol,  Gun::Pistol,         Ammo::mm9,           28, 0.28f,  15, 1.1f, 1.2f,  80, 1,    Sfx::Pistol},
    {Weapon::HeavyPistol,     "Heavy Pistol",     Slot::Pistol,  Gun::Pistol,         Ammo::Magnum357,     55, 0.42f,   7, 1.2f, 1.2f,  90, 2,    Sfx::Revolver},
    {Weapon::Revolver,        "Revolver",         Slot::Pistol,  Gun::Revolver,       Ammo::Magnum357,    100, 0.6f,    6, 1.5f, 0.6f, 100, 2.5f, Sfx::Revolver},
    {Weapon::Smg,             "Submachine Gun",   Slot::SMG,     Gun::AssaultRifle,   Ammo::mm9,           16, 0.09f,  30, 1.2f, 3.5f,  70, 0.5f, Sfx::Smg},
    {Weapon::Carbine,         "Carbine",          Slot::Rifle,   Gun::AssaultRifle,   Ammo::NATO556mm,     25, 0.13f,  30, 1.3f, 1.6f, 130, 0.7f, Sfx::Rifle},
    {Weapon::Ak74,            "Assault Rifle",    Slot::Rifle,   Gun::AssaultRifle,   Ammo::mm762,         34, 0.13f,  30, 1.4f, 2.2f, 130, 1,    Sfx::Rifle},
    {Weapon::BattleRifle,     "Battle Rifle",     Slot::Rifle,   Gun::SemiRiffle,     Ammo::mm762,         70, 0.26f,  20, 1.5f, 0.9f, 180, 1.6f, Sfx::Revolver},
    {Weapon::SniperRifle,     "Sniper Rifle",     Slot::Rifle,   Gun::SemiRiffle,     Ammo::mm762,        240, 1.1f,    5, 1.8f, 0,    350, 3.5f, Sfx::SniperRifle},
    {Weapon::Shotgun,         "Shotgun",          Slot::Shotgun, Gun::Shotgun,        Ammo::cal12,         18, 0.85f,   6, 1.6f, 8,     35, 3,    Sfx::Shotgun},
    {Weapon::AutoShotgun,     "Auto Shotgun",     Slot::Shotgun, Gun::Shotgun,        Ammo::cal12,         16, 0.32f,  12, 1.7f, 9,     35, 2.2f, Sfx::Shotgun},
    {Weapon::RocketLauncher,  "Rocket Launcher",  Slot::Heavy,   Gun::RocketLauncher, Ammo::Rocket,       250, 0.6f,    1, 1.5f, 0,    250, 4,    Sfx::RocketLaunch},
    {Weapon::HomingLauncher,  "Missile Launcher", Slot::Heavy,   Gun::RocketLauncher, Ammo::HomingRocket, 280, 0.6f,    4, 2,    0,    250, 3,    Sfx::RocketLaunch},
    {Weapon::GrenadeLauncher, "Grenade Launcher", Slot::Heavy,   Gun::Launcher,       Ammo::Grenade,      120, 0.75f,   6, 2,    0,    120, 2.5f, Sfx::GrenadeLaunch},
    {Weapon::Mortar,          "Toxic Mortar",     Slot::Heavy,   Gun::RocketLauncher, Ammo::Grenade,       80, 1,       3, 2,    0,    120, 3,    Sfx::GrenadeLaunch},
    {Weapon::LaserGun,        "Laser Gun",        Slot::Heavy,   Gun::Lasergun,       Ammo::Battery,       60, 0.22f,  30, 1,    0,    160, 0.4f, Sfx::Laser},
    {Weapon::ArcGun,          "Arc Gun",          Slot::Heavy,   Gun::Lasergun,       Ammo::HVBattery,    140, 0.45f,  12, 1.6f, 0.5f,  70, 1.5f, Sfx::Laser},
    {Weapon::Minigun,         "Minigun",          Slot::Heavy,   Gun::Minigun,        Ammo::NATO556mm,     24, 0.06f, 180, 2.5f, 3.5f, 130, 0.4f, Sfx::Minigun},
    {Weapon::FireEyes,        "Fire Eyes",        Slot::Heavy,   Gun::FireEyes,       Ammo::Battery,       45, 0.12f,   1, 1,    0,    120, 0.2f, Sfx::EyeBeam},
};
// clang-format on

constexpr float kNpcDamageShare = 0.2f, kNpcSlowness = 2.2f, kNpcExtraScatter = 7;

/// Keeps its object between the wielder's eyes, although weapons hang in the hand.
class WornOnHead : public Component {
    // The wielder is looked up on each late frame, so the face follows whoever holds the weapon at
    // the time. With no actor above, or no "head" below him, the pose is left as it was.
    void OnLateFrame() override {
        const Ref<GameActor> wielder = Object().GetAbove<GameActor>();
        // The position is taken in the head's space but the rotation from the wielder's root: a
        // nod moves the eyes without tilting the muzzles.
        if (const auto head = wielder ? wielder->Object().FindBelow("head") : nullptr)
            Object().SetPose(head->ToWorld({0, 0.11f, 0.12f}), wielder->Object().Rotation());
    }
};

// Each move listed here becomes one entry of `MeleeAnimations`, so a family's list must not be
// empty if its weapons are to have a swing.
std::vector<Move> MovesOf(MeleeWeaponType family) {
    switch (family) {
        case MeleeWeaponType::Hand: return {Move::PunchLeft1, Move::PunchRight1, Move::PunchRight2, Move::PunchRight3};
        case MeleeWeaponType::Knife: return {Move::StabRight1, Move::StabRight2, Move::StabRight3};
        case MeleeWeaponType::DoubleHand: return {Move::DoubleArmHit1, Move::DoubleArmHit2, Move::DoubleArmHit3};
        // Leaves the switch for the return below, which also gives the function a result for a
        // value outside the enum.
        case MeleeWeaponType::BattleAxe: break;
    }
    return {Move::BattleAxeHit1, Move::BattleAxeHit2};
}

// Takes no wielder, since nothing here depends on him. Fists are the special case: they have the
// slot type `None` and no model.
GameHeroWeapon& BuildMelee(SceneObject& object, const MeleeSpec& spec) {
    auto& weapon = object.Add<GameMeleeWeapon>();
    weapon.Archetype = GameHeroWeaponArchetype::Melee;
    weapon.Type = spec.id == Weapon::Fists ? Slot::None : Slot::Melee;
    weapon.Name = spec.name;
    weapon.MeleeType = spec.family;
    weapon.WeaponDamageType = GaDamageTypeCo::MeleeHit;
    weapon.Damage = spec.damage;
    weapon.AttackDelay = spec.delay;
    // The reach is a radius, so the attack distance is the volume's diameter: the bat's 1.05 gives
    // 2.1.
    weapon.AttackDistance = 2 * spec.reach;
    weapon.SoundAttack = SoundOf(Sfx::Swing, spec.family != MeleeWeaponType::Hand);
    weapon.SoundHit = SoundOf(spec.hit);
    if (spec.id != Weapon::Fists) AddModel(object, WeaponModelName(spec.id));

    // A swing arms every entry, so all share one volume and one length.
    SceneObject& volume = object.AddChild("DamageVolume", kForward * 0.15f);
    volume.SetLayer(kKickZoneLayer);
    // A trigger reports overlaps without pushing bodies. It starts disabled so that a weapon that
    // is merely carried touches nothing.
    volume.Add<SphereCollider>(spec.reach).SetTrigger().SetEnabled(false);
    auto& trigger = volume.Add<GameMeleeDameTrigger>();
    // The length stays just under the delay, so that a move is over before the next attack is due:
    // the knife's 0.5 gives 0.475.
    for (Move move : MovesOf(spec.family)) weapon.MeleeAnimations.push_back({move, trigger, spec.delay * 0.95f});
    return weapon;
}

// The damage type and alarm range set here are read again in `BuildGun`: the first keeps a
// launcher from getting a bullet trail, and the second is above the floor that is applied there.
GameRangedWeapon& AddLauncher(SceneObject& object, ProjectileKind projectile, float speed, float lob) {
    auto& launcher = object.Add<GameRangeWeaponProjectile>();
    launcher.Projectile = ProjectileTemplate(projectile);
    launcher.ProjectileSpeedRate = speed;
    launcher.CurveRate = lob;
    launcher.WeaponDamageType = GaDamageTypeCo::Explosion;
    launcher.ShootAlarmRange = 30;
    return launcher;
}

// Joins a gun to the tracer that draws its shots; both must already be on the object. `beam` picks
// the line's template and the shot effect together, so the two agree in colour. The energy damage
// type makes `BuildGun` leave out the bullet trail.
GameRangedWeapon& WithBeam(GameRangedWeapon& gun, GameLaserTracer& tracer, std::string_view beam, float jaggedness) {
    tracer.LaserPrefab = Library::Template(beam).Get<LineView>();
    tracer.LaserScatter = jaggedness;
    tracer.SegmentLength = 1.5f;
    tracer.LifeTime = 0.13f;
    gun.WeaponDamageType = GaDamageTypeCo::Energy;
    gun.ShotSfx = beam == ShotEffects::kRedLaser ? GameShotFXType::AlternativeLaser : GameShotFXType::Laser;
    return gun;
}

// The weapon has no model, so it brings its own muzzles: two points, 0.05 to either side of a
// "Face" that `WornOnHead` moves. `Muzzle` must be set here, because `BuildGun` searches for one
// by name only when it is still null.
GameRangedWeapon& AddFireEyes(SceneObject& object) {
    auto& eyes = object.Add<GameFireEyes>();
    SceneObject& face = object.AddChild("Face");
    face.Add<WornOnHead>();
    eyes.Muzzle = face.AddChild("Muzzle", kRight * 0.05f);
    eyes.SecondMuzzle = face.AddChild("SecondMuzzle", kRight * -0.05f);
    eyes.EnergyCost = 1.5f;
    eyes.IgnoreMuzzleDirection = true;
    return WithBeam(eyes, object.Add<GameFireEyesTracer>(), ShotEffects::kRedLaser, 0.03f);
}

// "Barrels" is a part of the model, so the model must already be on the object when this runs.
GameRangedWeapon& AddMinigun(SceneObject& object) {
    auto& minigun = object.Add<GameMinigunRangedWeapon>();
    minigun.RotatedObject = object.FindBelow("Barrels");
    // A quarter turn about X lays this child's Y axis along the weapon's Z, which gives the
    // barrels an axis to spin about.
    minigun.RotationAxisY = object.AddChild("SpinAxis", {}, Quat::FromAngles(90, 0, 0));
    minigun.RotateToShooting = 20;
    minigun.CrankingCounter = 25;
    return minigun;
}

// Chooses the component's class and sets only what the table has no column for. The projectile is
// decided here and the ammunition in `kGuns`, so they may differ: the mortar fires a `PoisonShell`
// but takes `Ammo::Grenade`.
GameRangedWeapon& AddGunOfItsClass(SceneObject& object, Weapon id) {
    switch (id) {
        case Weapon::RocketLauncher: return AddLauncher(object, ProjectileKind::Rocket, 60, 0.035f);
        case Weapon::HomingLauncher: return AddLauncher(object, ProjectileKind::Missile, 70, 0.025f);
        case Weapon::GrenadeLauncher: return AddLauncher(object, ProjectileKind::Grenade, 30, 0.1f);
        case Weapon::Mortar: return AddLauncher(object, ProjectileKind::PoisonShell, 25, 0.14f);
        case Weapon::Minigun: return AddMinigun(object);
        case Weapon::FireEyes: return AddFireEyes(object);
        case Weapon::LaserGun: {
            auto& laser = object.Add<GameEnergyAmmoRangedWeapon>();
            laser.EnergyPerShot = 3;
            return WithBeam(laser, object.Add<GameLaserTracer>(), ShotEffects::kRedLaser, 0);
        }
        case Weapon::ArcGun: {
            auto& arc = object.Add<GameRangedWeapon>();
            return WithBeam(arc, object.Add<GameLaserTracer>(), ShotEffects::kBlueLaser, 0.3f);
        }
        default: return object.Add<GameRangedWeapon>();
    }
}

// The order matters: the minigun's class step searches the model for its barrels, and the lines
// after that step read the muzzle, alarm range and damage type that it may have set.
GameHeroWeapon& BuildGun(SceneObject& object, const GunSpec& spec, Wielder wielder) {
    SceneObject& model = object.AddChild("Model");
    if (spec.id != Weapon::FireEyes) AddModel(model, WeaponModelName(spec.id));
    GameRangedWeapon& gun = AddGunOfItsClass(object, spec.id);
    gun.BigGun = spec.id == Weapon::Minigun;  // Too heavy to run with in one hand: it shows only in use.
    gun.WeaponObjects = {model};
    // Fire Eyes arrive with a muzzle of their own; for the others it is a part of the model.
    if (!gun.Muzzle) gun.Muzzle = object.FindBelow("Muzzle");
    gun.Name = spec.name;
    gun.Type = spec.slot;
    gun.RangedWeaponType = spec.kind;
    gun.AmmoType = spec.ammo;
    gun.Damage = spec.damage;
    gun.AttackDelay = spec.delay;
    gun.AmmoCartridgeCapacity = spec.magazine;
    gun.RechargeDelay = spec.reloadSeconds;
    gun.ScatterAngle = spec.scatterDegrees;
    gun.AttackDistance = spec.range;
    gun.FireKickPower = spec.kick;
    // A floor, not a fixed value: launchers keep their 30, and anything lower is raised to 20.
    gun.ShootAlarmRange = std::max(gun.ShootAlarmRange, 20.f);
    // Of the table's rows, the Battle Rifle and the Sniper Rifle are of this kind.
    gun.DefenceIgnorence = spec.kind == Gun::SemiRiffle ? 0.3f : 0;
    gun.SoundAttack = SoundOf(spec.shot);
    // The weapon's number goes in as the second argument, so a given gun asks for the same hit
    // sound each time.
    gun.SoundHit = SoundOf(Sfx::BulletHit, static_cast<int>(spec.id));
    gun.RechargeSound = SoundOf(spec.slot == Slot::Heavy ? Sfx::ReloadHeavy : Sfx::Reload);
    // Launchers have been set to `Explosion` and beam weapons to `Energy` by now, so neither gets
    // a trail. This test must stay after `AddGunOfItsClass`.
    if (gun.WeaponDamageType == GaDamageTypeCo::Bullet) gun.Tracer = Library::Template(ShotEffects::kBulletTrail);
    if (wielder == Wielder::Npc) {
        gun.IsFiniteAmmo = false;
        gun.AmmoOutOfCartridgeCount = spec.magazine;  // A gun without a reserve counts as empty, endless or not.
        // Added rather than multiplied, so that even the sniper rifle, with a scatter of 0,
        // spreads by 7 degrees in an NPC's hands.
        gun.ScatterAngle += kNpcExtraScatter;
        // A quarter of the range plus 2, at most 20: the shotgun's 35 gives 10.75, while the
        // pistol's 80 would give 22 and is cut to 20. `AttackDistance` keeps the full range.
        gun.RangedFireDistanceNPC = std::min(spec.range / 4 + 2, 20.f);
    }
    return gun;
}

}  // namespace

// `name` must have a row in one of the two tables. `DefineWeaponTemplates` passes every value from
// `Fists` up, so a new enumerator there needs its row at the same time.
GameHeroWeapon& BuildWeapon(SceneObject& object, Weapon name, Wielder wielder) {
    const MeleeSpec* melee = std::ranges::find(kMeleeWeapons, name, &MeleeSpec::id);
    GameHeroWeapon& weapon = melee != std::end(kMeleeWeapons)
                                 ? BuildMelee(object, *melee)
                                 : BuildGun(object, *std::ranges::find(kGuns, name, &GunSpec::id), wielder);
    weapon.WeaponNameInList = name;
    if (wielder == Wielder::Npc) {
        // Melee weapons keep twice the share that guns do: an NPC's bat does 50 * 0.4 = 20, his
        // carbine 25 * 0.2 = 5 a shot.
        weapon.Damage *= melee != std::end(kMeleeWeapons) ? 2 * kNpcDamageShare : kNpcDamageShare;
        // The bat's 0.7 becomes 1.54. The lengths in `MeleeAnimations` were worked out from the
        // unscaled delay and stay as they are, so an NPC's moves are no slower, only further
        // apart.
        weapon.AttackDelay *= kNpcSlowness;
    } else {
        // The icon and the combo rewards are for the hero's weapons alone; an NPC's instance goes
        // without both.
        weapon.image = ModelIcon(WeaponModelName(name));
        AddComboRewards(weapon);
    }
    return weapon;
}

// The model bears the enumerator's name, except for `Ak74`. `BuildWeapon` also asks for the names
// of `Fists` and `FireEyes`, for their icons, although neither gets a model in the hand.
std::string_view WeaponModelName(Weapon name) {
    if (name == Weapon::Ak74) return "AssaultRifle";
    return std::ranges::find(EnumEntries<Weapon>(), static_cast<int>(name), &EnumEntry::value)->name;
}

// The path is put together exactly as in `DefineWeaponTemplates`; change both or neither.
SceneObject& WeaponTemplate(Weapon name) { return Library::Template("Weapons/" + EnumName(name)); }

// `model` must contain a "WeaponsPlaceholder": all five slots share it, and the fists are attached
// to it at once.
GameHeroWeaponController& AddWeaponController(SceneObject& hero, SceneObject& model) {
    using enum GameHeroWeaponSlotTypes;
    auto& controller = hero.Add<GameHeroWeaponController>();
    controller.AudioSource = AddWorldSpeaker(hero.AddChild("WeaponAudio", kUp));
    const Ref<SceneObject> hand = model.FindBelow("WeaponsPlaceholder");
    // `None` must stay first, because the fists are put into the front slot below.
    for (const auto type : {None, Melee, Additional, Main, Heavy})
        controller.WeaponSet.Slots.push_back({.WeaponSlotType = type, .Placeholder = hand});

    // Taken only after the last `push_back`, since adding a slot may move the elements and leave
    // an earlier reference dangling.
    GameHeroWeaponSlot& bareHands = controller.WeaponSet.Slots.front();
    bareHands.WeaponPrefab = WeaponTemplate(Weapon::Fists).Get<GameHeroWeapon>();
    // The slot gets the shared template as its prefab, and an instance built straight into the
    // hand, which starts out inactive.
    bareHands.WeaponInstance = BuildWeapon(hand->AddChild("Fists"), Weapon::Fists, Wielder::Hero);
    bareHands.WeaponInstance->Object().SetActive(false);
    return controller;
}

void DefineWeaponTemplates() {
    for (const Weapon name : EnumValues<Weapon>()) {
        // Values below `Fists` have no row in either table, so they must not reach `BuildWeapon`.
        if (name < Weapon::Fists) continue;
        // `name` is captured by value, so each builder keeps its own weapon after the loop has
        // moved on.
        Library::DefineTemplate("Weapons/" + EnumName(name),
                                [name](SceneObject& root) { BuildWeapon(root, name, Wielder::Hero); });
    }
}

}  // namespace Content
