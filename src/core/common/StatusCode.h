#pragma once

namespace dorove {

// The one program-wide status integer: 0 when the last operation went through.
// Number reading sets it to the 1-based position of the first bad character, New to 1
// when the user cancels, file loading to its input/output result, the statistical
// routines and the limit routine to their failure codes.
extern int StatusCode;

}  // namespace dorove
