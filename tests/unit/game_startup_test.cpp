// The game's start-up pieces without a window: settings file, record files, extension test, fades,
// and the two world resets.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "GameWorld.h"
#include "app/GLExtensions.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "core/GameConfig.h"
#include "core/GameRecords.h"
#include "hud/Hud.h"
#include "mission_fixtures.h"
#include "screens/ChallengeResults.h"
#include "screens/ScreenStates.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"
#include "world/StrikeManager.h"
#include "world/TurretManager.h"

namespace {

// The cast keeps the low eight bits, so values up to 0xFF can be written plainly, and zero bytes
// stay in the string because it is built byte by byte.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(char(v));
  return s;
}

}  // namespace

TEST(GameConfig, DefaultsKeepTheLanguageWhenNoFileExists) {
  GameWorld world("config-defaults");
  // LoadConfig must leave this 1 alone, while the volume of 2 gives way to the default 8.
  gameConfig.english = 1;
  gameConfig.volume = 2;
  LoadConfig();
  EXPECT_EQ(gameConfig.mouseScrollSpeed, 5u);
  EXPECT_EQ(gameConfig.keyScrollSpeed, 5u);
  EXPECT_EQ(gameConfig.volume, 8u);
  EXPECT_EQ(gameConfig.useCg + gameConfig.animatedWater + gameConfig.multitexturing + gameConfig.menuParticles, 4);
  EXPECT_EQ(gameConfig.english, 1);
  EXPECT_FALSE(FileExists("data/BK3Config.cfg"));  // only the options screen creates it
}

TEST(GameConfig, FileBytesReplaceTheDefaultsAShortFileOnlyItsPrefix) {
  GameWorld world("config-file");
  mkdir("data", 0755);
  // Twenty bytes: three 4-byte numbers with the low byte first, four one-byte switches starting
  // with useCg, the language, and three filling bytes.
  const std::string full = Bytes({1, 0, 0, 0, 2, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 1, 7, 8, 9});
  WriteFileBytes("data/BK3Config.cfg", full);
  LoadConfig();
  EXPECT_EQ(gameConfig.mouseScrollSpeed, 1u);
  EXPECT_EQ(gameConfig.keyScrollSpeed, 2u);
  EXPECT_EQ(gameConfig.volume, 11u);  // not range-checked
  EXPECT_EQ(gameConfig.useCg, 0);
  EXPECT_EQ(gameConfig.multitexturing, 0);
  EXPECT_EQ(gameConfig.english, 1);
  EXPECT_EQ(gameConfig.filling[0], 7);
  EXPECT_EQ(gameConfig.filling[2], 9);

  // 13 bytes: both speeds, the volume and useCg; everything after keeps the defaults.
  WriteFileBytes("data/BK3Config.cfg", Bytes({3, 0, 0, 0, 4, 0, 0, 0, 6, 0, 0, 0, 0}));
  // The short file has no language byte, so the value in memory must survive. Changing it from the
  // 1 of the first load shows that nothing older comes back.
  gameConfig.english = 0;
  LoadConfig();
  EXPECT_EQ(gameConfig.mouseScrollSpeed, 3u);
  EXPECT_EQ(gameConfig.keyScrollSpeed, 4u);
  EXPECT_EQ(gameConfig.volume, 6u);
  EXPECT_EQ(gameConfig.useCg, 0);
  EXPECT_EQ(gameConfig.animatedWater, 1);
  EXPECT_EQ(gameConfig.multitexturing, 1);
  EXPECT_EQ(gameConfig.menuParticles, 1);
  EXPECT_EQ(gameConfig.english, 0);
}

TEST(GameConfig, SavingWritesTheShaderSwitchTheFileHad) {
  GameWorld world("config-save");
  mkdir("data", 0755);
  const std::string file = Bytes({5, 0, 0, 0, 5, 0, 0, 0, 8, 0, 0, 0, 1, 1, 1, 1, 0, 0xAA, 0xBB, 0xCC});
  WriteFileBytes("data/BK3Config.cfg", file);
  LoadConfig();
  gameConfig.useCg = 0;  // the shaders failed for this run
  gameConfig.volume = 9;
  ASSERT_TRUE(SaveConfig());
  std::string expected = file;
  // Byte 8 is the low byte of the volume, the only difference expected. Byte 12 stays 1 although
  // useCg is 0 in memory, so a shader failure in one run does not switch shaders off for good, and
  // the filling bytes return unchanged.
  expected[8] = 9;
  EXPECT_EQ(ReadFileBytes("data/BK3Config.cfg"), expected);
}

TEST(GameConfig, VolumeScale) {
  // Each step is v x 256 / 10 rounded down: 3 gives 76.8 and so 76.
  const int expected[] = {0, 25, 51, 76, 102, 128, 153, 179, 204, 230, 256};
  for (uint32_t v = 0; v <= 10; ++v) EXPECT_EQ(SfxMasterVolume(v), expected[v]) << v;
  EXPECT_EQ(SfxMasterVolume(11), 256);
  // Scaling this value first would wrap in 32 bits, so the limit of 10 has to be applied before
  // any such multiplication.
  EXPECT_EQ(SfxMasterVolume(0xFFFFFFFFu), 256);
}

TEST(GameRecords, FirstStartCreatesZeroFilesLaterStartsReadThem) {
  GameWorld world("records");
  mkdir("data", 0755);
  LoadRecords();
  // Eight one-byte flags, and below them six scores of four bytes each.
  EXPECT_EQ(ReadFileBytes("data/VeteranDone.bk3"), std::string(8, '\0'));
  EXPECT_EQ(ReadFileBytes("data/ChallengeHS.bk3"), std::string(24, '\0'));

  WriteFileBytes("data/VeteranDone.bk3", Bytes({1, 0, 1, 0, 0, 0, 0, 1}));
  std::string scores(24, '\0');
  // Offset 4 is the second score, low byte first, so 34 12 reads as 0x1234. The four FF bytes at
  // offset 20 are the sixth score, -1 as a signed number.
  scores[4] = char(0x34);
  scores[5] = char(0x12);
  scores[20] = char(0xFF);
  scores[21] = char(0xFF);
  scores[22] = char(0xFF);
  scores[23] = char(0xFF);
  WriteFileBytes("data/ChallengeHS.bk3", scores);
  LoadRecords();
  EXPECT_EQ(veteranDone[0], 1);
  EXPECT_EQ(veteranDone[1], 0);
  EXPECT_EQ(veteranDone[7], 1);
  EXPECT_EQ(challengeHighscores[1], 0x1234);
  EXPECT_EQ(challengeHighscores[5], -1);
  EXPECT_EQ(ReadFileBytes("data/ChallengeHS.bk3"), scores);  // read, not rewritten

  challengeHighscores[0] = 1234;
  ASSERT_TRUE(SaveChallengeHighscores());
  // 1234 is 0x04D2, stored low byte first.
  EXPECT_EQ(ReadFileBytes("data/ChallengeHS.bk3").substr(0, 4), Bytes({0xD2, 0x04, 0, 0}));
}

TEST(GameExtensions, WholeTokensOnly) {
  struct Case {
    const char* list;
    bool found;
  };
  // A plain substring search would accept the entries with an X attached. A match counts only if
  // it is bounded by a space or an end of the list on both sides.
  const Case cases[] = {
      {"GL_ARB_multitexture", true},
      {"GL_EXT_a GL_ARB_multitexture", true},
      {"GL_EXT_a GL_ARB_multitexture GL_EXT_b ", true},
      {"GL_ARB_multitextureX", false},
      {"XGL_ARB_multitexture", false},
      {"GL_ARB_multi", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasGLExtension("GL_ARB_multitexture", c.list), c.found) << c.list;
}

TEST(GameFade, SwitchesOnceTheTimerPassesTwenty) {
  GameWorld world("fade");
  // 7, 8 and 15 are no states: the fade draws nothing for them, which needs no window here.
  const int32_t first = 7, second = 8, third = 15;
  // FadeToScreen does not clear the timer, as the second half of the test shows, so the count of
  // frames needs a known start.
  fadeTimer = 0.0f;
  FadeToScreen(first, second, nullptr, nullptr);
  EXPECT_EQ(screenState, ScreenState::Fade);
  int frames = 0;
  // The cap of 100 frames turns a fade that does not end into a failure instead of a hang.
  while (screenState == ScreenState::Fade && frames < 100) {
    FadeStep(16.0f);
    ++frames;
  }
  // The timer gains 0.03 per millisecond, so 0.48 a frame: 41 frames reach 19.68 and the 42nd
  // reaches 20.16, past 20.
  EXPECT_EQ(frames, 42);
  EXPECT_EQ(screenState, second);
  EXPECT_EQ(fadeTimer, 0.0f);

  // One long frame ends a fade at once; a second fade started meanwhile keeps the timer.
  FadeToScreen(second, first, nullptr, nullptr);
  // 200 ms only bring the timer to 6, so this fade is still running when the next call replaces
  // its target.
  FadeStep(200.0f);
  FadeToScreen(second, third, nullptr, nullptr);
  EXPECT_FLOAT_EQ(fadeTimer, 6.0f);
  // 6 + 21 = 27 passes 20 in a single step, and the screen reached is the target of the latest
  // call.
  FadeStep(700.0f);
  EXPECT_EQ(screenState, third);
}

TEST(GameReset, MissionResetKeepsWhatWasBuiltGameResetEmptiesTheWorld) {
  struct Case {
    bool game;  // ResetGame, else ResetMission
    int32_t weather;
    bool rainStopped;
  };
  // Rain has a running sound to stop, so its cases expect one stop event and the snow case expects
  // none.
  const Case cases[] = {{false, Weather::Rain, true}, {true, Weather::Rain, true}, {true, Weather::Snow, false}};
  for (const Case& c : cases) {
    GameWorld world("reset");
    // A world in the middle of an operation.
    effectManager.weather = c.weather;
    campaign.cash = 777;
    campaign.score = 50.0f;
    campaign.hqsLost = 1;
    onlineResult = 3;
    enemyManager.enemies.resize(2);
    bulletManager.shots.resize(1);
    bulletManager.mines.resize(1);
    turretManager.turrets.resize(2);
    spawnList.entries.resize(3);
    strikeManager.strikes.resize(1);
    effectManager.effects.resize(1);
    effectManager.particles.resize(1);
    effectManager.smoke.resize(1);
    hud.AddMessage(0, 0, 0, 100, 0, "hello");
    campaign.story.elements.resize(1);
    campaign.tileMap.strikeStock[2] = 4;
    campaign.tileMap.type[5] = 77;
    campaign.tileMap.regions[3].links[0] = 9;
    campaign.mission.kills = 12;
    campaign.mission.ended = 1;
    campaign.mission.cashB = 300;
    // The second argument becomes pos.x, which identifies each building in the final check. After
    // a mission reset the ruin of type 0 stays, while the ruined ones of types 15 and 14 go.
    CMapObject ruin = Building(0, 1, 0, 0), fakeRuin = Building(15, 3, 0, 0), oldFakeRuin = Building(14, 4, 0, 0);
    ruin.destroyed = fakeRuin.destroyed = oldFakeRuin.destroyed = 1;
    objectManager.hqList = {Building(0, 0, 0, 100), ruin, Building(15, 2, 0, 100), fakeRuin, oldFakeRuin};
    objectManager.savedHqList = {Building(0, 0, 0, 100)};
    objectManager.props32 = {Building(6, 5, 0, 10)};

    (c.game ? ResetGame : ResetMission)();

    const std::vector<SoundEvent>& sounds = world.sounds.Events();
    EXPECT_EQ(sounds.size(), c.rainStopped ? 1u : 0u) << c.game;
    if (!sounds.empty()) {
      EXPECT_FALSE(sounds[0].play);
      EXPECT_EQ(sounds[0].index, sndRain);
    }
    EXPECT_EQ(effectManager.weather, c.weather);
    EXPECT_EQ(campaign.score, 0.0f);
    EXPECT_EQ(onlineResult, 0);
    // Cash survives both resets, as does cashB below, while the score is cleared.
    EXPECT_EQ(campaign.cash, 777);
    EXPECT_TRUE(enemyManager.enemies.empty() && bulletManager.shots.empty() && bulletManager.mines.empty());
    EXPECT_TRUE(spawnList.entries.empty() && strikeManager.strikes.empty() && hud.messages.empty());
    EXPECT_TRUE(effectManager.effects.empty() && effectManager.particles.empty() && effectManager.smoke.empty());
    EXPECT_TRUE(campaign.story.elements.empty());
    EXPECT_EQ(campaign.mission.kills, 0u);
    EXPECT_EQ(campaign.mission.ended, 0);
    EXPECT_EQ(campaign.mission.cashB, 300);
    EXPECT_EQ(campaign.tileMap.type[5], 77u);  // the map's tiles stay for both
    EXPECT_EQ(objectManager.savedHqList.size(), 1u);

    // What the player built: kept between missions, gone with the game.
    EXPECT_EQ(turretManager.turrets.size(), c.game ? 0u : 2u) << c.game;
    EXPECT_EQ(campaign.tileMap.strikeStock[2], c.game ? 0 : 4) << c.game;
    EXPECT_EQ(campaign.tileMap.regions[3].links[0], c.game ? kRegionFree : 9) << c.game;
    EXPECT_EQ(campaign.hqsLost, c.game ? 0u : 1u) << c.game;
    EXPECT_EQ(objectManager.props32.size(), c.game ? 0u : 1u) << c.game;
    std::vector<float> left;
    for (const CMapObject& o : objectManager.hqList) left.push_back(o.pos.x);
    EXPECT_EQ(left, c.game ? std::vector<float>{} : std::vector<float>({0, 1, 2})) << c.game;  // destroyed decoys go
  }
}
