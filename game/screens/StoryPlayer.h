// The story player: the timed images and texts of a ".sty" story file.
#pragma once

#include <cstdint>
#include <vector>

struct CStoryElement {
  float x;  // an image's top-left corner, a text's anchor
  float y;
  float w;  // an image's size; for a text both hold the font size
  float h;
  float start;  // story time at which it is shown
  float end;    // story time at which it begins to fade out
  uint8_t isText;
  char file[256];  // the image file in the campaign pack, or the text line
  uint8_t started;
  uint8_t finished;
  int32_t slot;   // index into CStory::slots of its image; -1 while it has none
  float alpha;
  uint8_t style;  // a text's alignment: 0 left, 1 centred, 2 right
  float clock;    // its own story time
};

class CStory {
 public:
  std::vector<CStoryElement> elements;  // file order is drawing order
  uint8_t finished;                     // 1 once no element is left to show
  int32_t slots[8];                     // textures of the images on screen; -1 = free

  void Reset();
  // Reads a story file from the pack (null: from disk) and appends its elements.
  bool Load(const char* file, const char* pack);
  void Update(float ms);
  void Draw();
};
