#pragma once

#include "content/content.h"
#include "game/combat/fwd.h"

namespace Content {

/// Metres beyond which people are not drawn.
constexpr float kPeopleDrawDistance = 90;

/// How much taller than a person the look is shown.
float ScaleOf(std::string_view look);

/// "Npcs/" plus the look's name, for each civilian, faction member, robot and Santa, and the mafia's boss. Its faction,
/// temperament and weapons follow from the look. Drivers' exits are part of its combat animations.
SceneObject& NpcTemplate(std::string_view look);

/// All templates of a faction.
std::vector<Ref<SceneObject>> NpcTemplatesOf(GameHeroFaction faction);

void DefineNpcTemplates();

}  // namespace Content
