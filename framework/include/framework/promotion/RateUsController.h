#pragma once

#include "library/scene/Singletone.h"

namespace framework {

// Opens this app's page in its store, where the user can rate it.
class RateUsController : public library::Singletone<RateUsController> {
public:
    void Rate();
};

}  // namespace framework
