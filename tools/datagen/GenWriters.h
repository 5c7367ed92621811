// File encoders of the data generator: images and sounds to the bytes the engine's loaders read.
#pragma once

#include <string>

#include "DataGen.h"

// 24-bit uncompressed BMP, rows bottom-up.
std::string EncodeBMP(const GenImage& image);
// Uncompressed truecolour TGA, bottom-left origin; 32-bit with alpha or 24-bit without.
std::string EncodeTGA(const GenImage& image, bool alpha);
// Uncompressed A8R8G8B8 DDS, one level.
std::string EncodeDDS(const GenImage& image);
// Baseline 3-channel JPEG (alpha is dropped).
std::string EncodeJPEG(const GenImage& image, int quality = 92);
// 16-bit PCM WAV.
std::string EncodeWAV(const GenSound& sound);
// Constant-bit-rate MP3 with a LAME Info frame (gapless length) and no ID3 tags; empty on an encoder failure.
std::string EncodeMP3(const GenSound& sound, int kbps = 128);

// Encodes an image by the file name's extension (".bmp", ".tga", ".jpg", ".dds").
// Returns false with a message when the extension or the size is not one the engine takes.
bool EncodeImageByName(const std::string& name, const GenImage& image, bool alpha, std::string* bytes,
                       std::string* error);
// Encodes a sound by the file name's extension (".wav", ".mp3").
bool EncodeSoundByName(const std::string& name, const GenSound& sound, std::string* bytes, std::string* error);
