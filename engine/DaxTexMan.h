// Texture slots loaded from images on disk or in packs.
#pragma once

#include "DaxExport.h"
#include "win32.h"

class DAX_API CDaxTexMan {
 public:
  bool Init();
  void UnInit();
};
