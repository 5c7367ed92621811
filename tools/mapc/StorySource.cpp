// A story written for both languages: its images, timed texts and music; rendered into one ".sty"
// file per language.
#include "StorySource.h"

#include <algorithm>

namespace {

// Parses a story source into one ordered list of elements and writes that list out once per
// language. Parse checks the argument count, number form, time order and texts of each keyword
// line; Render then trusts those values and can fail just on converting a text. The index found in
// a name table is the number that goes into the output, so the order of kStyles and kMusicNames is
// part of the file format. After a failed Parse, elements may be incomplete and name is not
// updated.
const char* const kLanguages[2] = {"en", "de"};
const char* const kStyles[3] = {"left", "centre", "right"};

}  // namespace

bool CStorySource::Parse(const std::string& text, const std::string& sourcePath, std::string* error) {
  path = sourcePath;
  CSourceFile file;
  file.path = sourcePath;
  if (!file.Parse(text, nullptr, error)) return false;
  elements.clear();
  for (const CSourceLine& line : file.lines) {
    const std::vector<std::string>& w = line.words;
    // The lambda sets the message with the current line's number and returns false, so a branch
    // can leave with a single return.
    auto fail = [&](const std::string& message) {
      *error = file.Error(line, message);
      return false;
    };
    CElement e{};
    if (w[0] == "music") {
      e.kind = 2;
      // The index is stored and tested in one step: "game1" gives 1, an unknown name gives -1 and
      // is refused.
      if (w.size() != 2 || (e.music = FindSourceName(kMusicNames, 6, w[1])) < 0)
        return fail("music story|game1|game2|game3|game4|title");
      if (!line.texts.empty()) return fail("music takes no texts");
    } else if (w[0] == "img") {
      e.kind = 0;
      CStorySourceImage& i = e.image;
      if (w.size() != 8 || !ReadSourceNumber(w[1], &i.start) || !ReadSourceNumber(w[2], &i.end) ||
          !ReadSourceNumber(w[3], &i.x) || !ReadSourceNumber(w[4], &i.y) || !ReadSourceNumber(w[5], &i.w) ||
          !ReadSourceNumber(w[6], &i.h))
        return fail("img START END X Y W H FILE");
      i.file = w[7];
      // WritePack sets the same limit on the names in a pack.
      if (i.file.size() > 31) return fail("a packed file name holds at most 31 characters");
      // Equal times are refused too, so an element lasts longer than zero.
      if (!(i.end > i.start)) return fail("an element ends after its start");
      if (!line.texts.empty()) return fail("an image takes no texts");
    } else if (w[0] == "text") {
      e.kind = 1;
      CStorySourceText& t = e.text;
      if (w.size() != 7 || !ReadSourceNumber(w[1], &t.start) || !ReadSourceNumber(w[2], &t.end) ||
          !ReadSourceNumber(w[3], &t.x) || !ReadSourceNumber(w[4], &t.y) || !ReadSourceNumber(w[5], &t.size) ||
          (t.style = FindSourceName(kStyles, 3, w[6])) < 0)
        return fail("text START END X Y SIZE left|centre|right");
      if (!(t.end > t.start)) return fail("an element ends after its start");
      for (const char* language : kLanguages) {
        // Counting catches a missing text as well as a doubled one; Render can therefore rely on
        // both languages being present once.
        int n = 0;
        for (const CSourceText& s : line.texts) n += s.language == language;
        if (n != 1) return fail(std::string("a story text needs one ") + language + " text");
      }
      // The keyword's line number travels with the texts, so that Render can still name the place
      // when a conversion fails.
      t.text.texts = line.texts;
      t.text.line = line.number;
    } else {
      return fail("unknown keyword '" + w[0] + "'");
    }
    elements.push_back(e);
  }
  name = SourceStem(sourcePath);
  return true;
}

bool CStorySource::Render(const std::string& language, std::string* bytes, std::string* error) const {
  std::string out;
  for (const CElement& e : elements) {
    if (e.kind == 2) {
      out += "MUSIC " + std::to_string(e.music) + "\n";
    } else if (e.kind == 0) {
      const CStorySourceImage& i = e.image;
      out += "ADD_IMG " + FormatSourceNumber(i.start) + " " + FormatSourceNumber(i.end) + " " +
             FormatSourceNumber(i.x) + " " + FormatSourceNumber(i.y) + " " + FormatSourceNumber(i.w) + " " +
             FormatSourceNumber(i.h) + " " + i.file + "\n";
    } else {
      const CStorySourceText& t = e.text;
      std::string text;
      // A '|' is refused here and the text may take 254 bytes after conversion. It is written last
      // on its line, behind the style number, so its blanks cannot be confused with the separators
      // between the numbers.
      if (!SourceTextBytes(path, t.text, language, false, 254, &text, error)) return false;
      out += "ADD_TEXT " + FormatSourceNumber(t.start) + " " + FormatSourceNumber(t.end) + " " +
             FormatSourceNumber(t.x) + " " + FormatSourceNumber(t.y) + " " + FormatSourceNumber(t.size) + " " +
             std::to_string(t.style) + " " + text + "\n";
    }
  }
  *bytes = out;
  return true;
}

float CStorySource::Length() const {
  float end = 0;
  // Elements may be written in any time order, so the latest end is searched for. Music has no end
  // and does not count; a story without images and texts has length 0.
  for (const CElement& e : elements) {
    if (e.kind == 0) end = std::max(end, e.image.end);
    if (e.kind == 1) end = std::max(end, e.text.end);
  }
  return end;
}
