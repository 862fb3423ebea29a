/*
 * Arms an NPC with a pooled set of weapons and lets its animation states time the shots and blows.
 * Init fetches the set, hangs it in the hands and draws a weapon; DeInit puts that away and gives
 * the set back. In between, Attack records a victim and UpdateAttackState describes the weapon for
 * the animation, whose states then call AttackWithWeapon or MeleeWeaponAttack. These share
 * currentWeapon, which is changed just by ChangeWeapon and PutAway, so that its events stay bound
 * exactly as long as it is in hand.
 */
#include "game/combat/npc/npc_weapons.h"

#include "game/combat/attach.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/smart_brain.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_manager.h"

namespace Veltrane {
namespace {

/// Empty unless the animated NPC runs its combat brain.
Ref<GameSmartHumanoidWeaponManager> WeaponsOf(const AnimPlayer& animator) {
    // Looked up afresh at each call, so that an animation still playing after the NPC has lost or
    // changed its brain does not use the old one's weapons.
    const auto npc = animator.Get<GameBaseNPCCore>();
    const auto brain = npc ? npc->CurrentController().As<GameSmartHumanoidManager>() : nullptr;
    return brain ? brain->WeaponController : nullptr;
}

void InflictDamage(Ref<GameHeroWeapon> weapon, Ref<GameActor> owner, Ref<GameActor> victim, Vec3 hitPos, Vec3 hitVector,
                   float defenceReduction) {
    victim->OnHit(weapon->WeaponDamageType, owner, weapon->Damage, hitPos, hitVector, defenceReduction);
}

}  // namespace

void GameHeroWeaponForSmartHumanoidNPC::Init(Ref<GameBaseNPCCore> controlledNPC,
                                             Ref<GameSmartHumanoidWeaponManager> parentWeaponController) {
    // Has to come before the placeholders move to the hands: the first call searches below this
    // object, and the weapons would no longer be there.
    PrepareWeapons();
    AttachAtOrigin(*RightHandWeaponPlaceholder, controlledNPC->SpecificNpcLinks->RightHand);
    AttachAtOrigin(*LeftHandWeaponPlaceholder, controlledNPC->SpecificNpcLinks->LeftHand);
    currentWeaponController = parentWeaponController;
    std::ranges::copy(weaponsInCase, std::back_inserter(currentWeaponController->Weapons));
}

void GameHeroWeaponForSmartHumanoidNPC::PrepareWeapons() {
    // Runs on the first use of this set. The weapons are active in the template, so they are
    // switched off here until one is drawn.
    if (weaponsInCase.empty()) {
        weaponsInCase = Object().GetAllBelow<GameHeroWeapon>(Search::All);
        for (const Ref<GameHeroWeapon>& weapon : weaponsInCase) {
            const auto firearm = weapon.As<GameRangedWeapon>();
            // Melee weapons get a 0 to keep both lists in step: a gun with 30 spare rounds, a
            // knife and a gun with 90 give 30, 0, 90.
            weaponsStartAmmo.push_back(firearm ? firearm->AmmoOutOfCartridgeCount : 0);
            weapon->Object().SetActive(false);
        }
    }
    // Undoes what the previous owner fired, so that each NPC starts with the template's spare
    // rounds.
    for (size_t i = 0; i < weaponsInCase.size(); ++i) {
        if (const auto firearm = weaponsInCase[i].As<GameRangedWeapon>())
            firearm->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
    }
}

void GameHeroWeaponForSmartHumanoidNPC::DeInit() {
    currentWeaponController->Weapons.clear();
    currentWeaponController = nullptr;
    // Brings the placeholders and their weapons home, so that they go to the pool with this object
    // and do not stay in the hands of the old NPC.
    AttachAtOrigin(*RightHandWeaponPlaceholder, Object());
    AttachAtOrigin(*LeftHandWeaponPlaceholder, Object());
}

void GameSmartHumanoidWeaponManager::Init(Ref<GameBaseNPCCore> controlledNPC) {
    controllerOwner = controlledNPC->StatusNpc;
    currentInitedWeapons = GamePoolControl::Instance()->GetFromPool(controlledNPC->SpecificNpcLinks->UsingWeapons);
    AttachAtOrigin(currentInitedWeapons->Object(), Object());
    currentInitedWeapons->Init(controlledNPC, this);
    // A lone weapon is drawn whatever its type. From several, a usable gun comes first and a melee
    // weapon second; if neither is found, the hand stays empty.
    if (Count(Weapons) == 1)
        ChangeWeapon(Weapons.front());
    else if (!ActivateWeaponByType(GameHeroWeaponArchetype::Ranged))
        ActivateWeaponByType(GameHeroWeaponArchetype::Melee);
}

void GameSmartHumanoidWeaponManager::DeInit() {
    controllerOwner = nullptr;
    attackTargetParameters = {};
    // Must come before the set is given back, while the weapon can still be unbound and switched
    // off. Otherwise its events would go on pointing to this manager.
    PutAway();
    currentInitedWeapons->DeInit();
    GamePoolControl::Instance()->ReturnToPool(std::exchange(currentInitedWeapons, nullptr)->Object());
}

void GameSmartHumanoidWeaponManager::OnEnable() {
    const auto firearm = currentWeapon.As<GameRangedWeapon>();
    // A gun that is empty when the manager is switched on has its reload finished at once, with no
    // wait.
    if (firearm && firearm->IsCartridgeEmpty()) firearm->RechargeFinish();
}

bool GameSmartHumanoidWeaponManager::CheckCurrentWeaponAmmoExist() const {
    const auto firearm = currentWeapon.As<GameRangedWeapon>();
    // Melee weapons and an empty hand count as supplied, so true does not prove that he is armed.
    return !firearm || firearm->AmmoCount() > 0;
}

bool GameSmartHumanoidWeaponManager::ActivateWeaponByType(GameHeroWeaponArchetype newWeaponArchetype) {
    if (currentWeapon && currentWeapon->Archetype == newWeaponArchetype) return true;
    const int index = FindUsableWeapon(Weapons, newWeaponArchetype);
    // A negative index means that nothing suitable was found; the weapon in hand then stays there.
    if (index >= 0) ChangeWeapon(Weapons[index]);
    return index >= 0;
}

void GameSmartHumanoidWeaponManager::ChangeWeapon(Ref<GameHeroWeapon> newWeapon) {
    // Drawing the same weapon again would needlessly end and restart it. A different one must not
    // be null, as it is used without a check.
    if (newWeapon == currentWeapon) return;
    PutAway();
    currentWeapon = newWeapon;
    currentWeapon->Object().SetActive(true);
    currentWeapon->Init();
    currentWeapon->PerformAttackEvent.Set(this, &GameSmartHumanoidWeaponManager::OnPerformAttack);
    currentWeapon->InflictDamageEvent.Set(&InflictDamage);
    if (const auto firearm = currentWeapon.As<GameRangedWeapon>())
        firearm->RechargeStartedEvent.Set(this, &GameSmartHumanoidWeaponManager::OnRechargeStarted);
}

void GameSmartHumanoidWeaponManager::PutAway() {
    // The hand is emptied first, and the events are cleared before DeInit, so that nothing the
    // weapon raises while it shuts down reaches the manager.
    const Ref<GameHeroWeapon> weapon = std::exchange(currentWeapon, nullptr);
    if (!weapon) return;
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    if (const auto firearm = weapon.As<GameRangedWeapon>()) firearm->RechargeStartedEvent.Clear();
    weapon->DeInit();
    weapon->Object().SetActive(false);
}

void GameSmartHumanoidWeaponManager::HideWeapon() const {
    // Unlike PutAway this leaves the weapon in hand with its events bound, so ShowWeapon can bring
    // it back without another Init.
    if (currentWeapon) currentWeapon->Object().SetActive(false);
}

void GameSmartHumanoidWeaponManager::ShowWeapon() const {
    if (currentWeapon) currentWeapon->Object().SetActive(true);
}

const HeroAttackStateCore& GameSmartHumanoidWeaponManager::UpdateAttackState(bool attack) {
    if (DebugLog && currentWeapon) Log::Info(currentWeapon->Name);
    // The caller gets a reference to this member, so the next call overwrites what it holds. The
    // reset keeps the last weapon's values from leaking into this step.
    attackState = {};
    // What is in hand is told every step, so that the hand closes on it as soon as it is drawn.
    const auto firearm = currentWeapon.As<GameRangedWeapon>();
    const auto melee = currentWeapon.As<GameMeleeWeapon>();
    if (firearm) attackState.RangedWeaponType = firearm->RangedWeaponType;
    if (melee) attackState.MeleeWeaponType = melee->MeleeType;
    if (!attack) return attackState;

    if (firearm) {
        attackState.Aim = true;
        attackState.RangedAttackState = firearm->GetRangedAttackState(true);
        // He keeps aiming while the gun is in another state, but may attack just in Shoot.
        attackState.CanAttack = attackState.RangedAttackState == HeroRangedAttackStateCore::Shoot;
    } else if (melee) {
        attackState.MeleeAttackState = melee->GetMeleeAttackState();
        // Relies on the order of the enum: the blows must rank above Idle.
        attackState.CanAttack = attackState.MeleeAttackState > HeroMeleeAttackStateCore::Idle;
    }
    return attackState;
}

void GameSmartHumanoidWeaponManager::Attack(Ref<GameActor> entity) {
    attackTargetParameters.AttackMethod = GameHeroAttackMethod::AttackEntity;
    attackTargetParameters.Victim = entity;
}

void GameSmartHumanoidWeaponManager::AttackWithWeapon() {
    // The aim is held for a while after a kill, and by then the victim lies in the pool at the world's origin.
    const Ref<GameActor> victim = attackTargetParameters.Victim;
    if (currentWeapon && victim && victim->Object().Active()) currentWeapon->Attack(controllerOwner, victim);
}

void GameSmartHumanoidWeaponManager::MeleeWeaponAttack(int meleeAttackState) {
    // Passes on the number of the blow and, unlike AttackWithWeapon, does not look at the recorded
    // victim.
    if (const auto melee = currentWeapon.As<GameMeleeWeapon>()) melee->MeleeAttack(meleeAttackState);
}

void GameSmartHumanoidWeaponManager::OnPerformAttack(Ref<GameHeroWeapon> weapon) {
    GameHeroWeaponManager::AnnounceAttack(*weapon, WeaponAudio);
}

void GameSmartHumanoidWeaponManager::OnRechargeStarted(Ref<GameHeroWeapon> weapon) {
    // The cast needs no check, because ChangeWeapon binds this event for ranged weapons alone.
    weapon.As<GameRangedWeapon>()->PlayRechargeSound(WeaponAudio);
}

void GameHeroNPCShootingAssistant::OnEnter(AnimPlayer& animator, const AnimStatus&) {
    const auto weapons = WeaponsOf(animator);
    // A delay of 0.25 gives a speed of 4, so quicker weapons play a quicker loop. The delay must
    // not be 0.
    if (weapons && weapons->CurrentWeapon()) animator.Set("ShootSpeed", 1 / weapons->CurrentWeapon()->AttackDelay);
    shooted = false;
}

void GameHeroNPCShootingAssistant::OnUpdate(AnimPlayer& animator, const AnimStatus& state) {
    // The old value is tested and the flag set in one go. The first update fires and later ones do
    // not, until the flag is cleared past 0.9; from there updates at 0.93 and 0.96 may each try
    // again.
    if (!std::exchange(shooted, true)) {
        if (const auto weapons = WeaponsOf(animator)) weapons->AttackWithWeapon();
    }
    if (state.progress > 0.9f) shooted = false;  // From here on the weapon's cooldown sets the pace.
}

void GameHeroNPCMeleeHitAssistant::OnEnter(AnimPlayer& animator, const AnimStatus&) {
    // Read once on entry, so that a change of the parameter during the swing does not alter the
    // blow. Rounding turns the animation's number into a whole one.
    meleeAttackState = RoundInt(animator.Number("Melee"));
    hitted = false;
}

void GameHeroNPCMeleeHitAssistant::OnUpdate(AnimPlayer& animator, const AnimStatus&) {
    // The flag is set even when no weapons are found, so a missed blow is not made up for later in
    // the same state.
    if (std::exchange(hitted, true)) return;
    if (const auto weapons = WeaponsOf(animator)) weapons->MeleeWeaponAttack(meleeAttackState);
}

}  // namespace Veltrane
