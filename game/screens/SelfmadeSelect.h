// The self-made selection: steps through the campaign packs in "data/MyCampagnes/" and plays one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A search over the self-made packs: the matching names, read once when the search opens.
struct CPackSearch {
  bool open;
  std::vector<std::string> names;
  size_t next;  // the name the next step hands out
};

// "data/MyCampagnes/" + the pack's file name, or "NONE FOUND!".
extern char selfmadePackPath[260];
// The running search, opened by the mode menu and continued here.
extern CPackSearch selfmadeSearch;

void ScreenSelfmadeSelect(float ms);
void OnMouseSelfmadeSelect(bool pressed, unsigned int button, int x, int y);
