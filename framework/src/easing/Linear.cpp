/*
 * Returns progress unchanged, so the easing modes all give the same straight line.
 */
#include "framework/easing/Linear.h"

namespace framework {

float Linear::Function(float t) const { return t; }

}  // namespace framework
