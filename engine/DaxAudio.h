// 2-D and 3-D samples and songs over the fsound layer.
#pragma once

#include "DaxExport.h"
#include "win32.h"

class DAX_API CDaxAudio {
 public:
  bool Init();
  void UnInit();
};
