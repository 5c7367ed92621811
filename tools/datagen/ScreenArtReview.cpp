// Review pictures for the contact sheet: screens put together from the screen art as the game lays them out.
#include <algorithm>
#include <cmath>
#include <string>

#include "GenCairo.h"
#include "ScreenArt.h"

namespace screenart {
namespace {

// A 1024 x 768 screen being put together.
class ReviewScreen {
 public:
  // surface has to be declared before cr below: members are initialised in that order, and cr is
  // made from the surface. A background of another size is stretched to 1024 x 768.
  explicit ReviewScreen(const GenImage& background)
      : surface(GenToSurface(Resize(background, 1024, 768))), cr(cairo_create(surface)) {}
  ~ReviewScreen() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  // A copy would share both pointers, and the second destructor would release them again.
  ReviewScreen(const ReviewScreen&) = delete;
  ReviewScreen& operator=(const ReviewScreen&) = delete;

  // Draws an image stretched over the rectangle (x1, x2, y1, y2), as the game's quads do.
  void Quad(const GenImage& image, double x1, double x2, double y1, double y2, double alpha = 1.0) {
    cairo_surface_t* source = GenToSurface(image);
    cairo_save(cr);
    cairo_translate(cr, x1, y1);
    // Maps the image's own pixels onto the rectangle: a 128 wide preview over 130 pixels is scaled
    // by about 1.016. A rectangle without width or height would put the context into an error
    // state.
    cairo_scale(cr, (x2 - x1) / image.width, (y2 - y1) / image.height);
    // Has to follow the scaling, because a source is tied to the matrix in force when it is set.
    // Painting then covers just the rectangle, since the surface is transparent outside its
    // bounds.
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(source);
  }
  // Stands in for the game's bitmap font; y is the top of the text as the game gives it.
  void Text(const std::string& text, double x, double y, double size, int align, double r, double g, double b) {
    // Turns the top of the text into a baseline: size 30 is drawn as font size 24 with its
    // baseline at y + 24.
    SetFont(cr, ArtFont::SansBold, size * 0.8);
    DrawText(cr, text, x, y + size * 0.8, align, r, g, b, false);
  }
  GenImage Image() const { return GenFromSurface(surface); }

  cairo_surface_t* surface;
  cairo_t* cr;
};

// A name the library lacks yields one shared 4 x 4 image instead of an error. Otherwise the
// reference points into the library and lasts as long as the entry does.
const GenImage& Get(const ArtLibrary& art, const std::string& name) {
  static const GenImage missing(4, 4);
  const auto it = art.find(name);
  return it == art.end() ? missing : it->second;
}

GenImage MainMenu(const ArtLibrary& art) {
  ReviewScreen screen(Get(art, "MenuMainBG.jpg"));
  screen.Quad(Get(art, "MenuMainTitle.dds"), 0, 1024, 0, 300);
  const char* items[] = {"Start game", "Settings", "How to play", "Credits", "Quit"};
  const double ys[] = {363, 437, 508, 582, 656};
  for (int i = 0; i < 5; ++i) {
    const bool hovered = i == 1;
    screen.Text(items[i], 512, ys[i], 38, 1, hovered ? 1 : 0.8, hovered ? 1 : 0.2, 0.1);
  }
  screen.Text("Setup the game", 512, 720, 32, 1, 1, 0.4, 0);
  screen.Quad(Get(art, "CrossHair002.tga"), 560, 592, 452, 484);
  return screen.Image();
}

// The menu background under the relief shader with the light at (lx, ly), as the shipped shader lights it.
GenImage Lit(const GenImage& base, const GenImage& bump, float lx, float ly) {
  // Repeats the sums of kMenuPixel on the CPU. The constants 0.68, 0.42, 0.12, 62500 and 6 have to
  // change together with the shader's, or the picture no longer shows what the menu looks like.
  GenImage out(1024, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      const int ty = std::min(base.height - 1, y * base.height / 768);
      const int tx = std::min(base.width - 1, x * base.width / 1024);
      const uint8_t* b = base.At(tx, ty);
      // The bump map is read at the base image's coordinates, not scaled to its own size; the
      // clamp keeps a smaller map in bounds by repeating its edge.
      const uint8_t* n = bump.At(std::min(bump.width - 1, tx), std::min(bump.height - 1, ty));
      const float nx = n[0] / 127.5f - 1, ny = n[1] / 127.5f - 1, nz = n[2] / 127.5f - 1;
      // The y part is negated because screen y grows down while the map's green points up. 30 is
      // the light's height, stretched by 6 to 180.
      const float l0 = lx - x, l1 = -(ly - y), l2 = 30 * 6;
      const float len = std::sqrt(l0 * l0 + l1 * l1 + l2 * l2);
      const float glow = 1 / (1 + (l0 * l0 + l1 * l1) / 62500);
      // Flat ground right under the light gets 0.68 + 0.42 + 0.12 = 1.22. With the light at (300,
      // 420) the top right corner gets about 0.78. The glow is down to half at 250 pixels.
      const float k = 0.68f + 0.42f * std::max(0.0f, (nx * l0 + ny * l1 + nz * l2) / len) + 0.12f * glow;
      uint8_t* o = out.At(x, y);
      for (int c = 0; c < 3; ++c) o[c] = uint8_t(std::min(255.0f, b[c] * k));
      o[3] = 255;
    }
  return out;
}

GenImage Shop(const ArtLibrary& art) {
  ReviewScreen screen(Get(art, "TurretShopBG.jpg"));
  for (int i = 0; i < 13; ++i) {
    // Three columns, 77 apart: 65 of icon and 12 of gap. The 13th icon starts the fifth row at y =
    // 578, and the sell icon below takes the third column of that row at x = 199.
    const int c = i % 3, r = i / 3;
    const double x = 45 + 77 * c, y = 270 + 77 * r;
    if (i == 4) screen.Quad(Get(art, "GlowBox.tga"), x - 6, x + 71, y - 6, y + 71);
    screen.Quad(Get(art, "ShopIcn00" + std::to_string(i + 1) + ".bmp"), x, x + 65, y, y + 65, i == 4 ? 1.0 : 0.75);
  }
  screen.Quad(Get(art, "ShopIcnSell.bmp"), 199, 264, 578, 643, 0.8);
  for (int i = 0; i < 4; ++i) {
    screen.Quad(Get(art, "ShopIcnAir00" + std::to_string(i + 1) + ".bmp"), 690 + 80 * i, 755 + 80 * i, 260, 325);
    screen.Quad(Get(art, "ShopIcnObj00" + std::to_string(i + 1) + ".bmp"), 690 + 80 * i, 755 + 80 * i, 400, 465);
    screen.Text("0", 720 + 80 * i, 320, 32, 0, 1, 0.2, 0);
  }
  screen.Text("Operation Iron Gate", 30, 20, 38, 0, 1, 0.2, 0);
  screen.Text("Hold the crossing until the convoy", 30, 74, 32, 0, 1, 0.5, 0);
  screen.Text("has passed the river.", 30, 108, 32, 0, 1, 0.5, 0);
  screen.Text("Manual:", 340, 270, 24, 0, 1, 0.2, 0);
  screen.Text("Flak", 340, 294, 24, 0, 1, 0.2, 0);
  screen.Text("Cash:", 155, 690, 48, 0, 1, 1, 1);
  screen.Text("250", 320, 690, 48, 0, 1, 1, 1);
  screen.Text("Start", 758, 590, 38, 0, 0.8, 0.2, 0.1);
  screen.Text("Show map", 758, 640, 38, 0, 0.8, 0.2, 0.1);
  screen.Text("Back", 758, 690, 38, 0, 0.8, 0.2, 0.1);
  return screen.Image();
}

GenImage Veteran(const ArtLibrary& art) {
  ReviewScreen screen(Get(art, "BG_Veteran.jpg"));
  for (int i = 0; i < 8; ++i) {
    const int c = i % 4, r = i / 4;
    const double x = 181 + 178 * c, y = 231 + 178 * r;
    screen.Quad(Get(art, "VetPrev00" + std::to_string(i) + ".dds"), x, x + 128, y, y + 128, i == 2 ? 1.0 : 0.6);
    if (i < 2) screen.Quad(Get(art, "MisDone.tga"), x, x + 128, y, y + 128);
  }
  screen.Text("Mission 3: 'Scavenger'", 181, 600, 32, 0, 1, 0, 0);
  screen.Text("It seems as if you are", 181, 632, 32, 0, 1, 0, 0);
  screen.Text("Back", 758, 690, 38, 0, 0.8, 0.2, 0.1);
  return screen.Image();
}

// The HUD over a battlefield stand-in: minimap in its frame, strike icons, bars, a radio message, the crosshair.
GenImage GameHud(const ArtLibrary& art) {
  ReviewScreen screen(Get(art, "VetPrev002.dds"));
  cairo_t* cr = screen.cr;
  for (int i = 0; i < 4; ++i) {
    screen.Quad(Get(art, "ShopIcnAir00" + std::to_string(i + 1) + ".bmp"), 160 + 50 * i, 190 + 50 * i, 10, 40);
    screen.Text(std::to_string(i % 3), 165 + 50 * i, 42, 24, 0, 1, 0.2, 0);
  }
  screen.Quad(Get(art, "StatBarE.bmp"), 400, 656, 10, 26);
  screen.Quad(Get(art, "StatBarF.bmp"), 402, 402 + 62 * 2.5, 12, 24);
  screen.Text("HQs:", 700, 5, 16, 0, 1, 1, 1);
  screen.Text("2", 740, 5, 16, 0, 1, 1, 1);
  screen.Quad(Get(art, "HQHealthBarLow.bmp"), 480, 545, 300, 310);
  // The filling is tinted by health (yellow-green at 75).
  cairo_save(cr);
  // 47.25 is 75 percent of the 63 pixels inside the frame. The multiply halves red, keeps green
  // and removes blue over the same rectangle, and the save and restore keep that operator away
  // from later drawing.
  screen.Quad(Get(art, "HQHealthBarUp.bmp"), 481, 481 + 47.25, 301, 309);
  cairo_rectangle(cr, 481, 301, 47.25, 8);
  cairo_set_source_rgba(cr, 0.5, 1, 0, 1);
  cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
  cairo_fill(cr);
  cairo_restore(cr);
  // The frame texture is drawn upside down by the game.
  screen.Quad(FlipVertical(Get(art, "MinimapFrame.dds")), -8, 160, -10, 160);
  screen.Quad(Get(art, "VetPrev002.dds"), 10, 140, 10, 140);
  cairo_rectangle(cr, 20, 400, 984, 170);
  cairo_set_source_rgba(cr, 0.5, 0.1, 0, 0.7);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.8, 0.2, 0.1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  screen.Quad(Get(art, "RadioImg02.bmp"), 60, 188, 420, 548);
  screen.Text("Commander, enemy armour is coming", 200, 420, 30, 0, 1, 1, 1);
  screen.Text("down the east road!", 200, 450, 30, 0, 1, 1, 1);
  screen.Quad(FlipVertical(Get(art, "CrossHair001.tga")), 680, 744, 220, 284);
  return screen.Image();
}

}  // namespace

// The library has to be filled before this call, since a missing name only shows up as a wrong
// picture on the sheet.
void AddReviewPictures(GenSink& sink, const ArtLibrary& art) {
  sink.AddPreview("Screen art: main menu", MainMenu(art));
  sink.AddPreview("Screen art: main menu under the relief shader, light at (300, 420)",
                  Lit(Get(art, "MenuMainBG.jpg"), Get(art, "MenuMainBG_bump.jpg"), 300, 420));
  sink.AddPreview("Screen art: shop", Shop(art));
  sink.AddPreview("Screen art: veteran selection", Veteran(art));
  sink.AddPreview("Screen art: game view HUD", GameHud(art));
}

}  // namespace screenart
