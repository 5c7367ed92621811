// Saving and loading the editor's map as a ".map" file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MapRecords.h"  // the file's records and block sizes

// The Save map command: asks for a name, appends ".map" when missing and writes the map.
void SaveMapFile();
// The Load map command: asks for a file and loads it; false when the dialog was cancelled.
bool OpenMapFile();

// Reads a map file into the document. A missing, short or damaged file (or no path)
// leaves the document as it was and tells the user.
void LoadMapFile(const char* path);
// Writes the document to path atomically (WriteFileAtomic): a failure leaves any old file
// intact and tells the user.
bool WriteMapFile(const char* path);

// The file's bytes for the current document.
std::vector<unsigned char> MapFileBytes();
// The chosen name with ".map" appended unless it already ends in ".map" (case-sensitive).
std::string MapFileNameWithEnding(const char* name);
// The minimap colour of a tile type.
void MinimapColour(uint32_t type, unsigned char rgb[3]);
