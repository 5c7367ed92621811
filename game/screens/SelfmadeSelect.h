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

// Opens a new search over "data/MyCampagnes/*.dp3" (an open one is closed first), sorted by name;
// names too long for a pack path are left out. Then selfmadePackPath := its first pack or "NONE FOUND!".
void StartSelfmadeSearch();
// The next pack of the search into selfmadePackPath; once the search is exhausted it starts anew.
void NextSelfmadePack();

void ScreenSelfmadeSelect(float ms);
void OnMouseSelfmadeSelect(bool pressed, unsigned int button, int x, int y);
