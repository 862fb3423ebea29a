/*
 * Gives a few named weapons rewards for kills in a row. `AddComboRewards` picks a branch by the
 * weapon's name, and `Rewards` hangs a child with its own combo controller on that weapon. Visuals
 * are built first and passed to `From`, which adds the effect and registers it under a number of
 * kills. A weapon that no branch names is left as it was, without the child.
 */
#include "content/templates/combat/parts.h"
#include "content/templates/combat/weapon_specs.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "game/combat/combos/combo_effects.h"
#include "game/combat/weapons/weapon.h"

namespace Content {
namespace {

constexpr float kBuffSeconds = 8;

/// The effects live on a child that leaves for the combo control, so that they run out while the weapon is put away.
/// Their visuals stay on the weapon, in the hero's hand.
class Rewards {
public:
    // The members are declared in the order in which they are built here, and it matters: the
    // controller is added to `home`, so `home` must exist first.
    explicit Rewards(GameHeroWeapon& weapon)
        : weapon(weapon.Object()),
          home(weapon.Object().AddChild("Combos")),
          controller(home.Add<SpecialWeaponComboController>()) {
        home.Add<CombosPlaceholder>();
        controller.LinkedWeapon = weapon;
    }

    // Returns the effect so that the caller can set what is particular to its type.
    // `From<SpeedBurstCombo>(2, 3, visual)` registers that effect under 2 kills with at most 3
    // stacks; without a visual, `VFX` stays empty.
    template <class Effect>
    Effect& From(int kills, int maxStacks = 1, Ref<BaseFX> visual = {}) {
        Effect& effect = home.Add<Effect>();
        effect.MaxStacks = maxStacks;
        effect.EffectDuration = kBuffSeconds;
        effect.VFX = visual;
        controller.comboEffectTriggers.push_back({kills, {effect}});
        return effect;
    }

    template <class Visual = BaseParticlesVFX>
    Visual& Particles(std::string_view effect) {
        Visual& visual = home.Add<Visual>();
        visual.ParticleEffects = {AddIdleEffect(weapon, effect)};
        return visual;
    }

    BaseComboVFX& Sparkling(std::string_view effect) {
        auto& visual = Particles<BaseComboVFX>(effect);
        visual.OneshotParticles = {AddIdleEffect(weapon, "Sparkle")};
        return visual;
    }

    // The tip is switched off before it gets its trail, so no streak shows until the visual turns
    // it on.
    TrailedComboVFX& Streaking(Color color) {
        auto& visual = Particles<TrailedComboVFX>("Aura");
        SceneObject& tip = weapon.AddChild("Streak", kUp * 0.6f);
        tip.SetActive(false);
        visual.Trails = {AddTrail(tip, color, 0.4f, 0.35f)};
        return visual;
    }

    // This visual is handed whole objects, not emitters, so `playOnEnable` makes each emitter
    // start when its object is switched on.
    BaseGameObjectsVFX& Showing(std::string_view effect) {
        SceneObject& shown = AddIdleEffect(weapon, effect).Object();
        for (const auto& emitter : shown.GetAllBelow<ParticleEmitter>()) emitter->settings.playOnEnable = true;
        shown.SetActive(false);
        auto& visual = home.Add<BaseGameObjectsVFX>();
        visual.GameObjects = {shown};
        return visual;
    }

private:
    SceneObject &weapon, &home;
    SpecialWeaponComboController& controller;
};

}  // namespace

void AddComboRewards(GameHeroWeapon& weapon) {
    using enum GameWeaponNameInList;
    const GameWeaponNameInList name = weapon.WeaponNameInList;
    if (name == Katana) {
        Rewards rewards(weapon);
        rewards.From<SpeedBurstCombo>(2, 3, rewards.Streaking(Color::Hex(0x7fe3ff)));
        rewards.From<HPRegenCombo>(3);
    } else if (name == Sledgehammer) {
        Rewards rewards(weapon);
        rewards.From<DamageBurstCombo>(2, 5, rewards.Particles("Electric")).MultAsStackCount = true;
        auto& immunity = rewards.From<ImuneToFallCombo>(3);
        immunity.CollisionInvul = immunity.ExplosionInvul = true;
    } else if (name == Minigun) {
        Rewards rewards(weapon);
        auto& armour = rewards.From<DefenceBurstCombo>(2, 4, rewards.Sparkling("Aura"));
        armour.DefencePerStack.SetValue(GaDamageTypeCo::Bullet, 0.1f);
        armour.StackableDuration = true;
    } else if (name == LaserGun || name == ArcGun) {
        Rewards rewards(weapon);
        rewards.From<DamageBurstCombo>(2, 3, rewards.Particles("Electric"));
        rewards.From<GameExperienceBurstCombo>(3);
    } else if (name == FireEyes) {
        Rewards rewards(weapon);
        rewards.From<HPRegenCombo>(2);
        rewards.From<GameEnrageCombo>(6, 1, rewards.Showing("BodyFire")).IsFinisher = true;
    }
}

}  // namespace Content
