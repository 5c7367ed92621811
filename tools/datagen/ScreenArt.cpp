// The screen art module: menus, backgrounds with relief maps, icons, HUD pieces, portraits, previews and help pages.
#include "ScreenArt.h"

void MakeScreenArt(GenSink& sink) {
  screenart::MakeHudPieces(sink);
  screenart::MakePortraits(sink);
  screenart::MakeMenuPieces(sink);
  screenart::MakeBackgrounds(sink);
  screenart::MakeShopIcons(sink);
  screenart::MakePreviews(sink);
  screenart::MakeHelpPages(sink);
}
