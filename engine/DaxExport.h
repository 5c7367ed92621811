// Marks what the DaxEngine shared library exports; everything else stays hidden.
#pragma once

#define DAX_API __attribute__((visibility("default")))
