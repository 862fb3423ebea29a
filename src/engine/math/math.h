#pragma once

// All of the engine's maths. Space is left-handed: x right, y up, z forward. Lengths are metres, angles degrees.

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/matrix.h"
#include "engine/math/quat.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
