// The game's Windows-1252 text bytes made from the UTF-8 text of the content sources.
#pragma once

#include <string>

// Converts UTF-8 to Windows-1252: ASCII, the Latin-1 letters and the few punctuation marks the code
// page holds. False with a message for malformed UTF-8, control characters and characters outside it.
bool Utf8ToCp1252(const std::string& utf8, std::string* out, std::string* error);
