// The whole game content read from its sources (content/): maps, the campaign index, operations,
// stories, the veteran missions and challenges; checked and packed into the two campaign packs.
#pragma once

#include <string>
#include <vector>

#include "IndexSource.h"
#include "MapSource.h"
#include "OpSource.h"
#include "PackWriter.h"
#include "StorySource.h"

typedef PackEntry CPackFile;  // a file of a campaign pack: its name there and its bytes

// The packs the game opens, by the language of their texts.
const char* const kCampaignPackEnglish = "CampMain_eng.dpX";
const char* const kCampaignPackGerman = "CampMain_deu.dpX";

class CContent {
 public:
  // Reads every source of the folder: maps/*.bkmap, campaign/CampagneInfo.bkidx, campaign/*.bkop,
  // campaign/*.bksty and extra/*.bkop (the veteran missions and challenges, English only).
  bool Read(const std::string& dir, std::string* error);
  // Everything that would make a map or mission unplayable, and references to sources that are missing.
  void Check(std::vector<std::string>* problems) const;
  // The files of the pack of language "en" (the campaign, the veteran missions and the challenges) or
  // "de" (the campaign). Without images the story pictures are left out.
  bool PackFiles(const std::string& language, bool images, std::vector<CPackFile>* files, std::string* error) const;
  // Checks, then writes both packs into outDir with the build's pass phrase (without the story
  // pictures when images is false).
  bool WritePacks(const std::string& outDir, bool images, std::string* error) const;

  const CMapSource* Map(const std::string& name) const;

  std::vector<CMapSource> maps;
  CIndexSource index;
  std::vector<COpSource> operations;  // the campaign's, in file-name order
  std::vector<COpSource> extras;      // veteran missions and challenges
  std::vector<CStorySource> stories;
};
