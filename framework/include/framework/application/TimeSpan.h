#pragma once

#include <chrono>

namespace framework {

// A length of time in seconds. Any std::chrono duration converts to it:
// `timer->Interval = std::chrono::milliseconds(500);`
using TimeSpan = std::chrono::duration<double>;

}  // namespace framework
