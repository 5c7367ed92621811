// Set-up shared by the fuzz targets: the game's engine core without log files, a private folder.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes the input into a file of that name in the target's private folder; returns the name.
const char* FuzzFile(const char* name, const uint8_t* data, size_t size);
