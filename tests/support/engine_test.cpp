#include "engine/kernel.h"
