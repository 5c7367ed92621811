// Shared painting helpers of the screen art: noise, text, bevels, relief maps and the image families.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "DataGen.h"

namespace screenart {

// Smooth value noise on a seeded lattice; At gives -1..1, Fbm sums octaves.
class ArtNoise {
 public:
  explicit ArtNoise(uint32_t seed);
  float At(float x, float y) const;
  float Fbm(float x, float y, int octaves) const;

 private:
  float Lattice(int x, int y) const;
  std::vector<float> values_;
};

// A Cairo drawing surface with its context, freed on destruction.
class ArtCanvas {
 public:
  ArtCanvas(int width, int height);
  ~ArtCanvas();
  ArtCanvas(const ArtCanvas&) = delete;
  ArtCanvas& operator=(const ArtCanvas&) = delete;
  GenImage Image() const;

  int width;
  int height;
  cairo_surface_t* surface;
  cairo_t* cr;
};

// The free fonts the art uses.
enum class ArtFont { Sans, SansBold, CondensedBold };

// Selects the font and size on a context (the DejaVu files, the toy API if they are missing).
void SetFont(cairo_t* cr, ArtFont font, double size);
// Width of a UTF-8 text in the current font.
double TextWidth(cairo_t* cr, const std::string& text);
// Adds the text's outline to the path; align 0 left, 1 centred, 2 right; y is the baseline.
void TextPath(cairo_t* cr, const std::string& text, double x, double y, int align);
// Fills a text with an optional dark drop shadow.
void DrawText(cairo_t* cr, const std::string& text, double x, double y, int align, double r, double g, double b,
              bool shadow = true);
// Stencilled metal lettering with a dark rim and scratches; y is the baseline.
void MetalText(cairo_t* cr, const std::string& text, double x, double y, double size, double outline, int align);
// Breaks a text into lines no wider than width at word boundaries.
std::vector<std::string> WrapText(cairo_t* cr, const std::string& text, double width);

void SetRGB(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A raised (depth > 0) or sunken (depth < 0) plate with light from the top left.
void BevelPanel(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t rgb, double depth);
// Small rivet heads along the inside of a rectangle.
void Rivets(cairo_t* cr, double x, double y, double w, double h, double inset, double spacing);

// Yellow and black hazard stripes filling a rectangle.
void HazardBar(cairo_t* cr, double x, double y, double w, double h);

// Per-pixel finishing: brush-stroke grain and a darkened rim, so flat fills look painted.
void PaintGrain(GenImage& image, uint32_t seed, float strength, float scale);
void Vignette(GenImage& image, float strength);
GenImage FlipVertical(const GenImage& image);
// Bilinear resize.
GenImage Resize(const GenImage& image, int width, int height);

// Height from the picture's brightness, softened and scaled to a common spread around 0.5.
std::vector<float> HeightFromPicture(const GenImage& image, int blurRadius);
// Tangent-space normal map of a height field: flat is (128, 128, 255), green points to the image top.
GenImage NormalMap(const std::vector<float>& height, int width, int height_, float strength);
// Adds a background picture and its "_bump" normal map under name.jpg and name_bump.jpg.
void AddBackground(GenSink& sink, const std::string& stem, const GenImage& picture, float strength);

// Colours of the style.
namespace pal {
constexpr uint32_t kOlive = 0x55603f;
constexpr uint32_t kOliveDark = 0x2f3625;
constexpr uint32_t kMoss = 0x6f7a4c;
constexpr uint32_t kSand = 0xb9a77c;
constexpr uint32_t kSandDark = 0x8a7a56;
constexpr uint32_t kSteel = 0x6b7177;
constexpr uint32_t kSteelDark = 0x3a3f44;
}  // namespace pal

// A rectangle of a background in screen pixels: left, right, top, bottom.
struct ArtBox {
  double x1, x2, y1, y2;
};

// The plates and panels of the backgrounds on which the game prints its texts; the painting and the
// tests that check the game's texts fit them both read these.
namespace layout {
// The five item plates of the main and mode menus, one every 73 pixels from the first.
constexpr ArtBox kMenuItemFirst{336, 688, 363, 405};
constexpr double kMenuItemStep = 73;
constexpr ArtBox kMenuFrame{308, 716, 334, 716};
constexpr ArtBox kMenuTooltip{150, 874, 718, 754};
constexpr ArtBox kShopBriefing{22, 1002, 14, 142};
constexpr ArtBox kShopTooltip{322, 658, 258, 558};
constexpr ArtBox kShopCash{148, 552, 684, 748};
constexpr ArtBox kShopCommands{750, 1004, 586, 734};
constexpr ArtBox kSelectBack{744, 908, 680, 738};
constexpr ArtBox kVeteranText{166, 738, 590, 742};
constexpr ArtBox kChallengeText{28, 728, 616, 754};
constexpr ArtBox kWorldCaption{200, 760, 712, 764};
constexpr ArtBox kWorldBack{774, 938, 680, 738};
}  // namespace layout

inline ArtBox MenuItemPlate(int item) {
  const double dy = layout::kMenuItemStep * item;
  return {layout::kMenuItemFirst.x1, layout::kMenuItemFirst.x2, layout::kMenuItemFirst.y1 + dy,
          layout::kMenuItemFirst.y2 + dy};
}

// The families of images, each in its own file.
void MakeBackgrounds(GenSink& sink);
void MakeMenuPieces(GenSink& sink);
void MakeShopIcons(GenSink& sink);
void MakeHudPieces(GenSink& sink);
void MakePortraits(GenSink& sink);
// The mission previews from the maps of the content sources in contentDir (content/).
void MakePreviews(GenSink& sink, const std::string& contentDir);
// The colours of a preview's marks: an HQ's square and heart, the rim of a region waves start from.
constexpr uint32_t kHqMark = 0xe0dbc7, kHqHeart = 0xbf331f, kSpawnMark = 0xffdb4d;
// The preview of one veteran or challenge operation (extra/NAME.bkop): its map drawn with the tile atlas
// over the water picture, HQs and the regions its waves start from marked. False with the message of
// the source that cannot be read.
bool MissionPreview(const std::string& contentDir, const std::string& operation, const GenImage& atlas,
                    const GenImage& water, GenImage* preview, std::string* error);
void MakeHelpPages(GenSink& sink);

// The screen art made so far, by file name, for the review pictures.
using ArtLibrary = std::map<std::string, GenImage>;
// Screens put together from the art, added to the contact sheet only.
void AddReviewPictures(GenSink& sink, const ArtLibrary& art);

// Icon painters shared by the shop icons and the help pages; each draws into a 64 x 64 box at the origin.
void PaintTurretIcon(cairo_t* cr, int type);
void PaintStrikeIcon(cairo_t* cr, int strike);
void PaintObjectIcon(cairo_t* cr, int object);

}  // namespace screenart
