#pragma once

#include "game/devtools/fwd.h"

namespace Quenfel::Framework {

/// Invented names of the kind that players give themselves.
struct BotName {
    /// Made at first use. Some names are in it more than once, and so come up more often.
    static const std::vector<std::string>& botName();
    static const std::string& GetRandomBotName() { return Random::Pick(botName()); }
};

}  // namespace Quenfel::Framework
