// The game's own screen texts, measured with the generated font, stay inside the plates and panels the art gives them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DaxText.h"
#include "DataGen.h"
#include "ScreenArt.h"
#include "core/GameConfig.h"
#include "hud/Hud.h"

namespace {

using screenart::ArtBox;
namespace layout = screenart::layout;

// Keeps only the font-width file of the font module.
class WidthSink : public GenSink {
 public:
  std::string widths;
  void AddImage(GenPack, const std::string&, const GenImage&, bool) override {}
  void AddSound(GenPack, const std::string&, const GenSound&) override {}
  void AddBytes(GenPack, const std::string& name, const std::string& bytes) override {
    if (name == "data/Fontwidth_std.fwf") widths = bytes;
  }
  void AddPreview(const std::string&, const GenImage&) override {}
};

// A text as a screen prints it: a text id (or a literal when id < 0) at a position, size and alignment.
struct Placed {
  const char* what;
  int id;
  const char* literal;
  float x, y, size;
  int align;  // 0 left, 1 centred; multi-line texts are left-aligned
  ArtBox box;
};

class ScreenArtTextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    WidthSink sink;
    MakeFontAndText(sink);
    ASSERT_EQ(sink.widths.size(), sizeof font.trim);
    std::memcpy(font.trim, sink.widths.data(), sizeof font.trim);
  }

  // Every line of the text, in both languages, whose glyphs leave the box: "what (language): line".
  std::vector<std::string> Misfits(const Placed& p) {
    std::vector<std::string> out;
    for (uint8_t english : {uint8_t(1), uint8_t(0)}) {
      gameConfig.english = english;
      const std::string text = p.id >= 0 ? hud.GetText(p.id) : p.literal;
      EXPECT_FALSE(text.empty()) << p.what;
      size_t start = 0;
      for (int line = 0;; ++line) {
        const size_t end = text.find('\256', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const float width = font.GetStringWidth(part.c_str(), p.size);
        const float left = p.align == 1 ? p.x - width / 2 : p.x;
        // The glyph cell holds the ink from about 0.15 to 0.92 of its height.
        const float top = p.y + line * p.size + 0.15f * p.size, bottom = p.y + line * p.size + 0.92f * p.size;
        if (left < p.box.x1 || left + width > p.box.x2 || top < p.box.y1 || bottom > p.box.y2)
          out.push_back(std::string(p.what) + (english ? " (English): " : " (German): ") + part + " spans x " +
                        std::to_string(int(left)) + ".." + std::to_string(int(left + width)) + ", y " +
                        std::to_string(int(top)) + ".." + std::to_string(int(bottom)));
        if (end == std::string::npos) break;
        start = end + 1;
      }
    }
    return out;
  }

  void ExpectAllFit(const std::vector<Placed>& texts) {
    std::vector<std::string> misfits;
    for (const Placed& p : texts)
      for (const std::string& m : Misfits(p)) misfits.push_back(m);
    for (const std::string& m : misfits) ADD_FAILURE() << m;
  }

  CDaxText font{};
};

TEST_F(ScreenArtTextFit, MenuItemsAndTooltipsFitTheirPlates) {
  const float textY[5] = {363, 437, 508, 582, 656};
  const int mainIds[5] = {21, 22, 23, -1, 24}, modeIds[5] = {30, 31, 32, 33, 83};
  std::vector<Placed> texts;
  for (int i = 0; i < 5; ++i) {
    const ArtBox plate = screenart::MenuItemPlate(i);
    texts.push_back({"main menu item", mainIds[i], "Credits", 512, textY[i], 38, 1, plate});
    texts.push_back({"mode menu item", modeIds[i], nullptr, 512, textY[i], 38, 1, plate});
    texts.push_back({"main menu tooltip", 25 + i, nullptr, 512, 720, 32, 1, layout::kMenuTooltip});
    texts.push_back({"mode menu tooltip", 34 + i, nullptr, 512, 720, 32, 1, layout::kMenuTooltip});
  }
  ExpectAllFit(texts);
  // Each plate also covers its item's hit rectangle (x 384..640, y 368 + 73i..400 + 73i).
  for (int i = 0; i < 5; ++i) {
    const ArtBox plate = screenart::MenuItemPlate(i);
    EXPECT_LE(plate.x1, 384);
    EXPECT_GE(plate.x2, 640);
    EXPECT_LE(plate.y1, 368 + 73 * i);
    EXPECT_GE(plate.y2, 400 + 73 * i);
    EXPECT_LE(plate.y2, layout::kMenuFrame.y2 - 14) << "plate " << i << " runs into the frame's rim";
  }
}

TEST_F(ScreenArtTextFit, BackButtonsFitTheirPlates) {
  ExpectAllFit({{"veteran and challenge Back", 83, nullptr, 758, 690, 38, 0, layout::kSelectBack},
                {"operation map Back", 83, nullptr, 788, 690, 38, 0, layout::kWorldBack},
                {"shop Start", -1, "Start", 758, 590, 38, 0, layout::kShopCommands},
                {"shop Show map", 85, nullptr, 758, 640, 38, 0, layout::kShopCommands},
                {"shop Back", 83, nullptr, 758, 690, 38, 0, layout::kShopCommands}});
}

TEST_F(ScreenArtTextFit, TooltipsAndDescriptionsFitTheirPanels) {
  std::vector<Placed> texts;
  for (int id = 61; id <= 82; ++id) texts.push_back({"shop tooltip", id, nullptr, 340, 270, 24, 0, layout::kShopTooltip});
  for (int id = 39; id <= 46; ++id)
    texts.push_back({"veteran description", id, nullptr, 181, 600, 32, 0, layout::kVeteranText});
  for (int id = 47; id <= 52; ++id)
    texts.push_back({"challenge description", id, nullptr, 40, 630, 24, 0, layout::kChallengeText});
  // The cash plate holds the label and a six-digit amount.
  texts.push_back({"shop cash label", -1, "Cash:", 155, 690, 48, 0, layout::kShopCash});
  texts.push_back({"shop cash value", -1, "888888", 320, 690, 48, 0, layout::kShopCash});
  ExpectAllFit(texts);
}

}  // namespace
