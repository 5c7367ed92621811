// The host's bitmap font: a 16 x 16 glyph texture and its width table.
#pragma once

#include "DaxExport.h"

class DAX_API CDaxText {
 public:
};
