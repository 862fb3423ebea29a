#pragma once

#include "content/content.h"

namespace Content {

/// The managers that live for the whole run. Every scene's builder starts with this, so that any scene can be the
/// first; once they exist it does nothing.
void AddAppServices();
/// The same for the ads, analytics and reminders, which the entry scene does without.
void AddLiveServices();

}  // namespace Content
