// Textured quads in the 2-D projection.
#pragma once

#include "DaxExport.h"

class DAX_API CDaxGFXHelper {
 public:
};
