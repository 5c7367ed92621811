// A story written for both languages: its images, timed texts and music; rendered into one ".sty"
// file per language.
#pragma once

#include <string>
#include <vector>

#include "SourceFile.h"

struct CStorySourceImage {
  float start, end, x, y, w, h;
  std::string file;  // image in the campaign pack
};

struct CStorySourceText {
  float start, end, x, y, size;
  int style;  // 0 left, 1 centred, 2 right
  CSourceTexts text;
};

class CStorySource {
 public:
  bool Parse(const std::string& text, const std::string& path, std::string* error);
  // The ".sty" file of one language, Windows-1252; elements keep the order they were written in.
  bool Render(const std::string& language, std::string* bytes, std::string* error) const;
  // Story time (units of 40 ms) at which the last element has ended.
  float Length() const;

  struct CElement {
    int kind;  // 0 image, 1 text, 2 music
    CStorySourceImage image;
    CStorySourceText text;
    int music;
  };
  std::string name;  // the ".sty" is name + ".sty"
  std::string path;
  std::vector<CElement> elements;
};
