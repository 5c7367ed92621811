// BMP files with the newer, longer info headers rewritten to the classic 40-byte form DevIL reads.
#include "DaxBmpHeader.h"

#include <algorithm>
#include <cstdint>

#include "ByteOrder.h"

namespace {

const size_t kFileHeaderBytes = 14;
const uint32_t kClassicInfoBytes = 40;
const uint32_t kBitFields = 3;       // masks give the channels
const uint32_t kAlphaBitFields = 6;  // the same with an alpha mask

}  // namespace

bool DaxBmpHasLongHeader(const unsigned char* data, size_t size) {
  if (!data || size < kFileHeaderBytes + 4 || data[0] != 'B' || data[1] != 'M') return false;
  const uint32_t info = GetU32LE(data + kFileHeaderBytes);
  return info == 52 || info == 56 || info == 108 || info == 124;
}

bool DaxClassicBmp(const unsigned char* data, size_t size, std::vector<unsigned char>* out) {
  if (!DaxBmpHasLongHeader(data, size)) return false;
  const uint32_t info = GetU32LE(data + kFileHeaderBytes);
  const size_t infoEnd = kFileHeaderBytes + info;
  const uint32_t pixelOffset = GetU32LE(data + 10);
  if (size < infoEnd || pixelOffset < infoEnd || pixelOffset > size) return false;

  const unsigned char* header = data + kFileHeaderBytes;
  const uint32_t compression = GetU32LE(header + 16);
  const bool masks = compression == kBitFields || compression == kAlphaBitFields;
  const size_t maskBytes = masks ? 12 : 0;     // red, green and blue; the long headers hold them at 40
  const size_t tableBytes = pixelOffset - infoEnd;  // the colour table, if any
  const size_t newOffset = kFileHeaderBytes + kClassicInfoBytes + maskBytes + tableBytes;
  const size_t newSize = newOffset + (size - pixelOffset);
  if (newSize > 0xFFFFFFFFu) return false;

  std::vector<unsigned char> bmp(newSize);
  bmp[0] = 'B';
  bmp[1] = 'M';
  PutU32LE(&bmp[2], uint32_t(newSize));
  PutU32LE(&bmp[6], 0);
  PutU32LE(&bmp[10], uint32_t(newOffset));
  unsigned char* classic = &bmp[kFileHeaderBytes];
  std::copy(header, header + kClassicInfoBytes, classic);
  PutU32LE(classic, kClassicInfoBytes);
  if (masks) {
    PutU32LE(classic + 16, kBitFields);  // the alpha mask is dropped; BMP textures carry no alpha
    std::copy(header + 40, header + 52, classic + kClassicInfoBytes);
  }
  std::copy(data + infoEnd, data + size, bmp.begin() + ptrdiff_t(newOffset - tableBytes));
  out->swap(bmp);
  return true;
}
