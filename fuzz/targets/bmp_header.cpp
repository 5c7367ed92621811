// BMP files with the longer info headers, rewritten to the classic header before decoding.
#include <vector>

#include "DaxBmpHeader.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> classic;
  DaxClassicBmp(data, size, &classic);
  return 0;
}
