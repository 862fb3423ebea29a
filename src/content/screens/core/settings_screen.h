#pragma once

#include "content/content.h"

namespace Content {

void DefineSettingsScreen();
/// Opens the settings over whatever is on the screen.
void ShowSettings();

}  // namespace Content
