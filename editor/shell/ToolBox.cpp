// The tool box: its controls and its procedure, which sets modes and view switches and runs commands.
#include "EditCommands.h"
#include "EditorDialogs.h"
#include "EditorShell.h"

namespace {
// Lays out the tool box as a table of controls and answers its messages. A click arrives as
// EDW_COMMAND with the control's id, and ToolBoxProc either changes a global that the main loop
// reads on its next pass or calls OnKey with a letter, the same entry the keyboard uses. Other
// messages are ignored.
const EdwControl kControls[] = {
    {EDW_GROUP_BOX, 0, "Mode (CTRL)", 6, 6, 78, 60},
    {EDW_RADIO_BUTTON, kControlSelectionMode, "Selection mode", 12, 18, 64, 10},
    {EDW_RADIO_BUTTON, kControlPlacementMode, "Placement mode", 12, 30, 68, 10},
    {EDW_RADIO_BUTTON, kControlRegionMode, "Region mode", 12, 42, 57, 10},
    {EDW_RADIO_BUTTON, kControlLinkMode, "Link mode", 12, 54, 47, 10},
    {EDW_GROUP_BOX, 0, "Functions", 6, 72, 78, 66},
    {EDW_PUSH_BUTTON, kControlCompileMap, "Compile map", 12, 84, 66, 12},
    {EDW_PUSH_BUTTON, kControlRemoveObjects, "Remove all objects", 12, 102, 66, 12},
    {EDW_PUSH_BUTTON, kControlFillMap, "Fill map", 12, 120, 66, 12},
    {EDW_GROUP_BOX, 0, "View", 6, 144, 78, 78},
    {EDW_CHECK_BOX, kControlShowGrid, "Show grid", 18, 156, 47, 10},
    {EDW_CHECK_BOX, kControlShowObjects, "Show objects", 18, 168, 59, 10},
    {EDW_CHECK_BOX, kControlShowRegions, "Show regions", 18, 180, 59, 10},
    {EDW_CHECK_BOX, kControlShowLinks, "Show links", 18, 192, 49, 10},
    {EDW_CHECK_BOX, kControlZoom, "Zoom (SHIFT)", 18, 210, 60, 10},
};
}  // namespace

// The control count comes from the array's size, so a new row needs no second edit here.
const EdwDialog kToolBoxDialog = {"ToolBox", 0, 200, 88, 227, kControls, int(sizeof kControls / sizeof kControls[0])};

int ToolBoxProc(const EdwMessage& message) {
  if (message.type == EDW_INIT_DIALOG) {
    // These ticks match the view switches, which start as true. Zoom is left out because it starts
    // off.
    for (int id : {kControlShowGrid, kControlShowObjects, kControlShowRegions, kControlShowLinks})
      EdwSetCheck(id, true);
    return 0;
  }
  if (message.type != EDW_COMMAND) return 0;
  switch (message.id) {
    case kControlPlacementMode: g_mode = kModePlacement; break;
    case kControlSelectionMode: g_mode = kModeSelection; break;
    case kControlRegionMode: g_mode = kModeRegion; break;
    case kControlLinkMode: g_mode = kModeLink; break;
    case kControlCompileMap: OnKey(true, 'c'); break;
    case kControlRemoveObjects:
      // Of the commands here only this one asks first; any answer but Yes leaves the map alone.
      if (AskYesNo(kDeleteQuestion, kDeleteCaption)) OnKey(true, 'r');
      break;
    case kControlFillMap: OnKey(true, 'f'); break;
    case kControlZoom: OnKey(true, 'y'); break;
    // The view switches are flipped rather than read from their boxes, so box and flag agree only
    // if they start out alike.
    case kControlShowGrid: g_showGrid = !g_showGrid; break;
    case kControlShowObjects: g_showObjects = !g_showObjects; break;
    case kControlShowRegions: g_showRegions = !g_showRegions; break;
    case kControlShowLinks: g_showLinks = !g_showLinks; break;
    default: break;
  }
  return 0;
}
