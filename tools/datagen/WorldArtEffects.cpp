// Shots, mines, effect and particle strips, weather layers, the friendly plane and the shield dome.
#include <cmath>
#include <functional>
#include <string>

#include "WorldArt.h"

namespace {

// A cell drawn pixel by pixel: f(x, y) in -1..1 across the cell (y down) gives colour and alpha.
using PixelFn = std::function<void(float x, float y, WaRgb* c, float* a)>;

GenImage PixelCell(int w, int h, const PixelFn& f) {
  GenImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      WaRgb c{0, 0, 0};
      float a = 0.f;
      f((x + 0.5f) / w * 2.f - 1.f, (y + 0.5f) / h * 2.f - 1.f, &c, &a);
      WaPut(img, x, y, c, a);
    }
  return img;
}

GenImage PixelStrip(int frames, int cell, const std::function<PixelFn(float t, int i)>& make) {
  std::vector<GenImage> cells;
  for (int i = 0; i < frames; ++i) cells.push_back(PixelCell(cell, cell, make(frames > 1 ? i / float(frames - 1) : 0.f, i)));
  return WaStrip(cells);
}

float Noise2(float x, float y, uint32_t seed, int period = 4) {
  return WaFbm((x + 1.f) * 32.f, (y + 1.f) * 32.f, 64.f, period, 3, seed);
}

// Fire to smoke: a ragged ball that grows, burns out from yellow through orange to grey smoke, and fades.
PixelFn Fireball(float t, uint32_t seed, float maxRadius, float heat, WaRgb smoke) {
  return [=](float x, float y, WaRgb* c, float* a) {
    const float r = std::sqrt(x * x + y * y);
    const float grow = maxRadius * (0.5f + 0.5f * std::pow(t, 0.4f));
    const float n = Noise2(x * 1.3f, y * 1.3f, seed + uint32_t(t * 7), 4);
    const float edge = grow * (0.75f + 0.5f * n);
    const float body = WaSmooth(edge, edge * 0.7f, r);
    const float fire = WaClamp01(heat * (1.f - t * 1.4f)) * WaSmooth(edge * 0.9f, 0.f, r);
    WaRgb col = WaMixRgb(WaScale(smoke, 0.75f + 0.5f * n), WaC(255, 150, 40), WaClamp01(fire * 1.6f));
    col = WaMixRgb(col, WaC(255, 240, 170), WaClamp01(fire * 2.f - 1.f));
    *c = col;
    *a = body * WaClamp01(1.3f - t * 1.3f) * (0.75f + 0.25f * n);
  };
}

PixelFn Glow(WaRgb core, WaRgb rim, float radius, float alpha) {
  return [=](float x, float y, WaRgb* c, float* a) {
    const float r = std::sqrt(x * x + y * y) / radius;
    *c = WaMixRgb(core, rim, WaClamp01(r));
    *a = alpha * WaSmooth(1.f, 0.2f, r);
  };
}

// A streak along the cell's height: bright head at the bottom, fading tail above.
PixelFn Tracer(WaRgb head, WaRgb tail) {
  return [=](float x, float y, WaRgb* c, float* a) {
    const float along = (y + 1.f) * 0.5f;  // 0 at the top (tail end), 1 at the head
    const float width = 0.35f + 0.5f * along;
    const float across = WaSmooth(width, 0.f, std::fabs(x));
    *c = WaMixRgb(tail, head, along);
    *a = across * WaSmooth(0.f, 0.9f, along) * WaSmooth(1.f, 0.93f, along);
  };
}

GenImage Draw(int w, int h, const WaPainter& p, uint32_t seed, float shadow) { return WaPaint(w, h, p, seed, shadow); }

// An effect is removed right after its last cell: its last quarter fades out so that it does not vanish at once.
float EndFade(float t) { return WaSmooth(1.f, 0.75f, t); }

void Shots(GenSink& sink) {
  sink.AddImage(GenPack::Graphics, "Bullet001.tga", PixelCell(16, 64, Tracer(WaC(255, 250, 210), WaC(255, 190, 60))), true);
  sink.AddImage(GenPack::Graphics, "Bullet002.tga", PixelCell(64, 64, Glow(WaC(235, 255, 255), WaC(40, 200, 240), 1.f, 1.f)), true);
  // Grenade and flak shell: a dark round shell, nose at the bottom.
  sink.AddImage(GenPack::Graphics, "Bullet003.tga", Draw(32, 32, [](cairo_t* cr) {
    WaDisc(cr, 50, 56, 30, WaC(150, 150, 130), WaC(50, 52, 44), WaC(24, 24, 20), 5);
    WaCircle(cr, 42, 46, 8);
    WaSource(cr, WaC(220, 220, 200), 0.6);
    cairo_fill(cr);
  }, 801, 0.f), true);
  sink.AddImage(GenPack::Graphics, "Bullet004.tga", PixelCell(16, 64, Tracer(WaC(255, 200, 160), WaC(220, 60, 30))), true);
  // Rocket: fins and exhaust at the top, warhead at the bottom.
  auto rocket = [](WaRgb body, WaRgb tip) {
    return [=](cairo_t* cr) {
      WaRadialGlow(cr, 50, 24, 30, WaC(255, 242, 178), 1, WaC(255, 115, 25), 0);
      cairo_move_to(cr, 30, 66); cairo_line_to(cr, 70, 66); cairo_line_to(cr, 60, 80); cairo_line_to(cr, 40, 80);
      cairo_close_path(cr);
      WaFillStroke(cr, WaScale(body, 0.7f), WaC(30, 30, 28), 2);
      cairo_rectangle(cr, 40, 60, 20, 110);
      WaFillGradient(cr, 40, 0, WaScale(body, 1.25f), 60, 0, WaScale(body, 0.7f), true);
      WaSource(cr, WaC(30, 30, 28));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_move_to(cr, 40, 160); cairo_line_to(cr, 50, 190); cairo_line_to(cr, 60, 160);
      cairo_close_path(cr);
      WaFillStroke(cr, tip, WaC(30, 30, 28), 2);
    };
  };
  sink.AddImage(GenPack::Graphics, "Bullet005.tga", Draw(32, 64, rocket(WaC(130, 134, 120), WaC(170, 60, 40)), 802, 0.f), true);
  // Beam: a bright core along the length, glowing out to the sides.
  sink.AddImage(GenPack::Graphics, "Bullet006.tga", PixelCell(64, 64, [](float x, float y, WaRgb* c, float* a) {
    const float d = std::fabs(x);
    const float wave = 0.06f * std::sin(y * 9.42f);
    *c = WaMixRgb(WaC(255, 255, 255), WaC(90, 200, 255), WaSmooth(0.05f, 0.6f, d + wave));
    *a = WaSmooth(1.f, 0.1f, d + wave * 0.5f);
  }), true);
  // Acid bomb: drawn about fifteen times longer than wide as it falls, so a glowing drop at the bottom
  // with a long streak above it rather than a shape that would stretch.
  sink.AddImage(GenPack::Graphics, "Bullet007.tga", PixelCell(32, 64, [](float x, float y, WaRgb* c, float* a) {
    const float along = (y + 1.f) * 0.5f;  // 0 at the top, 1 at the drop
    const float dy = (along - 0.86f) * 4.f;
    const float drop = WaSmooth(0.75f, 0.35f, std::sqrt(x * x + dy * dy));
    const float streak = WaSmooth(0.2f + 0.45f * along, 0.f, std::fabs(x)) * WaSmooth(0.f, 0.8f, along);
    *c = WaMixRgb(WaMixRgb(WaC(40, 150, 50), WaC(150, 235, 90), along), WaC(225, 255, 180), drop);
    *a = WaClamp01(std::max(drop, streak * 0.85f)) * WaSmooth(1.f, 0.97f, along);
  }), true);
  sink.AddImage(GenPack::Graphics, "Bullet008.tga", Draw(32, 64, rocket(WaC(120, 110, 90), WaC(120, 110, 90)), 804, 0.f), true);
  // Mines: small pressure mine and the big spiked one.
  sink.AddImage(GenPack::Graphics, "explMine.tga", Draw(64, 64, [](cairo_t* cr) {
    WaDisc(cr, 50, 50, 26, WaC(112, 118, 86), WaC(60, 64, 46), WaC(26, 26, 22), 3);
    WaCircle(cr, 50, 50, 10);
    WaFillStroke(cr, WaC(90, 92, 84), WaC(40, 40, 36), 2);
    WaCircle(cr, 50, 50, 3.5);
    WaSource(cr, WaC(220, 50, 30));
    cairo_fill(cr);
  }, 805, 0.04f), true);
  sink.AddImage(GenPack::Graphics, "explMineBig.tga", Draw(64, 64, [](cairo_t* cr) {
    WaSpokes(cr, 50, 50, 30, 42, 8, 0);
    WaSource(cr, WaC(50, 50, 46));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    WaDisc(cr, 50, 50, 34, WaC(104, 110, 80), WaC(52, 56, 40), WaC(26, 26, 22), 3);
    WaCircle(cr, 50, 50, 16);
    WaSource(cr, WaC(210, 170, 50));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    WaCircle(cr, 50, 50, 5);
    WaSource(cr, WaC(220, 50, 30));
    cairo_fill(cr);
  }, 806, 0.04f), true);
  // Flame: 32 cells of one burst's life, from a bright tongue to a dark wisp.
  sink.AddImage(GenPack::Graphics, "Bullet009.dds", PixelStrip(32, 64, [](float t, int i) {
    return Fireball(t, 810u + i, 0.85f, 1.4f, WaC(70, 64, 58));
  }), true);
}

void Effects(GenSink& sink) {
  // 1: dust and spark of a bullet hitting ground.
  sink.AddImage(GenPack::Graphics, "Effect001.dds", PixelStrip(16, 64, [](float t, int i) {
    const PixelFn dust = Fireball(t, 900u + i, 0.7f, 0.5f, WaC(150, 136, 110));
    return PixelFn([=](float x, float y, WaRgb* c, float* a) {
      dust(x, y, c, a);
      *a *= 0.8f;
    });
  }), true);
  // 2: explosion: fireball, then rolling smoke.
  sink.AddImage(GenPack::Graphics, "Effect002.dds", PixelStrip(32, 128, [](float t, int i) {
    return Fireball(t, 920u + i, 0.95f, 1.8f, WaC(64, 60, 56));
  }), true);
  // 3: splatter of a fallen soldier: dark drops spreading and drying.
  sink.AddImage(GenPack::Graphics, "Effect003.dds", PixelStrip(16, 64, [](float t, int) {
    return PixelFn([=](float x, float y, WaRgb* c, float* a) {
      const float r = std::sqrt(x * x + y * y);
      const float n = Noise2(x * 2.f, y * 2.f, 960, 8);
      const float reach = 0.3f + 0.5f * std::sqrt(t);
      *c = WaMixRgb(WaC(120, 24, 18), WaC(70, 20, 16), t);
      *a = WaSmooth(reach * (0.6f + 0.6f * n), reach * 0.4f, r) * WaClamp01(1.2f - t) * (n > 0.45f || r < reach * 0.5f ? 1.f : 0.f) *
           EndFade(t);
    });
  }), true);
  // 4: pressure wave: a widening bright ring.
  sink.AddImage(GenPack::Graphics, "Effect004.dds", PixelStrip(16, 128, [](float t, int) {
    return PixelFn([=](float x, float y, WaRgb* c, float* a) {
      const float r = std::sqrt(x * x + y * y), ring = 0.15f + 0.8f * t;
      const float band = WaSmooth(0.14f, 0.f, std::fabs(r - ring));
      *c = WaMixRgb(WaC(120, 220, 255), WaC(240, 255, 255), band);
      *a = (band * 0.9f + WaSmooth(ring, 0.f, r) * 0.25f) * (1.f - t);
    });
  }), true);
  // 5: flak burst: a black puff with a short orange flash.
  sink.AddImage(GenPack::Graphics, "Effect005.dds", PixelStrip(16, 128, [](float t, int i) {
    return Fireball(t, 940u + i, 0.8f, 1.0f, WaC(36, 34, 32));
  }), true);
  // 6: burning: flames flickering up and dying into embers.
  sink.AddImage(GenPack::Graphics, "Effect006.dds", PixelStrip(16, 64, [](float t, int i) {
    return PixelFn([=](float x, float y, WaRgb* c, float* a) {
      const float n = Noise2(x * 1.5f, y * 1.5f + t * 3.f, 980u + i, 4);
      const float r = std::sqrt(x * x + y * y);
      const float size = 0.8f * (1.f - 0.6f * t);
      const float flame = WaSmooth(size * (0.6f + 0.6f * n), 0.f, r);
      *c = WaMixRgb(WaC(200, 50, 10), WaC(255, 220, 120), flame);
      *a = flame * (0.6f + 0.4f * n) * EndFade(t);
    });
  }), true);
  // 7: water splash: a white ring of spray and droplets.
  sink.AddImage(GenPack::Graphics, "Effect007.dds", PixelStrip(16, 64, [](float t, int) {
    return PixelFn([=](float x, float y, WaRgb* c, float* a) {
      const float r = std::sqrt(x * x + y * y), ring = 0.2f + 0.7f * t;
      const float n = Noise2(x * 3.f, y * 3.f, 1000, 8);
      const float spray = WaSmooth(0.18f, 0.f, std::fabs(r - ring)) * (0.5f + 0.8f * n);
      const float coreRadius = 0.5f * (1.f - t);
      const float core = coreRadius > 0.01f ? WaSmooth(coreRadius, 0.f, r) : 0.f;
      *c = WaMixRgb(WaC(170, 210, 225), WaC(250, 255, 255), WaClamp01(spray + core));
      *a = WaClamp01(spray + core * 0.8f) * (1.f - t * 0.9f) * EndFade(t);
    });
  }), true);
  // 8: acid: a green bubbling pool spreading and fading.
  sink.AddImage(GenPack::Graphics, "Effect008.dds", PixelStrip(32, 128, [](float t, int i) {
    return PixelFn([=](float x, float y, WaRgb* c, float* a) {
      const float r = std::sqrt(x * x + y * y);
      const float n = Noise2(x * 1.4f, y * 1.4f, 1020u + i / 4, 4);
      const float bub = Noise2(x * 4.f, y * 4.f, 1030u + i, 16);
      const float reach = 0.5f + 0.45f * std::sqrt(t);
      *c = WaMixRgb(WaC(80, 160, 36), WaC(200, 255, 120), WaSmooth(0.5f, 0.75f, bub));
      *a = WaSmooth(reach * (0.8f + 0.4f * n), reach * 0.5f, r) * WaClamp01(1.4f - t) * EndFade(t);
    });
  }), true);

  // Particles: tumbling debris, a small fire cloud, a spark, and the white smoke puff that is tinted.
  sink.AddImage(GenPack::Graphics, "Particle002.tga", [] {
    std::vector<GenImage> cells;
    for (int i = 0; i < 8; ++i)
      cells.push_back(WaPaint(32, 32, [i](cairo_t* cr) {
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, i * M_PI / 4);
        cairo_move_to(cr, -26, -14); cairo_line_to(cr, 20, -22); cairo_line_to(cr, 28, 12); cairo_line_to(cr, -14, 24);
        cairo_close_path(cr);
        WaFillGradient(cr, -26, -26, WaC(140, 126, 104), 26, 26, WaC(70, 62, 50), true);
        WaSource(cr, WaC(30, 28, 24), 1.0 - i / 10.0);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
      }, 1100u + i, 0.f));
    // The piece is removed after its last cell: the last ones fade.
    for (int i = 5; i < 8; ++i)
      for (size_t k = 3; k < cells[i].rgba.size(); k += 4) cells[i].rgba[k] = uint8_t(cells[i].rgba[k] * (8 - i) / 4);
    return WaStrip(cells);
  }(), true);
  sink.AddImage(GenPack::Graphics, "Particle001.tga", PixelStrip(16, 64, [](float t, int i) {
    return Fireball(t, 1120u + i, 0.8f, 1.2f, WaC(80, 76, 70));
  }), true);
  sink.AddImage(GenPack::Graphics, "Particle003.tga", PixelCell(32, 32, Glow(WaC(255, 255, 230), WaC(255, 170, 40), 1.f, 1.f)), true);
  sink.AddImage(GenPack::Graphics, "Particle004.tga", PixelCell(64, 64, [](float x, float y, WaRgb* c, float* a) {
    const float r = std::sqrt(x * x + y * y);
    const float n = Noise2(x, y, 1140, 4);
    *c = WaScale(WaC(255, 255, 255), 0.85f + 0.15f * n);
    *a = WaSmooth(0.95f, 0.1f, r * (0.8f + 0.4f * n)) * 0.85f;
  }), true);
}

// Weather layers tile with themselves; alpha carries the weather, colour stays light.
void Weather(GenSink& sink) {
  GenImage rain(128, 128);
  GenRandom rng(1200);
  for (int i = 0; i < 90; ++i) {
    const float x0 = rng.Range(0, 128), y0 = rng.Range(0, 128), len = rng.Range(8, 18), alpha = rng.Range(0.25f, 0.6f);
    for (int k = 0; k < int(len * 2); ++k) {
      const float t = k / (len * 2.f);
      // The layer drifts 0.0005 across for every 0.009 down, leftwards: streaks lean the same way.
      const int x = int(std::floor(x0 - t * len * 0.056f)) & 127, y = int(y0 + t * len) & 127;
      float a;
      WaGet(rain, x, y, &a);
      WaPut(rain, x, y, WaC(210, 220, 235), std::fmax(a, alpha * (0.4f + 0.6f * t)));
    }
  }
  sink.AddImage(GenPack::Graphics, "skyRain.tga", rain, true);

  GenImage snow(128, 128);
  for (int i = 0; i < 70; ++i) {
    const float x0 = rng.Range(0, 128), y0 = rng.Range(0, 128), r = rng.Range(0.8f, 2.2f);
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const int x = (int(x0) + dx) & 127, y = (int(y0) + dy) & 127;
        const float d = std::sqrt(float(dx * dx + dy * dy)) / r;
        float a;
        WaGet(snow, x, y, &a);
        WaPut(snow, x, y, WaC(250, 252, 255), std::fmax(a, WaSmooth(1.2f, 0.3f, d) * 0.9f));
      }
  }
  sink.AddImage(GenPack::Graphics, "skySnow.tga", snow, true);

  GenImage fog(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const float n = WaFbm(x + 0.5f, y + 0.5f, 256.f, 3, 4, 1210);
      WaPut(fog, x, y, WaC(226, 230, 232), WaClamp01(0.15f + (n - 0.35f) * 1.1f) * 0.7f);
    }
  sink.AddImage(GenPack::Graphics, "skyFog.tga", fog, true);
}

void PlaneAndShield(GenSink& sink) {
  // The napalm bomber, flying right; olive with white stars.
  sink.AddImage(GenPack::Graphics, "FriendlyPlane001.tga", WaPaint(64, 64, [](cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 2);
    cairo_translate(cr, -50, -50);
    const WaRgb skin = WaC(96, 110, 72), line = WaC(28, 30, 24);
    cairo_move_to(cr, 50, 30); cairo_line_to(cr, 96, 50); cairo_line_to(cr, 96, 58); cairo_line_to(cr, 50, 54);
    cairo_line_to(cr, 4, 58); cairo_line_to(cr, 4, 50);
    cairo_close_path(cr);
    WaFillGradient(cr, 0, 30, WaScale(skin, 1.2f), 100, 60, WaScale(skin, 0.8f), true);
    WaSource(cr, line);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 50, 80); cairo_line_to(cr, 68, 92); cairo_line_to(cr, 32, 92);
    cairo_close_path(cr);
    WaFillStroke(cr, WaScale(skin, 0.9f), line, 1.5);
    cairo_rectangle(cr, 44, 6, 12, 88);
    WaFillGradient(cr, 44, 0, WaScale(skin, 1.3f), 56, 0, WaScale(skin, 0.75f), true);
    WaSource(cr, line);
    cairo_stroke(cr);
    cairo_rectangle(cr, 46, 16, 8, 14);
    WaSource(cr, WaC(70, 96, 110));
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
      WaCircle(cr, 50 + s * 30, 52, 6);
      WaSource(cr, WaC(235, 235, 225));
      cairo_fill(cr);
      WaCircle(cr, 50 + s * 18, 46, 5);
      WaFillStroke(cr, WaC(60, 64, 60), line, 1.2);
    }
  }, 1300, 0.1f), true);
  // The shield dome: a clear blue bubble, brighter at its rim, with a faint hex weave and a highlight.
  sink.AddImage(GenPack::Graphics, "Shield.tga", PixelCell(128, 128, [](float x, float y, WaRgb* c, float* a) {
    const float r = std::sqrt(x * x + y * y);
    const float hx = x * 9.f, hy = y * 9.f * 1.1547f;
    const float cell = std::fabs(std::sin(hx) * std::sin(hy * 0.5f + hx * 0.5f)) < 0.06f ? 1.f : 0.f;
    const float rim = WaSmooth(0.6f, 0.97f, r) * WaSmooth(1.f, 0.96f, r);
    const float high = WaSmooth(0.35f, 0.f, std::sqrt((x + 0.35f) * (x + 0.35f) + (y + 0.4f) * (y + 0.4f)));
    *c = WaMixRgb(WaC(90, 170, 255), WaC(230, 250, 255), WaClamp01(rim * 0.6f + high));
    *a = r > 1.f ? 0.f : WaClamp01(0.12f + rim * 0.6f + cell * 0.12f + high * 0.5f);
  }), true);
}

}  // namespace

void WaMakeShots(GenSink& sink) { Shots(sink); }

void WaMakeEffects(GenSink& sink) {
  Effects(sink);
  Weather(sink);
  PlaneAndShield(sink);
}
