#pragma once

#include "app/session.h"

namespace App {

/// Opens the window and plays until the player quits. Throws `GraphicsError` if the machine cannot draw.
void PlayInWindow(const SessionOptions& options, bool fullscreen);

}  // namespace App
