// Number texts of the engine's logs and message boxes.
#include "DaxNumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Removes trailing zeros of the digits after the point; the point itself stays.
void StripZeros(char* text) {
  char* point = std::strchr(text, '.');
  if (!point) {
    std::strcat(text, ".");
    return;
  }
  char* end = text + std::strlen(text);
  while (end > point + 1 && end[-1] == '0') --end;
  *end = '\0';
}

}  // namespace

void DaxFormatGeneral(double v, int digits, char* out, std::size_t outSize) {
  if (outSize == 0) return;
  if (digits < 1) digits = 1;
  if (digits > 62) digits = 62;
  if (std::isnan(v)) {
    std::snprintf(out, outSize, "%s", std::signbit(v) ? "-1.#IND" : "1.#QNAN");
    return;
  }
  if (std::isinf(v)) {
    std::snprintf(out, outSize, "%s", v < 0 ? "-1.#INF" : "1.#INF");
    return;
  }

  // The exponent after rounding to the wanted digits decides the form.
  char scientific[kDaxNumberTextSize + 16];
  std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, v);
  char* mark = std::strchr(scientific, 'e');
  int exponent = mark ? std::atoi(mark + 1) : 0;

  char text[2 * kDaxNumberTextSize + 32];
  if (exponent < -1 || exponent > digits - 1) {
    if (mark) *mark = '\0';
    StripZeros(scientific);
    std::snprintf(text, sizeof text, "%se%c%03d", scientific, exponent < 0 ? '-' : '+',
                  std::abs(exponent));
  } else {
    std::snprintf(text, sizeof text, "%.*f", digits - 1 - exponent, v);
    StripZeros(text);
  }
  std::snprintf(out, outSize, "%s", text);
}
