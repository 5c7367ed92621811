// Number texts of the engine's logs and message boxes, in the style of the Windows C runtime.
#pragma once

#include <cstddef>

// Largest text of DaxFormatGeneral: 62 digits, sign, point, "e+308" and the zero.
constexpr std::size_t kDaxNumberTextSize = 80;

// Writes v with the given number of significant digits in the runtime's "general" form:
// fixed unless the decimal exponent is below -1 or above digits - 1; trailing zeros are
// dropped but the point stays ("1.", "0.5", "5.e-002", "1.2345679e+008").
void DaxFormatGeneral(double v, int digits, char* out, std::size_t outSize);
