#pragma once

#include "game/devtools/actor/actor.h"

namespace Quenfel::Framework {

/// A cooldown. What a skill does is up to whoever casts it.
struct ISkill : Interface {
    float CurrentTimeCoolDown = 0, MaxTimeCoolDown = 0;
    Callback<void(float)> OnCoolDown;  ///< Told the time left at each step, last with 0 or less.
    Action OnCoolDownComplete;         ///< Just before that last step.

    virtual bool IsBusy() const = 0;
    virtual void UpdateTimeCoolDown(float deltaTime) = 0;
    /// Restarts the cooldown, even one that is running.
    virtual void CastSkill() = 0;
};

using SkillPtr = std::shared_ptr<ISkill>;

/// Starts busy.
class Skill : public ISkill {
public:
    Skill(float currentTimeCoolDown, float maxTimeCoolDown);

    bool IsBusy() const override { return isBusy; }
    void UpdateTimeCoolDown(float deltaTime) override;
    void CastSkill() override;

private:
    bool isBusy = true;
};

class ISkillComponent : public Interface {
public:
    virtual bool Locked() const = 0;
    virtual bool CoolDownLocked() const = 0;
    /// False while locked, and for an unknown key.
    virtual bool CastSkill(const std::string& skillKey) = 0;
    virtual void Lock(bool value) = 0;
    virtual void LockCoolDown(bool value) = 0;
    /// Fails for an id that is taken.
    virtual SkillPtr AddSkill(const std::string& skillID, float currentTimeCoolDown, float maxTimeCoolDown) = 0;
    /// Fails for an unknown id.
    virtual SkillPtr GetSkill(const std::string& skillID) const = 0;
};

class SkillComponent : public BaseComponent, public ISkillComponent, public IUpdate {
public:
    bool Locked() const override { return locked; }
    bool CoolDownLocked() const override { return coolDownLocked; }
    bool CastSkill(const std::string& skillKey) override;
    void Lock(bool value) override { locked = value; }
    void LockCoolDown(bool value) override { coolDownLocked = value; }
    SkillPtr AddSkill(const std::string& skillID, float currentTimeCoolDown, float maxTimeCoolDown) override;
    SkillPtr GetSkill(const std::string& skillID) const override { return dicSkill.at(skillID); }
    void UpdateComponent() override;

private:
    bool locked = false, coolDownLocked = false;
    SkillPtr currentSkill;
    OrderedMap<std::string, SkillPtr> dicSkill;
};

class SkillData : public Component {
public:
    std::string key;
    Ref<SceneObject> skillPrefab;
};

class SkillDatas : public Component {
public:
    std::vector<Ref<SceneObject>> lstSkill;

    /// The first template of that name. With none it logs, and gives an object with a bare bullet: the same one each
    /// time, for as long as it lives.
    SceneObject& GetSkill(std::string_view skillKey) const;

private:
    mutable Ref<SceneObject> standIn;
};

}  // namespace Quenfel::Framework
