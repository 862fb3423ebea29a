#pragma once

#include "content/content.h"

// Demo screens for the winter event's widgets and the list of day bonuses.

namespace Content {

void DefineEventPanels();
void ShowEventPanel();
void ShowDayBonuses();
/// The dot of a claimable event quest, on a running button's corner.
void AddEventDot(SceneObject& button);

}  // namespace Content
