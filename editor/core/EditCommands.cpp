// The editor's key and mouse commands over the document.
#include "EditCommands.h"

#include <cmath>

#include "EditorDialogs.h"
#include "TileCells.h"

// Turns key presses and mouse clicks into edits of the map document, with g_mode deciding what a
// click means. In selection mode a click picks the palette cell that later left clicks paint or
// place; in the other modes the window pixel first goes through ScreenToWorld and then acts on a
// tile, object, region or link. What must survive between clicks sits in globals: the current
// pick, the start of a region drag, and g_linkPick, the region a link will start from.
const char kFillQuestion[] = "Do you really want to fill the\nwhole map with the currently slected tile?";
const char kFillCaption[] = "Fill?";
const char kDeleteQuestion[] = "Are you sure you want to delte all objects?";
const char kDeleteCaption[] = "Delete?";

const PaletteArea kPaletteAreas[4] = {
    {kPickTile, 20, 20, 16, 30, "Tile:"},
    {kPickObject128, 540, 20, 4, 105, "Object128:"},
    {kPickObject32, 540, 500, 4, 32, "Object32:"},
    {kPickObject64, 690, 500, 4, 60, "Object64:"},
};

namespace {

const float kMapExtent = float(kMapSide * kTileSize);
const float kZoomedMouseScale = 2.5f;

// Half-size and health of each object class, by pick category 1..3.
struct ObjectClass {
  std::vector<CMapObject>* list;
  float half;
  float health;
};
// Any category but 64 and 32 ends up as class 128, kPickTile included, so callers rule out a tile
// pick first.
ObjectClass ClassOf(PickCategory category) {
  switch (category) {
    case kPickObject64: return {&g_objects64, 32.0f, 60.0f};
    case kPickObject32: return {&g_objects32, 16.0f, 20.0f};
    default: return {&g_objects128, 64.0f, 100.0f};
  }
}

// The tile under a world position, or -1 outside the map (its edges included).
int TileAt(CVector2 w) {
  // Positions below zero must be refused before the casts, which truncate toward zero and would
  // put -0.5 in column 0. The negated form refuses NaN too.
  if (!(w.x > 0.0f && w.x < kMapExtent && w.y > 0.0f && w.y < kMapExtent)) return -1;
  return int(w.x / kTileSize) + kMapSide * int(w.y / kTileSize);
}

// Needs an object category picked, since g_pickCategory - 1 has no slot for kPickTile. Sheets are
// 4 x 4 cells with v falling from 1 at the top: type 6 is column 2, row 1, so u runs from 0.5 to
// 0.75 and v from 0.75 to 0.5.
void PlaceObject(CVector2 w) {
  const ObjectClass objectClass = ClassOf(g_pickCategory);
  const uint32_t type = g_pickObject[g_pickCategory - 1];
  const float c = float(type % 4), r = float(type / 4);
  CMapObject object = {};
  object.type = type;
  object.texTopLeft = CVector2(c / 4.0f, 1.0f - r / 4.0f);
  object.texBottomRight = CVector2((c + 1.0f) / 4.0f, 1.0f - (r + 1.0f) / 4.0f);
  object.pos = w;
  object.health = objectClass.health;
  objectClass.list->push_back(object);
}

// Erases the first object, class 128 first, whose square strictly contains w.
void DeleteObjectAt(CVector2 w) {
  for (PickCategory category : {kPickObject128, kPickObject64, kPickObject32}) {
    const ObjectClass objectClass = ClassOf(category);
    std::vector<CMapObject>& list = *objectClass.list;
    for (size_t i = 0; i < list.size(); ++i) {
      if (std::fabs(w.x - list[i].pos.x) < objectClass.half && std::fabs(w.y - list[i].pos.y) < objectClass.half) {
        list.erase(list.begin() + long(i));
        return;
      }
    }
  }
}

// Only links[0] tells a free slot, so a used region without links must hold kNoLink there.
bool IsUsed(const CRegion& region) { return region.links[0] != kRegionFree; }

// Frees the used region with the highest index that strictly contains w, after clearing every link to it.
void FreeRegionAt(CVector2 w) {
  for (int i = kMapRegions - 1; i >= 0; --i) {
    const CRegion& region = g_regions[i];
    if (!IsUsed(region) || !(region.topLeft.x < w.x && w.x < region.bottomRight.x && region.topLeft.y < w.y &&
                             w.y < region.bottomRight.y))
      continue;
    // Links are region indices and slots are reused: a link left behind would later lead to
    // whatever region CreateRegion puts in slot i.
    for (CRegion& other : g_regions) {
      if (!IsUsed(other)) continue;
      for (int32_t& link : other.links)
        if (link == i) link = kNoLink;
    }
    g_regions[i].links[0] = kRegionFree;
    if (g_linkPick == i) g_linkPick = -1;  // the pick must not outlive its region
    return;
  }
}

void FillMap(uint32_t type) {
  for (int i = 0; i < kMapTiles; ++i) SetMapTile(unsigned(i), type);
}

void LeftButton(bool pressed, int x, int y) {
  if (g_mode == kModeSelection) {
    PickCategory category;
    uint32_t cell;
    if (!pressed || !PaletteCellAt(x, y, &category, &cell)) return;
    if (category == kPickTile) g_pickTile = cell;
    else g_pickObject[category - 1] = cell;
    g_pickCategory = category;
    return;
  }
  const CVector2 w = ScreenToWorld(x, y);
  // Region mode gets the release as well, because it ends the drag the press began.
  if (g_mode == kModeRegion) {
    CreateRegion(pressed, w);
  } else if (g_mode == kModeLink) {
    if (pressed) LinkRegions(false, w);
  } else if (pressed) {
    if (g_pickCategory != kPickTile) {
      PlaceObject(w);
    } else {
      const int tile = TileAt(w);
      if (tile >= 0) SetMapTile(unsigned(tile), g_pickTile);
    }
  }
}

void RightButton(int x, int y) {
  if (g_mode == kModeSelection) {
    PickCategory category;
    uint32_t cell;
    if (PaletteCellAt(x, y, &category, &cell) && category == kPickTile) FillMapAsking(cell);
    return;
  }
  const CVector2 w = ScreenToWorld(x, y);
  if (g_mode == kModeRegion) {
    FreeRegionAt(w);
  } else if (g_mode == kModeLink) {
    LinkRegions(true, w);
  } else if (g_pickCategory != kPickTile) {
    DeleteObjectAt(w);
  } else {
    const int tile = TileAt(w);
    if (tile >= 0) RotateMapTile(unsigned(tile), 1);
  }
}

}  // namespace

void OnKey(bool pressed, unsigned int key) {
  if (!pressed) return;
  switch (key) {
    case 'c': CompileMap(); break;
    case 'f': FillMapAsking(g_pickTile); break;
    case 'r':
      g_objects128.clear();
      g_objects64.clear();
      g_objects32.clear();
      break;
    case 'y': g_zoom = !g_zoom; break;
    default: break;
  }
}

// Releases count for the left button only.
void OnMouse(bool pressed, unsigned int button, int x, int y) {
  if (button == 1) LeftButton(pressed, x, y);
  else if (pressed) RightButton(x, y);
}

void CreateRegion(bool press, CVector2 w) {
  if (press) {
    g_regionDragStart = w;
    return;
  }
  const CVector2 s = g_regionDragStart;
  const float dx = w.x - s.x, dy = w.y - s.y;
  // The drag must be longer than 50 units: (100, 100) to (130, 140) measures exactly 50 and is
  // dropped.
  if (!(std::sqrt(dx * dx + dy * dy) > 50.0f)) return;
  // Only drags toward the lower right count, which keeps topLeft above and left of bottomRight for
  // the containment tests.
  if (!(s.x < w.x && s.y < w.y)) return;
  for (CRegion& region : g_regions) {
    if (IsUsed(region)) continue;
    region.topLeft = s;
    region.bottomRight = w;
    // This also marks the slot as used, as links[0] stops being kRegionFree.
    for (int32_t& link : region.links) link = kNoLink;
    return;
  }
}

// The link is one-way: the second region's index goes into the first empty link of the picked
// region. If that region has no empty link, nothing is stored and the pick stays.
void LinkRegions(bool clear, CVector2 w) {
  if (clear) {
    g_linkPick = -1;
    return;
  }
  for (int i = 0; i < kMapRegions; ++i) {
    const CRegion& region = g_regions[i];
    if (!IsUsed(region) || !g_engine.math.ColTest_PointQuad(w, region.topLeft, region.bottomRight)) continue;
    if (g_linkPick == -1) {
      g_linkPick = i;
      // The scan goes on after picking, so where regions overlap a single click can pick one and
      // link it to the next that contains w.
      continue;
    }
    if (i == g_linkPick) continue;
    for (int32_t& link : g_regions[g_linkPick].links) {
      if (link == kNoLink) {
        link = i;
        g_linkPick = -1;
        return;
      }
    }
  }
}

// With g_scroll.x at -100, pixel 400 is world x 500, or 400 * 2.5 + 100 = 1100 when zoomed.
CVector2 ScreenToWorld(int x, int y) {
  if (g_zoom) return CVector2(float(x) * kZoomedMouseScale - g_scroll.x, float(y) * kZoomedMouseScale - g_scroll.y);
  return CVector2(float(x) - g_scroll.x, float(y) - g_scroll.y);
}

void ClampScroll() {
  g_scroll.x = std::fmin(std::fmax(g_scroll.x, kScrollMinX), kScrollMaxX);
  g_scroll.y = std::fmin(std::fmax(g_scroll.y, kScrollMinY), kScrollMaxY);
}

void ScrollBy(float dx, float dy) {
  g_scroll.x += dx;
  g_scroll.y += dy;
  ClampScroll();
}

const PaletteArea* PaletteAreaAt(int x, int y) {
  for (const PaletteArea& area : kPaletteAreas) {
    const int right = area.left + area.cells * area.size, bottom = area.top + area.cells * area.size;
    if (area.left < x && x < right && area.top < y && y < bottom) return &area;
  }
  return nullptr;
}

// Cells count row by row: in the tile atlas, pixel (85, 55) is column 65 / 30 = 2, row 35 / 30 =
// 1, so cell 1 * 16 + 2 = 18. On false the outputs stay untouched.
bool PaletteCellAt(int x, int y, PickCategory* category, uint32_t* cell) {
  const PaletteArea* area = PaletteAreaAt(x, y);
  if (!area) return false;
  *category = area->category;
  *cell = uint32_t(((y - area->top) / area->size) * area->cells + (x - area->left) / area->size);
  return true;
}

void FillMapAsking(uint32_t type) {
  if (AskYesNo(kFillQuestion, kFillCaption)) FillMap(type);
}
