#pragma once

#include "engine/kernel.h"

/// The rules of the game. They use the engine's names unqualified.
namespace Veltrane {
using namespace Engine;
}
