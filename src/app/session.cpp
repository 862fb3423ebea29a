/*
 * Starts and ends the game without a window, and answers the command line's questions about scenes
 * and sizes.
 */
#include "app/session.h"

#include "content/content.h"

namespace App {

using namespace Engine;

Session::Session(const SessionOptions& options) : run(options.run) {
    Screen::SetSize(options.width, options.height);
    Content::DefineContent();
    Scenes::Load(options.scene.empty() ? Content::kEntryScene : options.scene);
}

Session::~Session() { Loop::NotifyQuit(); }

std::vector<std::string> SceneNames() {
    // The names are read while this Run lives; it ends on return.
    const Run run;
    Content::DefineContent();
    return Scenes::DefinedNames();
}

bool ParseSize(std::string_view text, SessionOptions& options) {
    constexpr int kSmallest = 160, kLargest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return false;
    // A side that is no number becomes 0, which fails the range check; the options are overwritten
    // even then.
    options.width = ParseInt(sides[0]).value_or(0);
    options.height = ParseInt(sides[1]).value_or(0);
    return std::min(options.width, options.height) >= kSmallest && std::max(options.width, options.height) <= kLargest;
}

}  // namespace App
