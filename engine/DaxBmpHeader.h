// BMP files with the newer, longer info headers rewritten to the classic 40-byte form DevIL reads.
#pragma once

#include <cstddef>
#include <vector>

// True when data starts a BMP whose info header is one of the longer forms (52, 56, 108 or 124
// bytes) that image tools write today; 18 bytes suffice to tell.
bool DaxBmpHasLongHeader(const unsigned char* data, size_t size);

// The same image with a 40-byte info header: bit-field masks follow it as three words, the
// colour table and the pixels are copied unchanged. False (out untouched) for any other file
// or when the header's offsets do not fit the data.
bool DaxClassicBmp(const unsigned char* data, size_t size, std::vector<unsigned char>* out);
