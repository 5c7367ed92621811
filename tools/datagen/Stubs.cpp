// Empty stand-ins for generator modules that are not built yet; a module's real definition replaces its stand-in.
#include "DataGen.h"

__attribute__((weak)) void MakeWorldArt(GenSink&) {}
__attribute__((weak)) void MakeScreenArt(GenSink&) {}
__attribute__((weak)) void MakeSounds(GenSink&) {}
__attribute__((weak)) void MakeMusic(GenSink&) {}
