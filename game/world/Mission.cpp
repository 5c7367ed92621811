// The mission being played, its operation file and the damage to HQs.
#include "world/Mission.h"

#include <cmath>
#include <cstring>

#include "DaxPackMan.h"
#include "KeywordReader.h"
#include "app/GameApp.h"
#include "app/GameSound.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/ObjectManager.h"
#include "world/StrikeManager.h"

namespace {

// Turns one mission block of an operation file into game state and keeps count of lost HQs.
// LoadOperation fetches the file, ReadOperationBlock parses it into a COperationBlock without
// touching globals, and only after the named map has loaded do the values reach the mission,
// campaign, HUD, effects and spawn list. LoadOperation only turns offers off, so Reset must run to
// turn them on again. During play DamageBuildingAt lowers health in objectManager.hqList and calls
// LoseHq, which lowers intactHQs and may end the mission.
bool LoadMapOfCampaign(const char* file, const char* pack) { return campaign.tileMap.LoadMap(file, pack); }

// Copies at most size - 1 bytes of text and a terminator; text and out may be the same array.
void CopyBounded(char* out, const char* text, size_t size) {
  // The bytes pass through this buffer because memcpy must not get overlapping ranges. A size of
  // 64 keeps at most 63 characters; size must be at least 1 for the terminator to fit.
  char copy[256];
  size_t n = 0;
  while (n + 1 < size && n + 1 < sizeof copy && text[n]) {
    copy[n] = text[n];
    ++n;
  }
  std::memcpy(out, copy, n);
  out[n] = '\0';
}

// Reads the numbers of one keyword: after the first that cannot be read, the rest take 0 unread.
struct CArguments {
  explicit CArguments(CKeywordReader& reader) : r(reader), failed(false) {}
  float Float() {
    float v = 0.0f;
    if (!failed && !r.ReadFloat(v)) failed = true;
    return failed ? 0.0f : v;
  }
  int32_t Int() {
    int32_t v = 0;
    if (!failed && !r.ReadInt(v)) failed = true;
    return failed ? 0 : v;
  }
  uint32_t Unsigned() {
    uint32_t v = 0;
    if (!failed && !r.ReadUnsigned(v)) failed = true;
    return failed ? 0u : v;
  }
  // The rest of the line, or nothing once a number has failed.
  void Text(char* out, unsigned int size) {
    if (failed)
      out[0] = '\0';
    else
      r.RestOfLine(out, size);
  }
  CKeywordReader& r;
  bool failed;
};

// Truncation toward zero is inside lo..hi (v finite).
bool TruncatesInto(float v, double lo, double hi) { return v > lo - 1.0 && v < hi + 1.0; }

// One keyword of the block being read into b.
void ReadKeyword(const char* word, CArguments& a, uint32_t index, int32_t block, COperationBlock& b) {
  CKeywordReader& r = a.r;
  if (std::strcmp(word, "TILES") == 0) {
    char file[256];
    // The name is consumed in every block, so that it is not taken for the next keyword.
    r.NextWord(file, sizeof file);
    if (index == 0 && block == 0) {
      std::memcpy(b.mapFile, file, sizeof file);
      b.hasMap = true;
    }
  } else if (std::strcmp(word, "TITLE") == 0) {
    r.RestOfLine(b.title, sizeof b.title);
    b.hasTitle = true;
  } else if (std::strcmp(word, "DESC1") == 0) {
    r.RestOfLine(b.desc1, sizeof b.desc1);
    b.hasDesc1 = true;
  } else if (std::strcmp(word, "DESC2") == 0) {
    r.RestOfLine(b.desc2, sizeof b.desc2);
    b.hasDesc2 = true;
  } else if (std::strcmp(word, "CASHA") == 0) {
    b.cashA = a.Int();
    b.hasCashA = true;
  } else if (std::strcmp(word, "CASHB") == 0) {
    b.cashB = a.Int();
    b.hasCashB = true;
  } else if (std::strcmp(word, "SKY") == 0) {
    b.sky = a.Int();
  } else if (std::strcmp(word, "MUSIC") == 0) {
    b.music.push_back(a.Int());
  } else if (std::strcmp(word, "DISABLE_TUR") == 0) {
    const int32_t n = a.Int();
    if (n >= 0 && n < 13) b.turretDisabled[n] = 1;
  } else if (std::strcmp(word, "DISABLE_STRIKE") == 0) {
    const int32_t n = a.Int();
    if (n >= 0 && n < 4) b.strikeDisabled[n] = 1;
  } else if (std::strcmp(word, "DISABLE_OBJECT") == 0) {
    const int32_t n = a.Int();
    if (n >= 0 && n < 4) b.objectDisabled[n] = 1;
  } else if (std::strcmp(word, "MSG") == 0) {
    CRadioMessage m;
    std::memset(&m, 0, sizeof m);
    const float portrait = a.Float();
    m.x = a.Float();
    m.y = a.Float();
    m.start = a.Float();
    m.duration = a.Float();
    a.Text(m.text, sizeof m.text);
    m.clock = 0.0f;
    m.soundPlayed = false;
    // Tested before the cast, because converting an out-of-range float to an integer is undefined.
    // 3.9 passes and becomes 3, -0.5 becomes 0, while 4.0 and NaN are refused.
    if (TruncatesInto(portrait, 0, 3)) {
      m.portrait = static_cast<int32_t>(portrait);
      b.messages.push_back(m);
    } else {
      b.refused.push_back("MSG");
    }
  } else if (std::strcmp(word, "SPAWN") == 0) {
    CSpawnEntry e;
    // Zeroing also covers timer, spawned and state, so the wave starts out waiting with no enemy
    // released.
    std::memset(&e, 0, sizeof e);
    e.enemyType = a.Unsigned();
    const float region = a.Float();
    e.start = a.Float();
    e.interval = a.Float();
    const float count = a.Float();
    e.counted = 1;
    if (e.enemyType < 24 && TruncatesInto(region, -1, 127) && TruncatesInto(count, 0, 4294967295.0) &&
        e.start >= 0.0f) {
      e.region = static_cast<int32_t>(region);
      e.count = static_cast<uint32_t>(count);
      b.waves.push_back(e);
      // Must stay the sum over waves: LoadOperation divides 100 by it, so 40 counted enemies are
      // worth 2.5 percent each.
      b.countedEnemies += e.count;
    } else {
      b.refused.push_back("SPAWN");
    }
  }
}

}  // namespace

OperationMapLoader operationMapLoader = LoadMapOfCampaign;

COperationBlock::COperationBlock()
    : hasNumMissions(false), hasTitle(false), hasDesc1(false), hasDesc2(false), hasCashA(false), hasCashB(false),
      hasMap(false), numMissions(0), title(), desc1(), desc2(), cashA(0), cashB(0), sky(0), music(),
      turretDisabled(), strikeDisabled(), objectDisabled(), mapFile(), messages(), waves(), countedEnemies(0),
      refused(), stoppedAtBadNumber(false) {}

// Expects a freshly constructed b, since only keywords that are found overwrite it. The result is
// true even when no block has this index; b then gets at most NUM_MISSIONS.
bool ReadOperationBlock(const char* data, unsigned int size, uint32_t index, COperationBlock& b) {
  if (!data) return false;
  CKeywordReader r(data, size);
  // -1 matches no index, so block keywords ahead of the first START_MISSION are ignored.
  int32_t block = -1;
  char word[32];
  while (r.NextWord(word, sizeof word)) {
    CArguments a(r);
    if (std::strcmp(word, "NUM_MISSIONS") == 0) {
      b.numMissions = a.Unsigned();
      b.hasNumMissions = true;
    } else if (std::strcmp(word, "START_MISSION") == 0) {
      block = a.Int();
    } else if (block >= 0 && uint32_t(block) == index) {
      ReadKeyword(word, a, index, block, b);
    }
    if (a.failed) {
      b.stoppedAtBadNumber = true;
      break;
    }
  }
  return true;
}

// Texts, cashB and opName keep their values; later missions of the same operation are still loaded
// by opName.
void CMission::Reset() {
  progress = 0.0f;
  kills = 0;
  civiliansKilled = 0;
  numMissions = 0;
  intactHQs = 0;
  ended = 0;
  std::memset(turretAvailable, 1, sizeof turretAvailable);
  std::memset(strikeAvailable, 1, sizeof strikeAvailable);
  std::memset(objectAvailable, 1, sizeof objectAvailable);
  endFade = 100.0f;
}

// Widened to 64 bits so that subMission 4294967295 does not wrap to 0. With 3 missions, subMission
// 1 gives 2 < 3, true, and subMission 2 gives false.
bool CMission::HasNextMission(uint32_t subMission) const { return uint64_t(subMission) + 1 < numMissions; }

// Recounts from the list, so it has to run after hqList is replaced; between recounts LoseHq
// lowers the number.
void CMission::CountIntactHQs() {
  uint32_t n = 0;
  for (const CMapObject& o : objectManager.hqList)
    if (!o.destroyed && !IsFakeHQ(o.type)) ++n;
  intactHQs = n;
}

// opFile names the file only for index 0; later missions load the stored opName and merely log
// opFile.
bool CMission::LoadOperation(uint32_t index, const char* opFile, const char* pack) {
  CDaxLog& log = engine.gameLog;
  const char* shown = opFile ? opFile : "";
  log << "Loading operation file (*.op): (" << shown << ")...\n";
  log << "(loading mission " << index << " from this file)\n";
  if (index == 0) {
    CopyBounded(opName, shown, sizeof opName);  // a retry of mission 0 passes opName itself
    for (CCampaignEntry& e : campaign.entries) e.subMission = 0;
  }

  CDaxPackMan* packMan = engine.packMan;
  if (pack) {
    if (!packMan->LoadPackFile(pack) || !packMan->LoadFileFromPack(opName)) {
      log << "ERROR: Cannot load file from pack!\n";
      return false;
    }
  } else if (!packMan->LoadFileFromDisk(opName)) {
    log << "ERROR: Cannot load file from disk!\n";
    return false;
  }

  // b holds copies of all that the block asks for, so the file's bytes are not needed once the map
  // loader runs.
  COperationBlock b;
  if (!ReadOperationBlock(packMan->GetCurrentFilePointer(), packMan->GetCurrentFileSize(), index, b)) {
    log << "Error: Cannot find mission file '" << opName << "'!\n";
    return false;
  }
  log << "  -> Checking contents...\n";
  for (const char* keyword : b.refused) log << "    -> " << keyword << " line out of range, left out\n";

  // The map first: a mission whose map cannot be read changes nothing else.
  if (b.hasMap && !(operationMapLoader && operationMapLoader(b.mapFile, pack))) return false;

  // The flags tell a missing keyword from a zero value: without CASHA the cash stays, while CASHA
  // 0 sets it to 0.
  if (b.hasNumMissions) numMissions = b.numMissions;
  if (b.hasTitle) std::memcpy(title, b.title, sizeof title);
  if (b.hasDesc1) std::memcpy(desc1, b.desc1, sizeof desc1);
  if (b.hasDesc2) std::memcpy(desc2, b.desc2, sizeof desc2);
  if (b.hasCashA) campaign.cash = campaign.shownCash = b.cashA;
  if (b.hasCashB) cashB = b.cashB;
  // Has no flag: a block without SKY sets the weather back to 0.
  effectManager.weather = b.sky;
  for (int32_t n : b.music)
    if (n >= 0 && n <= 5) PlayMusic(n);
  for (int i = 0; i < 13; ++i)
    if (b.turretDisabled[i]) turretAvailable[i] = 0;
  for (int i = 0; i < 4; ++i) {
    if (b.strikeDisabled[i]) strikeAvailable[i] = 0;
    if (b.objectDisabled[i]) objectAvailable[i] = 0;
  }
  hud.messages.insert(hud.messages.end(), b.messages.begin(), b.messages.end());
  spawnList.entries.insert(spawnList.entries.end(), b.waves.begin(), b.waves.end());

  CountIntactHQs();
  log << "done!\n\n";
  // With no counted enemy the share is infinite and the progress never moves.
  spawnList.percentPerEnemy = 100.0f / static_cast<float>(b.countedEnemies);
  return true;
}

// Only the first list entry whose 128 by 128 square holds pos is considered. It takes the whole
// damage, or none if it is a ruin or a shielded HQ.
void CMission::DamageBuildingAt(CVector2 pos, float damage) {
  std::vector<CMapObject>& list = objectManager.hqList;
  size_t i = 0;
  for (; i < list.size(); ++i) {
    const CVector2 p = list[i].pos;
    if (engine.math.ColTest_PointQuad(pos, CVector2(p.x - 64.0f, p.y - 64.0f), CVector2(p.x + 64.0f, p.y + 64.0f)))
      break;
  }
  if (i == list.size()) return;

  const uint32_t type = list[i].type;
  const float h = list[i].health;
  float upper;  // health above which a hit only damages the picture
  if (IsFakeHQ(type)) {
    upper = 25.0f;
  } else if (IsHQ(type)) {
    if (strikeManager.shieldActive) return;
    upper = 50.0f;
  } else {
    return;
  }
  if (!(h > 0.0001f)) return;  // ruins and objects at 0 take no more hits

  const CVector2 at = list[i].pos;
  list[i].health = h - damage;
  // Ending at or below 0.0001 destroys from either band, so no object is left intact at 0.
  if (list[i].health <= 0.0001f) {
    if (IsFakeHQ(type)) {
      effectManager.AddEffect(1, at, 0.0f, true);
      effectManager.AddParticles(at, 2, 2);
    } else {
      objectManager.SetTile(1, unsigned(i), 2);
      effectManager.AddEffect(5, at, 0.0f, true);
      effectManager.AddParticles(at, 2, 2);
      if (!list[i].destroyed) LoseHq();  // a ruin from the map file is not lost twice
    }
    // Set after the test above, which would otherwise never reach LoseHq.
    list[i].destroyed = 1;
    return;
  }
  // True for a hit that crosses the limit: an HQ going from 60 to 45 changes to cell 1, and a
  // further hit from 45 to 25 changes only its health. A Fake HQ does the same at 25, with cell
  // 14.
  if (h > upper && list[i].health < upper) {
    objectManager.SetTile(1, unsigned(i), IsFakeHQ(type) ? 14 : 1);
    effectManager.AddEffect(IsFakeHQ(type) ? 3 : 1, at, 0.0f, true);
    effectManager.AddParticles(at, 2, 2);
  }
}

void CMission::LoseHq() {
  // Guarded because the unsigned count would wrap from 0 to 4294967295.
  if (intactHQs > 0) intactHQs -= 1;
  campaign.hqsLost += 1;
  // With three HQs and hqsLost starting at 0, the second loss ends the mission though one HQ still
  // stands; Survival goes on until none is left.
  if (campaign.hqsLost > 1 && campaign.gameType != GameType::Survival) {
    campaign.endReason = MissionEndReason::SecondHqLost;
    ended = 1;
  }
  if (intactHQs == 0) {  // wins over the second-HQ reason
    campaign.endReason = MissionEndReason::LastHqLost;
    ended = 1;
  }
}
