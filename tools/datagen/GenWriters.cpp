// File encoders of the data generator: BMP, TGA, DDS and WAV by hand, JPEG through libjpeg, MP3 through LAME.
#include "GenWriters.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <lame/lame.h>

namespace {

// Low byte first whatever the host's byte order; bits above the sixteenth are dropped.
void PutU16(std::string& out, uint32_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char((v >> 8) & 0xFF));
}

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// Case-sensitive. The length test comes first because the subtraction would wrap for a name
// shorter than the tail.
bool EndsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// One pixel in the blue, green, red (, alpha) byte order of BMP, TGA and DDS.
void PutBGR(std::string& out, const uint8_t* p, bool alpha) {
  out.push_back(char(p[2]));
  out.push_back(char(p[1]));
  out.push_back(char(p[0]));
  if (alpha) out.push_back(char(p[3]));
}

// v & (v - 1) clears the lowest set bit, so only a single-bit value leaves 0: 64 & 63 is 0, but 96
// & 95 is 64.
bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

}  // namespace

std::string EncodeBMP(const GenImage& image) {
  // BMP rows are padded to a multiple of 4 bytes: width 2 needs 6 bytes and takes (6 + 3) & ~3 =
  // 8.
  const uint32_t rowBytes = (uint32_t(image.width) * 3 + 3) & ~3u;
  const uint32_t dataBytes = rowBytes * uint32_t(image.height);
  std::string out;
  out.reserve(54 + dataBytes);
  out += "BM";
  // The 54 bytes before the pixels are a 14-byte file header and the 40-byte info header; the same
  // 54 is written below as the pixel offset.
  PutU32(out, 54 + dataBytes);
  PutU32(out, 0);
  PutU32(out, 54);
  PutU32(out, 40);  // BITMAPINFOHEADER
  PutU32(out, uint32_t(image.width));
  PutU32(out, uint32_t(image.height));  // positive: bottom-up
  PutU16(out, 1);
  PutU16(out, 24);
  PutU32(out, 0);  // BI_RGB
  PutU32(out, dataBytes);
  PutU32(out, 2835);  // 72 dpi
  PutU32(out, 2835);
  PutU32(out, 0);
  PutU32(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      PutBGR(out, image.At(x, y), false);
    }
    for (uint32_t pad = uint32_t(image.width) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

std::string EncodeTGA(const GenImage& image, bool alpha) {
  std::string out;
  out.push_back(0);  // no image id
  out.push_back(0);  // no colour map
  out.push_back(2);  // uncompressed truecolour
  // The colour map fields keep their five bytes even though there is no map; without them the
  // later fields would shift.
  out.append(5, '\0');
  PutU16(out, 0);  // x origin
  PutU16(out, 0);  // y origin
  PutU16(out, uint32_t(image.width));
  PutU16(out, uint32_t(image.height));
  out.push_back(char(alpha ? 32 : 24));
  out.push_back(char(alpha ? 8 : 0));  // alpha bits; origin bottom-left
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      PutBGR(out, image.At(x, y), alpha);
    }
  }
  return out;
}

std::string EncodeDDS(const GenImage& image) {
  std::string out = "DDS ";
  PutU32(out, 124);
  PutU32(out, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000);  // caps, height, width, pitch, pixel format
  PutU32(out, uint32_t(image.height));
  PutU32(out, uint32_t(image.width));
  PutU32(out, uint32_t(image.width) * 4);
  PutU32(out, 0);  // depth
  PutU32(out, 0);  // mipmap count
  // Reserved words. They keep the header at the 124 bytes declared above, so pixels start at byte
  // 128 after the magic.
  for (int i = 0; i < 11; ++i) PutU32(out, 0);
  PutU32(out, 32);          // pixel format size
  PutU32(out, 0x1 | 0x40);  // alpha pixels, RGB
  PutU32(out, 0);
  PutU32(out, 32);
  // Masks for red, green, blue and alpha in a little-endian 32-bit word. They match the byte order
  // PutBGR writes, so the two must change together.
  PutU32(out, 0x00FF0000);
  PutU32(out, 0x0000FF00);
  PutU32(out, 0x000000FF);
  PutU32(out, 0xFF000000);
  PutU32(out, 0x1000);  // texture
  for (int i = 0; i < 4; ++i) PutU32(out, 0);
  for (int y = 0; y < image.height; ++y) {  // top row first
    for (int x = 0; x < image.width; ++x) {
      PutBGR(out, image.At(x, y), true);
    }
  }
  return out;
}

std::string EncodeJPEG(const GenImage& image, int quality) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The standard handler ends the process on a fatal error, so the calls below have no failure
  // path to check.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Starting from a null buffer makes libjpeg allocate the output itself; it must be released with
  // free, as done at the end.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(image.width);
  info.image_height = JDIMENSION(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set before; the quality comes after
  // because the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(size_t(image.width) * 3);
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
  while (info.next_scanline < info.image_height) {
    const int y = int(info.next_scanline);
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.At(x, y);
      row[size_t(x) * 3 + 0] = p[0];
      row[size_t(x) * 3 + 1] = p[1];
      row[size_t(x) * 3 + 2] = p[2];
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Finishing writes the last bytes and settles buffer and size, so the copy into out must come
  // after it.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

std::string EncodeWAV(const GenSound& sound) {
  const uint32_t dataBytes = uint32_t(sound.samples.size()) * 2;
  const uint32_t blockAlign = uint32_t(sound.channels) * 2;
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 88200 bytes of samples give 88236 here and a
  // file of 88244.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, uint32_t(sound.channels));
  PutU32(out, uint32_t(sound.sampleRate));
  PutU32(out, uint32_t(sound.sampleRate) * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataBytes);
  for (int16_t s : sound.samples) PutU16(out, uint16_t(s));
  return out;
}

// Feeds the samples to LAME in chunks, flushes what it still holds, then overwrites the first
// frame with the finished Info frame. A failure at any stage yields an empty string.
std::string EncodeMP3(const GenSound& sound, int kbps) {
  lame_global_flags* lame = lame_init();
  if (!lame) return std::string();
  lame_set_in_samplerate(lame, sound.sampleRate);
  lame_set_out_samplerate(lame, sound.sampleRate);
  lame_set_num_channels(lame, sound.channels);
  lame_set_mode(lame, sound.channels == 1 ? MONO : JOINT_STEREO);
  lame_set_VBR(lame, vbr_off);
  lame_set_brate(lame, kbps);
  lame_set_quality(lame, 5);
  // The Info frame carries the encoder delay and padding, so the decoder returns exactly the
  // samples given: looping music joins without a gap.
  lame_set_bWriteVbrTag(lame, 1);
  // An automatic ID3 tag could sit at the front of the stream, where the Info frame is patched in
  // later.
  lame_set_write_id3tag_automatic(lame, 0);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    return std::string();
  }
  // A frame here is one sample per channel, so stereo offsets into samples are doubled.
  const size_t frames = sound.samples.size() / size_t(sound.channels);
  const size_t chunk = 8192;
  // LAME's worst case for n frames is 1.25 * n + 7200 bytes, here 17440; a larger chunk needs a
  // larger buffer.
  std::vector<unsigned char> buffer(chunk * 5 / 4 + 7200);
  std::string out;
  std::vector<short> left(chunk);
  bool ok = true;
  for (size_t start = 0; start < frames && ok; start += chunk) {
    const size_t n = frames - start < chunk ? frames - start : chunk;
    int written;
    if (sound.channels == 2) {
      written = lame_encode_buffer_interleaved(lame, const_cast<short*>(&sound.samples[start * 2]), int(n),
                                               buffer.data(), int(buffer.size()));
    } else {
      // Mono passes the same channel as left and right, since this call takes two pointers.
      for (size_t i = 0; i < n; ++i) left[i] = sound.samples[start + i];
      written = lame_encode_buffer(lame, left.data(), left.data(), int(n), buffer.data(), int(buffer.size()));
    }
    // Zero is normal while LAME is still gathering input; only a negative result is an error.
    if (written < 0) ok = false;
    else out.append(reinterpret_cast<const char*>(buffer.data()), size_t(written));
  }
  if (ok) {
    const int written = lame_encode_flush(lame, buffer.data(), int(buffer.size()));
    if (written < 0) ok = false;
    else out.append(reinterpret_cast<const char*>(buffer.data()), size_t(written));
  }
  if (ok) {
    // The Info frame holds totals known only after the flush. LAME reserved a frame for it at the
    // start of the stream, so it is replaced in place and the length stays the same.
    const size_t tagBytes = lame_get_lametag_frame(lame, buffer.data(), buffer.size());
    if (tagBytes == 0 || tagBytes > out.size()) ok = false;
    else out.replace(0, tagBytes, reinterpret_cast<const char*>(buffer.data()), tagBytes);
  }
  lame_close(lame);
  return ok ? out : std::string();
}

bool EncodeImageByName(const std::string& name, const GenImage& image, bool alpha, std::string* bytes,
                       std::string* error) {
  // Both sides may differ, so 256 x 64 passes, while 0 or 96 does not. A pixel buffer of the wrong
  // length is refused with the same message.
  if (!IsPowerOfTwo(image.width) || !IsPowerOfTwo(image.height) ||
      image.rgba.size() != size_t(image.width) * image.height * 4) {
    *error = name + ": size " + std::to_string(image.width) + " x " + std::to_string(image.height) +
             " is not a power of two";
    return false;
  }
  // The alpha flag affects TGA alone: BMP and JPEG drop the channel, DDS keeps it.
  if (EndsWith(name, ".bmp")) *bytes = EncodeBMP(image);
  else if (EndsWith(name, ".tga")) *bytes = EncodeTGA(image, alpha);
  else if (EndsWith(name, ".jpg")) *bytes = EncodeJPEG(image);
  else if (EndsWith(name, ".dds")) *bytes = EncodeDDS(image);
  else {
    *error = name + ": no image format for this name";
    return false;
  }
  return true;
}

bool EncodeSoundByName(const std::string& name, const GenSound& sound, std::string* bytes, std::string* error) {
  // The channel range is tested first, so the remainder never divides by zero. Five samples in
  // stereo are refused because the last frame would lack a channel.
  if (sound.channels < 1 || sound.channels > 2 || sound.samples.empty() ||
      sound.samples.size() % size_t(sound.channels) != 0) {
    *error = name + ": empty sound or bad channel count";
    return false;
  }
  if (EndsWith(name, ".wav")) {
    *bytes = EncodeWAV(sound);
  } else if (EndsWith(name, ".mp3")) {
    *bytes = EncodeMP3(sound);
    // An empty string is EncodeMP3's only failure signal; empty input was already refused above.
    if (bytes->empty()) {
      *error = name + ": the MP3 encoder failed";
      return false;
    }
  } else {
    *error = name + ": no sound format for this name";
    return false;
  }
  return true;
}
