// The record files "data/VeteranDone.bk3" and "data/ChallengeHS.bk3", both made of the same input.
#include "FuzzSupport.h"
#include "core/GameRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzFile("data/VeteranDone.bk3", data, size);
  FuzzFile("data/ChallengeHS.bk3", data, size);
  LoadRecords();
  return 0;
}
