// The campaign index written for both languages: operations and stories with their places on the
// operation map; rendered into one "CampagneInfo.cfg" per language.
#pragma once

#include <string>
#include <vector>

#include "SourceFile.h"

struct CIndexEntry {
  bool isStory;
  std::string name;  // operation or story source name; the file is name + ".op" or ".sty"
  float x, y;        // point on the operation map, screen pixels
  CSourceTexts caption;
};

class CIndexSource {
 public:
  bool Parse(const std::string& text, const std::string& path, std::string* error);
  bool Render(const std::string& language, std::string* bytes, std::string* error) const;

  std::string path;
  std::vector<CIndexEntry> entries;
};
