// Placeholder for the attribute kinds (p, np, c, u) of CalcControlLimits until the
// attributes charts supply CalcAttributesControlLimits; they delete this file then.

#include "core/common/StatusCode.h"
#include "core/varcharts/ControlLimits.h"

namespace dorove {

void CalcAttributesControlLimits(ControlLimitCalc& c) {
  (void)c;
  StatusCode = LimitsBadChoice;
}

}  // namespace dorove
