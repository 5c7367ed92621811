// Campaign index files ("CampagneInfo.cfg").
#include <vector>

#include "FuzzSupport.h"
#include "world/Campaign.h"

// Feeds each input to ReadCampaignIndex as characters with an explicit length and discards the
// entries read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<CCampaignEntry> entries;
  ReadCampaignIndex(reinterpret_cast<const char*>(data), unsigned(size), entries);
  return 0;
}
