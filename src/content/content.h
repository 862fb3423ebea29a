#pragma once

#include "game/game.h"

/// What an editor would hold, written as code and tables. It uses the game's and the engine's names unqualified.
namespace Content {
using namespace Veltrane;

/// The scene that the game starts in.
constexpr const char* kEntryScene = "Entry";

/// Tells the run about every template, asset and scene. Nothing is built until it is asked for.
void DefineContent();

}  // namespace Content
