#pragma once

#include "engine/base/log.h"
