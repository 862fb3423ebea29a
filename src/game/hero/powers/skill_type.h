/*
 * Numbers the hero's skills, FireBall as 0 and Lightning as 1.
 */
#pragma once

#include "game/hero/fwd.h"

namespace Veltrane {

enum class SkillType : int { Skill_1_FireBall, Skill_2_Lightning };

}  // namespace Veltrane
