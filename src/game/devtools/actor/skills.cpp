/*
 * Runs skill cooldowns and finds skill objects by name. `AddSkill` registers a timer under an id,
 * a cast restarts it, and `UpdateComponent` counts the timers down unless cooldowns are locked.
 */
#include "game/devtools/actor/skills.h"

#include "game/devtools/actor/bullets.h"

namespace Quenfel::Framework {

Skill::Skill(float currentTimeCoolDown, float maxTimeCoolDown) {
    CurrentTimeCoolDown = currentTimeCoolDown;
    MaxTimeCoolDown = maxTimeCoolDown;
}

// A step of 0.25 with 0.1 left reports -0.15. Busy is cleared before `OnCoolDownComplete`, so a
// callback that casts again leaves the skill busy, and `OnCoolDown` then gets the full time.
void Skill::UpdateTimeCoolDown(float deltaTime) {
    if (!isBusy) return;
    CurrentTimeCoolDown -= deltaTime;
    if (CurrentTimeCoolDown <= 0) {
        isBusy = false;
        OnCoolDownComplete();
    }
    OnCoolDown(CurrentTimeCoolDown);
}

void Skill::CastSkill() {
    isBusy = true;
    CurrentTimeCoolDown = MaxTimeCoolDown;
}

// A running cooldown does not refuse the cast, so a caller that cares must check `IsBusy`. An
// unknown key clears `currentSkill`; a lock leaves it.
bool SkillComponent::CastSkill(const std::string& skillKey) {
    if (locked) return false;
    currentSkill = dicSkill.contains(skillKey) ? dicSkill.at(skillKey) : nullptr;
    if (currentSkill) currentSkill->CastSkill();
    return currentSkill != nullptr;
}

SkillPtr SkillComponent::AddSkill(const std::string& skillID, float currentTimeCoolDown, float maxTimeCoolDown) {
    if (dicSkill.contains(skillID)) Fail(Format("There is already a skill \"{}\"", skillID));
    return dicSkill[skillID] = std::make_shared<Skill>(currentTimeCoolDown, maxTimeCoolDown);
}

// The count is taken once, so a skill added during the loop gets its first step in a later call.
void SkillComponent::UpdateComponent() {
    if (coolDownLocked) return;
    // By index, because a skill's callback may add another.
    for (int i = 0, count = Count(dicSkill); i < count; ++i)
        dicSkill.begin()[i].second->UpdateTimeCoolDown(Clock::Delta());
}

SceneObject& SkillDatas::GetSkill(std::string_view skillKey) const {
    for (const Ref<SceneObject>& skill : lstSkill) {
        if (skill->Name() == skillKey) return *skill;
    }
    if (!standIn) {
        standIn = SceneObject::Create("Missing skill");
        standIn->Add<Bullet>();
    }
    Log::Error("Check Get Skill Data Null!!!!!!!! {}", skillKey);
    return *standIn;
}

}  // namespace Quenfel::Framework
