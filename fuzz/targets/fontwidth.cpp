// Font-width files (".fwf") from disk, and text widths measured with the table read.
#include <string>

#include "DaxText.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CDaxText text{};
  if (!text.LoadFontWidthFile(FuzzFile("input.fwf", data, size), nullptr)) return 0;
  std::string every;
  for (int c = 1; c < 256; ++c) every.push_back(char(c));
  text.GetStringWidth(every.c_str(), 30.0f);
  text.GetStringWidth(-12.5f, 14.0f);
  return 0;
}
