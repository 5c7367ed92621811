// Whether the content's texts fit where the game prints them, measured with the font's width table.
#include "TextFit.h"

#include <cstring>
#include <fstream>

#include "Content.h"
#include "MapRecords.h"

namespace {

// Measures the texts as the game would print them and reports those that leave their space. The
// width table has to be loaded first; CheckTextFit then converts each text to Windows-1252,
// because the table is indexed by byte, and compares its extent with the right edge or frame of
// its place. Problems are appended to the caller's list and do not stop the check.
const float kScreenWidth = 1024.0f;
const float kMargin = 10.0f;
// Where the game prints the texts: the shop's briefing, the radio frame, the operation map's caption.
const float kBriefingX = 30.0f, kTitleSize = 38.0f, kDescSize = 32.0f;
const float kMessageSize = 30.0f, kMessageFrameRight = 1004.0f;
const int kMessageLines = 5;
const float kCaptionX = 220.0f, kCaptionSize = 38.0f;

std::string Where(const std::string& path, int line, const std::string& language) {
  return path + ":" + std::to_string(line) + ": " + language + " text ";
}

}  // namespace

bool CTextWidths::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char bytes[2048];
  // 256 pairs of 4-byte floats make 2048 bytes; a shorter file fails and leaves trim as it was,
  // while bytes beyond that are ignored.
  if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return false;
  for (int i = 0; i < 256; ++i) {
    trim[i][0] = GetMapF32(bytes + 8 * i);
    trim[i][1] = GetMapF32(bytes + 8 * i + 4);
  }
  return true;
}

float CTextWidths::Width(const std::string& text, float size) const {
  float width = 0.0f;
  // The trims on both sides narrow a full cell of size * 1.2. With 0.0125 on each side at size 30,
  // the advance is (1 - 0.025 * 16) * 36 = 21.6. The unsigned char keeps bytes from 0x80 up from
  // becoming negative indices.
  for (unsigned char c : text) width += float((1.0 - (double(trim[c][0]) + trim[c][1]) * 16.0) * size * 1.2f);
  return width;
}

void CheckTextFit(const CContent& content, const CTextWidths& widths, std::vector<std::string>* problems) {
  auto check = [&](const std::string& path, const CSourceTexts& texts, const std::string& language, bool breaks,
                   float x, float size, float right, int maxLines) {
    std::string bytes, error;
    // The limit of 1000 bytes is generous because the width is what matters here.
    if (!SourceTextBytes(path, texts, language, breaks, 1000, &bytes, &error)) return;  // reported elsewhere
    int lines = 0;
    size_t start = 0;
    for (;;) {
      // '\256' is octal for 0xAE, the line break SourceTextBytes puts in place of '|'. A text
      // without one is measured as a single line.
      const size_t end = bytes.find('\256', start);
      const std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
      ++lines;
      // Radio lines start with a blank, as the operation file writes them.
      const float w = widths.Width(breaks ? " " + line : line, size);
      if (x + w > right)
        problems->push_back(Where(path, texts.line, language) + "\"" + line + "\" runs " +
                            std::to_string(int(x + w - right)) + " pixels too far");
      if (end == std::string::npos) break;
      start = end + 1;
    }
    if (lines > maxLines)
      problems->push_back(Where(path, texts.line, language) + "has more than " + std::to_string(maxLines) + " lines");
  };
  for (const std::vector<COpSource>* ops : {&content.operations, &content.extras}) {
    for (const COpSource& op : *ops) {
      for (const std::string& language : op.languages) {
        for (const COpMission& m : op.missions) {
          const float right = kScreenWidth - kMargin;
          if (m.title.line) check(op.path, m.title, language, false, kBriefingX, kTitleSize, right, 1);
          if (m.desc1.line) check(op.path, m.desc1, language, false, kBriefingX, kDescSize, right, 1);
          if (m.desc2.line) check(op.path, m.desc2, language, false, kBriefingX, kDescSize, right, 1);
          // Each message starts at its own x and must end by 994, the frame's right side less the
          // margin.
          for (const COpMessage& msg : m.messages)
            check(op.path, msg.text, language, true, msg.x, kMessageSize, kMessageFrameRight - kMargin, kMessageLines);
        }
      }
    }
  }
  // Captions and stories are checked in both languages, unlike operations, which name their own.
  for (const char* language : {"en", "de"}) {
    for (const CIndexEntry& e : content.index.entries)
      check(content.index.path, e.caption, language, false, kCaptionX, kCaptionSize, kScreenWidth - kMargin, 1);
    for (const CStorySource& s : content.stories) {
      for (const CStorySource::CElement& e : s.elements) {
        if (e.kind != 1) continue;
        const CStorySourceText& t = e.text;
        std::string bytes, error;
        if (!SourceTextBytes(s.path, t.text, language, false, 1000, &bytes, &error)) continue;
        const float w = widths.Width(bytes, t.size);
        // x is the left edge, the centre or the right edge depending on style. At x 512 and width
        // 300, left is 512, 362 or 212. No margin is kept, so the text may touch both screen
        // edges.
        const float left = t.style == 1 ? t.x - w / 2 : t.style == 2 ? t.x - w : t.x;
        if (left < 0 || left + w > kScreenWidth)
          problems->push_back(Where(s.path, t.text.line, language) + "runs off the screen");
      }
    }
  }
}
