// The game being played and its savegame.
#include "world/Campaign.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "DaxInput.h"
#include "DaxPackMan.h"
#include "KeywordReader.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "app/GameSound.h"
#include "atomicfile.h"
#include "core/GameRecords.h"
#include "hud/Hud.h"
#include "screens/ChallengeResults.h"
#include "screens/ChallengeSelect.h"
#include "screens/MissionResults.h"
#include "screens/ScreenStates.h"
#include "screens/VeteranSelect.h"
#include "world/BulletManager.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"
#include "world/StrikeManager.h"

// Carries the player through a campaign pack. LoadCampaign resets the running state, reads the
// pack's index and the one-byte savegame, and marks the entries already done. During a mission
// Update watches for the end, lets the fade run out and hands over to MissionOver, which empties
// the managers and picks the next screen by game type. SaveCheckpoint and RestoreCheckpoint copy
// the same values in opposite directions, so a value added to one belongs in the other too.
CCampaign campaign;

namespace {

// The savegame lies beside the pack: its path with ".sav" appended.
void SavegamePath(const char* pack, char (&out)[264]) { std::snprintf(out, sizeof out, "%s.sav", pack); }

}  // namespace

void ReadCampaignIndex(const char* data, unsigned int size, std::vector<CCampaignEntry>& entries) {
  CKeywordReader r(data, size);
  char word[16];
  while (r.NextWord(word, sizeof word)) {
    const bool mission = std::strcmp(word, "ADD_MISSION") == 0;
    if (!mission && std::strcmp(word, "ADD_STORY") != 0) continue;
    CCampaignEntry e;
    // Also zeroes done and subMission, which the index does not supply; LoadCampaign sets done
    // later from the savegame.
    std::memset(&e, 0, sizeof e);
    e.isStory = mission ? 0 : 1;
    r.NextWord(e.file, 256);
    // An unreadable number leaves its coordinate at 0, the caption empty, and ends the reading.
    const bool read = r.ReadFloat(e.x) && r.ReadFloat(e.y);
    if (read) r.RestOfLine(e.text, 128);
    entries.push_back(e);
    if (!read) return;
  }
}

CCampaign::CCampaign()
    : entryCount(0), cash(0), shownCash(0), cashTick(0), gameType(0), score(0), hqsLost(0), savedHqsLost(0),
      endReason(0), packPath(), progress(0), tileMap(), mission(), story(), entries(), currentEntry(0),
      checkpoint() {
  // SaveProgress compares against this word and writes nothing until LoadCampaign has stored
  // another path.
  std::strcpy(packPath, "none");
}

void CCampaign::ResetStory() { story.Reset(); }

void CCampaign::UpdateCashCounter(float ms) { StepCashCounter(ms, true); }

void CCampaign::StepCashCounter(float ms, bool snap) {
  cashTick += ms;
  // At most one step is taken per call, so a 50 ms frame moves the counter by one unit, not five.
  if (!(cashTick > 10.0f)) return;
  cashTick = 0.0f;  // the rest of the time is dropped
  if (shownCash < cash) {
    shownCash += 1;
    // The gap is taken in 64 bits because the difference of two int32_t values can overflow. With
    // 0 shown and 1000 in cash the counter goes to 1, finds 999 left and jumps to 1000.
    if (snap && int64_t(cash) - shownCash > 200) shownCash = cash;
  }
  if (shownCash > cash) {
    shownCash -= 1;
    if (snap && int64_t(shownCash) - cash > 200) shownCash = cash;
  }
}

void CCampaign::SaveCheckpoint() {
  savedHqsLost = hqsLost;
  checkpoint[0] = uint32_t(cash);
  for (int i = 0; i < 4; ++i) checkpoint[1 + i] = uint32_t(tileMap.strikeStock[i]);
  objectManager.SaveTargets();
  bulletManager.SaveMines();
  // With no array the saved copy keeps its old contents. The size is that of the saved copy, so
  // tileTexCoords must hold at least as many bytes.
  if (tileTexCoords) std::memcpy(tileMap.savedTexCoords, tileTexCoords, sizeof tileMap.savedTexCoords);
  std::memcpy(tileMap.savedTypes, tileMap.type, sizeof tileMap.savedTypes);
}

// shownCash is not put back here, so the counter walks to the restored cash on its own.
void CCampaign::RestoreCheckpoint() {
  hqsLost = savedHqsLost;
  cash = int32_t(checkpoint[0]);
  for (int i = 0; i < 4; ++i) tileMap.strikeStock[i] = int32_t(checkpoint[1 + i]);
  objectManager.RestoreTargets();
  bulletManager.RestoreMines();
  if (tileTexCoords) std::memcpy(tileTexCoords, tileMap.savedTexCoords, sizeof tileMap.savedTexCoords);
  std::memcpy(tileMap.type, tileMap.savedTypes, sizeof tileMap.type);
}

void CCampaign::SaveProgress() {
  if (std::strcmp(packPath, "none") == 0) return;
  CDaxLog& log = engine.gameLog;
  log << "\nCreating new SaveGame...";
  char path[264];
  SavegamePath(packPath, path);
  // Only the low byte is kept, so progress must stay within 0..255 to survive a reload.
  const unsigned char byte = static_cast<unsigned char>(progress);
  if (!WriteFileAtomic(path, &byte, 1)) {
    log << "ERROR: The file cannot be created!\n";
    return;
  }
  log << "Done! Value is now " << int(static_cast<signed char>(byte)) << "!\n\n";
}

void CCampaign::MissionOver() {
  CDaxLog& log = engine.gameLog;
  log << "Mission over! Game type is " << gameType << ".\n";
  engine.input->UnRegisterAll();

  enemyManager.Clear();
  strikeManager.Clear();
  bulletManager.Clear();
  spawnList.Reset();
  effectManager.Clear();
  hud.ClearMessages();

  switch (gameType) {
    case GameType::Campaign:
    case GameType::Selfmade:
      log << "Cash: " << cash << "\n";
      log << "CashCounter: " << shownCash << "\n";
      log << "Bonus: " << mission.cashB << "\n";
      cash += mission.cashB;  // also after a loss
      screenState = ScreenState::MissionResults;
      engine.input->RegisterFunctionMouse(OnMouseMissionResults);
      break;
    case GameType::Veteran:
      // A mission cut short through mission.ended does not count as done. The list is saved in
      // either case.
      if (!mission.ended && veteranIndex >= 0 && veteranIndex < 8) veteranDone[veteranIndex] = 1;
      SaveVeteranDone();
      ResetGame();
      screenState = ScreenState::VeteranSelect;
      engine.input->RegisterFunctionMouse(OnMouseVeteranSelect);
      PlayMusic(MusicTitleSong);
      break;
    case GameType::Rescue:
    case GameType::Survival:
    case GameType::Cash:
      // Survival earns its points by time, and they stand even when mission.ended is set; in the
      // other two modes the score is then void.
      if (gameType != GameType::Survival && mission.ended) score = 0.0f;
      if (challengeIndex >= 0 && challengeIndex < 6) {
        // The slot is read as unsigned, so scores above 2147483647 still compare correctly, and a
        // double holds each 32-bit value exactly where a float would round it.
        const double best = double(uint32_t(challengeHighscores[challengeIndex]));
        if (best < score) {
          // Converting a float beyond the uint32_t range is undefined, hence the cap. The fraction
          // is dropped: 12.7 is stored as 12.
          const uint32_t raised = score >= 4294967295.0f ? 4294967295u : static_cast<uint32_t>(score);
          challengeHighscores[challengeIndex] = int32_t(raised);
          SaveChallengeHighscores();  // kept even when the window closes on the results screen
        }
      }
      ResetPlayerName();
      screenState = ScreenState::ChallengeResults;
      engine.input->RegisterFunctionMouse(OnMouseChallengeResults);
      engine.input->RegisterFunctionKey(OnKeyNameEntry);
      PlayMusic(MusicTitleSong);
      break;
    default:
      break;
  }
}

void CCampaign::Update(float ms) {
  StepCashCounter(ms, false);  // in the mission the counter never jumps
  if (gameType == GameType::Survival) score += 0.005f * ms;

  const bool over = (mission.progress >= 99.0f && enemyManager.enemies.empty()) || mission.ended;
  if (!over) return;
  // The fade loses 40 units per second, so an endFade of 100 takes 2500 ms. The call that crosses
  // zero still returns; the mission ends on the next one.
  if (mission.endFade > 0.0f) {
    mission.endFade -= 0.04f * ms;
    return;
  }
  MissionOver();
}

// A null pack is treated as an empty name. On failure entries is empty, progress is 0 and packPath
// already names the new pack.
bool CCampaign::LoadCampaign(const char* pack) {
  CDaxLog& log = engine.gameLog;
  if (!pack) pack = "";
  mission.Reset();
  tileMap.Reset();
  score = 0.0f;
  currentEntry = entryCount = hqsLost = endReason = 0;
  shownCash = 0;
  progress = 0;

  log << "Loading a campagne (" << pack << ")...\n";
  std::snprintf(packPath, sizeof packPath, "%s", pack);

  // The pack and its index come first, so that a pack that cannot be read leaves no savegame behind.
  log << "  -> Opening CampagneInfo.cfg...\n";
  CDaxPackMan* packMan = engine.packMan;
  if (!packMan->LoadPackFile(pack) || !packMan->LoadFileFromPack("CampagneInfo.cfg")) {
    log << "Cannot find CampagneInfo.cfg!\n";
    entries.clear();
    return false;
  }
  // The index stays in the pack buffer: the savegame below is read from disk, not through the packs.
  const char* index = packMan->GetCurrentFilePointer();
  const unsigned int indexSize = packMan->GetCurrentFileSize();

  log << "  -> Loading savegame:  ";
  char path[264];
  SavegamePath(pack, path);
  unsigned char byte = 0;
  std::FILE* file = std::fopen(path, "rb");
  if (!file) {
    if (errno == ENOENT) {
      log << "The file cannot be found! Creating new one...\n";
      WriteFileAtomic(path, &byte, 1);
    } else {
      log << "The file cannot be read!\n";  // an existing savegame is never replaced by a new one
    }
  } else {
    if (std::fread(&byte, 1, 1, file) != 1) byte = 0;
    std::fclose(file);
  }
  progress = byte;  // unsigned: a byte of 128 or more is a progress of 128 to 255
  log << "Content of save-file: " << int(static_cast<signed char>(byte)) << "\n";

  log << "  -> Clearing entry list...\n";
  entries.clear();
  log << "done!\n";

  log << "    -> Checking contents:\n";
  ReadCampaignIndex(index, indexSize, entries);
  entryCount = uint32_t(entries.size());
  for (const CCampaignEntry& e : entries)
    log << (e.isStory ? "      -> Loading Story-Mission: " : "      -> Loading Main-Mission: ") << e.file << ".\n";

  log << "    -> done!\n";
  log << "    -> Updating world-map to save state...";
  // A progress of 3 marks entries 0, 1 and 2 and leaves entry 3 open. The size test matters when
  // the savegame counts further than the index has entries.
  for (uint32_t i = 0; i < progress && i < entries.size(); ++i) entries[i].done = 1;
  log << "done!\n\n";
  return true;
}
