// Drawing generator images with Cairo.
#include "GenCairo.h"

cairo_surface_t* GenNewSurface(int width, int height) {
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

// Undoes Cairo's premultiplied alpha. The flush first completes pending drawing, and rows are
// stepped by Cairo's stride, which may exceed w * 4.
GenImage GenFromSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  GenImage image(w, h);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      uint8_t* out = image.At(x, y);
      for (int c = 0; c < 3; ++c) {
        const uint32_t v = (p >> (16 - 8 * c)) & 0xFF;
        // Adding a / 2 rounds to nearest: v = 64 at a = 128 gives 16384 / 128 = 128. Alpha 0 would
        // divide by zero, so such pixels become black.
        out[c] = uint8_t(a ? (v * 255 + a / 2) / a : 0);
      }
      out[3] = uint8_t(a);
    }
  }
  return image;
}

// The caller owns the returned surface and must destroy it.
cairo_surface_t* GenToSurface(const GenImage& image) {
  cairo_surface_t* surface = GenNewSurface(image.width, image.height);
  cairo_surface_flush(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < image.height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* in = image.At(x, y);
      const uint32_t a = in[3];
      // Cairo expects colour already scaled by alpha: 128 at alpha 128 becomes 16511 / 255 = 64.
      const uint32_t r = (in[0] * a + 127) / 255, g = (in[1] * a + 127) / 255, b = (in[2] * a + 127) / 255;
      row[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  // Tells Cairo that the pixels changed behind its back, so it drops anything cached.
  cairo_surface_mark_dirty(surface);
  return surface;
}
