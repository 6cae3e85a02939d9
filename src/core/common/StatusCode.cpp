/*
 * Defines the program-wide status integer, starting at 0.
 */
#include "core/common/StatusCode.h"

namespace dorove {
int StatusCode = 0;
}
