#pragma once

namespace framework {

// A required notice is always offered; after one optional notice a chain ends.
enum class NotifyStatus { Optional = 0, Required = 1 };

}  // namespace framework
