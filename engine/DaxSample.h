// One loaded sound of the audio object: its sample and the channel it last started on.
#pragma once

#include "DaxExport.h"
#include "fsound.h"

class DAX_API CSample {
 public:
  FSOUND_SAMPLE* sample;  // null: empty entry
  int channel;            // 0 after loading
};
