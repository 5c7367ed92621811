// The editor's assets and its new map, loaded once the GL context is current.
#include "DaxInput.h"
#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "EditCommands.h"
#include "EditorShell.h"
#include "MapDocument.h"

namespace {
// Resets the view state, loads the font and the four texture sheets, registers the input handlers
// and ends with a blank map. StartEditor calls it after the engine and GL context are up, and the
// first asset that fails makes it return false, which ends start-up.
const char kGraphicsPack[] = "data/Graphics.dp3";
}  // namespace

bool InitEditor(const char*) {
  g_scroll = CVector2(0, 0);
  g_zoom = false;
  CDaxText& font = g_engine.video->text;
  if (!font.LoadFontFile("Font01.tga", kGraphicsPack)) return false;
  if (!font.LoadFontWidthFile("data/Fontwidth_std.fwf", nullptr)) return false;
  g_showGrid = g_showRegions = g_showObjects = g_showLinks = true;
  g_mapPath[0] = '\0';
  g_engine.input->RegisterFunctionKey(OnKey);
  g_engine.input->RegisterFunctionMouse(OnMouse);

  g_engine.gameLog << "\nLoading textures...";
  struct Sheet {
    const char* name;
    int* slot;
  } sheets[] = {{"Tiles.dds", &g_tilesTexture},
                {"Objects128.dds", &g_objects128Texture},
                {"Objects64.dds", &g_objects64Texture},
                {"Objects32.dds", &g_objects32Texture}};
  for (const Sheet& sheet : sheets) {
    *sheet.slot = g_engine.texMan->Add(sheet.name, false, kGraphicsPack);
    // Each slot is stored before the test, so after a failure the sheets already loaded keep their
    // numbers.
    if (*sheet.slot == -1) return false;
  }
  g_engine.gameLog << "done!\n";

  NewMapDocument();
  return true;
}
