// The story player: the timed images and texts of a ".sty" story file.
#pragma once

#include <cstdint>
#include <string>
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

// A story image loaded once for the run: the texture slot it got, -1 when its load failed.
struct CStoryImage {
  std::string pack;
  std::string file;
  int32_t texture;
};

// The elements and MUSIC numbers of a story file's bytes, in file order. An element whose numbers
// cannot be read is still appended (the values not read stay 0) and the reading ends there.
void ReadStoryFile(const char* data, unsigned int size, std::vector<CStoryElement>& elements,
                   std::vector<int32_t>& music);

// Loads a story image (pack null: from disk); the texture slot or -1. Tests may put their own here.
typedef int32_t (*StoryImageLoader)(const char* file, const char* pack);
extern StoryImageLoader storyImageLoader;

class CStory {
 public:
  std::vector<CStoryElement> elements;  // file order is drawing order
  uint8_t finished;                     // 1 once no element is left to show
  int32_t slots[8];                     // textures of the images on screen; -1 = free
  // Every story image loaded in this run, by pack and file name: shown again without a new
  // texture slot, since the texture manager never reuses its slots. Reset keeps it.
  std::vector<CStoryImage> images;

  void Reset();
  // Reads a story file from the pack (null: from disk) and appends its elements.
  bool Load(const char* file, const char* pack);
  void Update(float ms);
  void Draw();

 private:
  // The texture of an image, loaded at its first showing.
  int32_t ImageTexture(const char* file);
};
