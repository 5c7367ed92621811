// One loaded song of the audio object.
#pragma once

#include "DaxExport.h"
#include "fsound.h"

class DAX_API CSampleMusic {
 public:
  FMUSIC_MODULE* module;  // null: empty entry
};
