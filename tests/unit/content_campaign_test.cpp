// The game content itself (content/): every map and mission passes the checks, the packs come out the
// same on every build, the German texts are Windows-1252, and every mission of both campaign packs,
// every veteran mission and every challenge loads through the game's own readers without a message box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Content.h"
#include "DaxPackMan.h"
#include "GameWorld.h"
#include "StoryArt.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "app/GameInit.h"
#include "hud/Hud.h"
#include "screens/Shop.h"
#include "screens/StoryPlayer.h"
#include "world/Campaign.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"

namespace {

CContent ReadContent() {
  CContent content;
  std::string error;
  EXPECT_TRUE(content.Read(SourceDir() + "/content", &error)) << error;
  return content;
}

// Every file of a pack, read through the engine's pack manager (the current engine must have its key).
std::vector<CPackFile> FilesOfPack(const std::string& pack, const std::vector<CPackFile>& names) {
  std::vector<CPackFile> files;
  CDaxPackMan* packs = engine.packMan;
  for (const CPackFile& n : names) {
    if (!packs->LoadPackFile(pack.c_str()) || !packs->LoadFileFromPack(n.name.c_str())) {
      ADD_FAILURE() << pack << " lacks " << n.name;
      continue;
    }
    files.push_back({n.name, std::string(packs->GetCurrentFilePointer(), packs->GetCurrentFileSize())});
  }
  return files;
}

// One mission of an operation as the game loads it: mission 0 from the operation map, a later one by
// the results' Next button after mission 0.
void LoadThroughTheGame(uint32_t index, const std::string& file, const std::string& pack, const std::string& what) {
  char name[64], packPath[256];
  std::snprintf(name, sizeof name, "%s", file.c_str());
  std::snprintf(packPath, sizeof packPath, "%s", pack.c_str());
  ResetMission();
  ASSERT_TRUE(campaign.mission.LoadOperation(0, name, packPath)) << what;
  const int32_t startCash = campaign.cash;
  if (index > 0) {
    ResetMission();
    ASSERT_TRUE(campaign.mission.LoadOperation(index, campaign.mission.opName, packPath)) << what;
  }
  EXPECT_FALSE(spawnList.entries.empty()) << what;
  EXPECT_TRUE(std::isfinite(spawnList.percentPerEnemy) && spawnList.percentPerEnemy > 0) << what;
  EXPECT_GE(campaign.mission.intactHQs, 1u) << what;
  EXPECT_GE(campaign.mission.numMissions, index + 1) << what;
  int cheapest = 1 << 30;
  for (int t = 0; t < 13; ++t)
    if (campaign.mission.turretAvailable[t]) cheapest = std::min(cheapest, turretPrices[t]);
  EXPECT_LE(cheapest, startCash) << what << ": the start cash buys no turret on offer";
}

// The veteran missions and challenges, as their selection screens name their files (in file-name order).
const char* const kExtraOps[14] = {"Cash1",      "Cash2",      "Rescue1",    "Rescue2",    "Survival1",
                                   "Survival2",  "Veteran000", "Veteran001", "Veteran002", "Veteran003",
                                   "Veteran004", "Veteran005", "Veteran006", "Veteran007"};

}  // namespace

TEST(ContentCampaign, EveryMapAndMissionPassesTheChecks) {
  const CContent content = ReadContent();
  std::vector<std::string> problems;
  content.Check(&problems);
  for (const std::string& p : problems) ADD_FAILURE() << p;
  EXPECT_GE(content.operations.size(), 8u);
  for (const COpSource& op : content.operations) EXPECT_LE(op.missions.size(), 3u) << op.name;
  std::vector<std::string> extras;
  for (const COpSource& op : content.extras) extras.push_back(op.name);
  EXPECT_EQ(extras, std::vector<std::string>(std::begin(kExtraOps), std::end(kExtraOps)));
}

// Compiling the sources again gives the bytes of the packs the build wrote.
TEST(ContentCampaign, PacksComeOutTheSameEveryBuild) {
  const CContent content = ReadContent();
  // Each map alone and after another: nothing of one map may leak into the next.
  for (const CMapSource& map : content.maps) {
    const std::vector<unsigned char> alone = map.Compile();
    for (const CMapSource& other : content.maps) {
      other.Compile();
      EXPECT_TRUE(map.Compile() == alone) << map.name << " after " << other.name;
    }
  }
  GameWorld world("content-same-packs");
  for (const char* language : {"en", "de"}) {
    std::vector<CPackFile> first, second;
    std::string error;
    ASSERT_TRUE(content.PackFiles(language, false, &first, &error)) << error;
    ASSERT_TRUE(content.PackFiles(language, false, &second, &error)) << error;
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i].bytes == second[i].bytes) << first[i].name;

    const std::string built = std::string(BK3_BINARY_DIR) + "/data/MyCampagnes/" +
                              (std::string(language) == "en" ? kCampaignPackEnglish : kCampaignPackGerman);
    if (!FileExists(built)) continue;  // the sanitizer build makes no data
    const std::vector<CPackFile> packed = FilesOfPack(built, first);
    ASSERT_EQ(packed.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(packed[i].bytes == first[i].bytes) << first[i].name;
  }
}

TEST(ContentCampaign, GermanTextsAreWindows1252) {
  const CContent content = ReadContent();
  std::vector<CPackFile> files;
  std::string error;
  ASSERT_TRUE(content.PackFiles("de", false, &files, &error)) << error;
  std::string texts;
  for (const CPackFile& f : files) {
    const bool text = f.name.find(".op") != std::string::npos || f.name.find(".sty") != std::string::npos ||
                      f.name == "CampagneInfo.cfg";
    if (!text) continue;
    for (unsigned char c : f.bytes) {
      // No UTF-8 lead bytes of the umlauts, no control characters but the line feed.
      EXPECT_NE(c, 0xC3) << f.name;
      EXPECT_TRUE(c >= 0x20 || c == '\n') << f.name << " byte " << int(c);
    }
    texts += f.bytes;
  }
  for (const char* umlaut : {"\344", "\366", "\374", "\337", "\304", "\326", "\334"})
    EXPECT_NE(texts.find(umlaut), std::string::npos) << "byte " << int(static_cast<unsigned char>(umlaut[0]));
  EXPECT_NE(texts.find("K\374stenwache"), std::string::npos);
}

// Through the game: the campaign index of each pack, then every mission of every operation; then the
// veteran missions and challenges from the English pack, as their selection screens load them.
TEST(ContentLoad, EveryMissionLoadsThroughTheGame) {
  const CContent content = ReadContent();
  GameWorld world("content-load");
  std::string error;
  ASSERT_TRUE(content.WritePacks("data/MyCampagnes", false, &error)) << error;
  // The story pictures are left out of these packs; the stories must name only pictures the build packs.
  std::set<std::string> packFiles;
  for (const std::string& picture : StoryPictureNames()) packFiles.insert(picture);
  BoxRecorder boxes;
  for (const char* packName : {kCampaignPackEnglish, kCampaignPackGerman}) {
    const std::string pack = std::string("data/MyCampagnes/") + packName;
    std::vector<char> path(pack.begin(), pack.end());
    path.push_back('\0');
    campaign.gameType = GameType::Campaign;
    ASSERT_TRUE(campaign.LoadCampaign(path.data())) << pack;
    ASSERT_EQ(campaign.entries.size(), content.index.entries.size()) << pack;
    const std::vector<CCampaignEntry> entries = campaign.entries;
    for (const CCampaignEntry& e : entries) {
      if (e.isStory) {
        // As the operation map opens a story: every element read, its pictures in the pack.
        campaign.story.Reset();
        EXPECT_TRUE(campaign.story.Load(e.file, path.data())) << e.file;
        EXPECT_GE(campaign.story.elements.size(), 4u) << e.file;
        for (const CStoryElement& el : campaign.story.elements) {
          EXPECT_LT(el.start, el.end) << e.file;
          if (!el.isText) {
            EXPECT_TRUE(packFiles.count(el.file)) << e.file << " shows " << el.file;
          }
        }
        continue;
      }
      const COpSource* op = nullptr;
      for (const COpSource& o : content.operations)
        if (o.name + ".op" == e.file) op = &o;
      ASSERT_NE(op, nullptr) << e.file;
      for (uint32_t k = 0; k < op->missions.size(); ++k)
        LoadThroughTheGame(k, e.file, pack, pack + " " + e.file + " mission " + std::to_string(k));
    }
  }
  const std::string english = std::string("data/MyCampagnes/") + kCampaignPackEnglish;
  for (const COpSource& op : content.extras) {
    campaign.gameType = op.name.compare(0, 7, "Veteran") == 0 ? GameType::Veteran : GameType::Rescue;
    LoadThroughTheGame(0, op.name + ".op", english, op.name);
  }
  const std::string log = world.GameLog();
  EXPECT_EQ(log.find("out of range"), std::string::npos) << log;
  EXPECT_EQ(log.find("ERROR"), std::string::npos);
  EXPECT_EQ(log.find("Error"), std::string::npos);
  EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}
