// The campaign index written for both languages: operations and stories with their places on the
// operation map; rendered into one "CampagneInfo.cfg" per language.
#include "IndexSource.h"

bool CIndexSource::Parse(const std::string& text, const std::string& sourcePath, std::string* error) {
  path = sourcePath;
  CSourceFile file;
  file.path = sourcePath;
  if (!file.Parse(text, nullptr, error)) return false;
  entries.clear();
  for (const CSourceLine& line : file.lines) {
    const std::vector<std::string>& w = line.words;
    CIndexEntry e;
    e.isStory = w[0] == "story";
    if ((w[0] != "story" && w[0] != "operation") || w.size() != 4 || !ReadSourceNumber(w[2], &e.x) ||
        !ReadSourceNumber(w[3], &e.y)) {
      *error = file.Error(line, "operation|story NAME X Y");
      return false;
    }
    // Points lie on the screen and clear of the caption line and the Back button.
    if (!(e.x >= 12 && e.x <= 1012 && e.y >= 60 && e.y <= 680)) {
      *error = file.Error(line, "the point lies outside 12..1012, 60..680");
      return false;
    }
    e.name = w[1];
    e.caption.texts = line.texts;
    e.caption.line = line.number;
    entries.push_back(e);
  }
  if (entries.empty()) {
    *error = sourcePath + ": no entries";
    return false;
  }
  return true;
}

bool CIndexSource::Render(const std::string& language, std::string* bytes, std::string* error) const {
  std::string out;
  for (const CIndexEntry& e : entries) {
    std::string caption;
    if (!SourceTextBytes(path, e.caption, language, false, 126, &caption, error)) return false;
    out += std::string(e.isStory ? "ADD_STORY " : "ADD_MISSION ") + e.name + (e.isStory ? ".sty " : ".op ") +
           FormatSourceNumber(e.x) + " " + FormatSourceNumber(e.y) + " " + caption + "\n";
  }
  *bytes = out;
  return true;
}
