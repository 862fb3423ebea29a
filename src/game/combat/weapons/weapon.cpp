/*
 * Settles a weapon's unset values at creation, finds its owner in the hierarchy, and serves the
 * cooldown and sound calls that concrete weapons share. `Init` repeats the owner search each time
 * the weapon is taken in hand. `FindUsableWeapon` works on a plain list and needs no controller.
 */
#include "game/combat/weapons/weapon.h"

#include "engine/render/camera.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/audio/point_audio.h"
#include "game/hero/camera/cam_manager.h"

namespace Veltrane {

void GameHeroWeapon::OnCreate() {
    if (AttackDistance <= 0)
        AttackDistance = Archetype == GameHeroWeaponArchetype::Melee ? 1 : CamManager::Instance()->SceneCamera->farClip;
    if (Damage <= 0) Damage = 1;
}

void GameHeroWeapon::Init() { weaponOwner = FindOwner(); }

Ref<GameActor> GameHeroWeapon::FindOwner() const {
    return GameHumanDamageReciever::Resolve(Object().GetAbove<GameActor>(Search::All));
}

// Compares strictly: with a delay of 0.5, 0.4 s after `lastAttackTime` is still cooling down and
// 0.5 s is not. It only reads that time, so the attack itself must set it.
bool GameHeroWeapon::IsOnCooldown() {
    isCoolDown = Clock::Now() - lastAttackTime < AttackDelay;
    return isCoolDown;
}

void GameHeroWeapon::PlaySound(Ref<Speaker> source, SoundPtr clip) const {
    if (source && clip) source->PlayOnce(std::move(clip));
}

void GameHeroWeapon::PlayHitSound(Vec3 position) const {
    if (const auto audio = GamePointAudioControl::Instance()) audio->Play3DSoundOnPoint(position, SoundHit);
}

int FindUsableWeapon(const std::vector<Ref<GameHeroWeapon>>& weapons, GameHeroWeaponArchetype archetype) {
    if (Count(weapons) < 2) return -1;
    for (int i = 0; i < Count(weapons); ++i) {
        const auto firearm = weapons[i].As<GameRangedWeapon>();
        if (weapons[i]->Archetype == archetype && (!firearm || firearm->AmmoCount() > 0)) return i;
    }
    return -1;
}

}  // namespace Veltrane
