#pragma once

#include <cassert>

#include "engine/core/Log.h"

// Guards against programmer errors that the game survives: when `condition` does not hold,
// the message (a Format pattern and its arguments) is logged as an error and the calling
// function returns `value`, a usable one, so the frame goes on.
#define CHECK_OR_RETURN(condition, value, ...) \
    do {                                       \
        if (!(condition)) {                    \
            ::engine::Log::Error(__VA_ARGS__); \
            return value;                      \
        }                                      \
    } while (false)

// The same for a function that returns nothing.
#define CHECK_OR_RETURN_VOID(condition, ...)   \
    do {                                       \
        if (!(condition)) {                    \
            ::engine::Log::Error(__VA_ARGS__); \
            return;                            \
        }                                      \
    } while (false)

// What can only be a bug in the engine itself: a debug build stops there, a release build
// does not check.
#define DEBUG_ASSERT(condition) assert(condition)
