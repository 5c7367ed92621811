// The event pump that feeds the host's key and mouse callbacks.
#pragma once

#include "DaxExport.h"
#include "win32.h"

class DAX_API CDaxInput {
 public:
  bool Init();
  void UnInit();
};
