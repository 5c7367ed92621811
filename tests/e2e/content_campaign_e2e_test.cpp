// The main campaign as the build packs it, played in the real game by a simple player: the first
// three missions are won through the menus, the story, the shop and the map view; a late mission is
// lost when nothing is built.
#include <gtest/gtest.h>

#include <string>

#include "ContentPlayer.h"
#include "FrameDriver.h"
#include "MenusCampaign.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/ObjectManager.h"
#include "world/TurretManager.h"

namespace {

const int kPasses = 3200;  // 160 seconds of mission at 50 ms

// From the main menu to the operation map of the English main campaign.
void OpenCampaign(FrameDriver& d) {
  d.WriteData("BK3Config.cfg", MenusConfigBytes(true, false));
  ASSERT_TRUE(d.StartUp());
  d.RunFrames(2, 16.0f);
  MenusClick(d, 512, 384);  // Start game
  ASSERT_TRUE(MenusSettle(d));
  MenusClick(d, 512, 384);  // Campagne
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::OperationMap);
}

void OpenEntry(FrameDriver& d, size_t index) {
  ASSERT_LT(index, campaign.entries.size());
  const CCampaignEntry& e = campaign.entries[index];
  MenusClick(d, int(e.x), int(e.y));
  ASSERT_TRUE(MenusSettle(d));
}

// Buys, starts and fights one mission; the result screen must say it was won.
void WinMission(FrameDriver& d, const char* what) {
  ASSERT_EQ(screenState, ScreenState::Shop) << what;
  EXPECT_GT(PlayerBuysTurrets(d), 0) << what;
  ASSERT_TRUE(PlayerStartsMission(d)) << what;
  ASSERT_TRUE(PlayerFights(d, kPasses)) << what;
  ASSERT_EQ(screenState, ScreenState::MissionResults) << what;
  EXPECT_EQ(campaign.mission.ended, 0) << what << ": lost, reason " << campaign.endReason;
  EXPECT_GT(campaign.mission.kills, 10u) << what;
}

}  // namespace

TEST(ContentCampaignE2E, ASimplePlayerWinsTheFirstThreeMissions) {
  FrameDriver d("content-campaign-won");
  OpenCampaign(d);
  ASSERT_EQ(campaign.entries.size(), 13u);
  EXPECT_EQ(campaign.progress, 0u);

  // The prologue, left with ESC, opens the first operation.
  OpenEntry(d, 0);
  ASSERT_EQ(screenState, ScreenState::Story);
  d.RunFrames(20, 40.0f);
  MenusHoldEscape(d);
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::OperationMap);
  EXPECT_EQ(campaign.progress, 1u);

  // Coastwatch: the manual machine guns only, then the Dual-Minigun.
  OpenEntry(d, 1);
  EXPECT_STREQ(campaign.mission.title, " Coastwatch: first contact");
  for (int t = 1; t < 13; ++t) EXPECT_EQ(campaign.mission.turretAvailable[t], 0) << t;
  WinMission(d, "Coastwatch, mission 1");
  MenusClick(d, 600, 616);  // Next mission
  ASSERT_EQ(screenState, ScreenState::Shop);
  EXPECT_EQ(campaign.entries[1].subMission, 1u);
  const size_t kept = turretManager.turrets.size();
  WinMission(d, "Coastwatch, mission 2");
  EXPECT_GT(turretManager.turrets.size(), kept);  // the first mission's guns stayed
  MenusClick(d, 500, 716);                        // Back: the operation is done
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::OperationMap);
  EXPECT_EQ(campaign.entries[1].done, 1);
  EXPECT_EQ(campaign.progress, 2u);
  EXPECT_EQ(d.ReadRunFile("data/MyCampagnes/CampMain_eng.dpX.sav"), "\2");

  // Hill Road: the automatic machine guns hold both HQs.
  OpenEntry(d, 2);
  EXPECT_EQ(objectManager.hqList.size(), 2u);
  WinMission(d, "Hill Road, mission 1");
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(ContentCampaignE2E, ALateMissionIsLostWithNothingBuilt) {
  FrameDriver d("content-campaign-lost");
  d.WriteData("MyCampagnes/CampMain_eng.dpX.sav", std::string(1, char(11)));  // up to Frostbite
  OpenCampaign(d);
  EXPECT_EQ(campaign.progress, 11u);
  OpenEntry(d, 11);
  ASSERT_EQ(screenState, ScreenState::Shop);
  EXPECT_STREQ(campaign.mission.title, " Frostbite: whiteout");
  ASSERT_TRUE(PlayerStartsMission(d));
  ASSERT_TRUE(PlayerFights(d, kPasses));
  ASSERT_EQ(screenState, ScreenState::MissionResults);
  EXPECT_EQ(campaign.mission.ended, 1);
  EXPECT_EQ(campaign.mission.kills, 0u);
  EXPECT_TRUE(turretManager.turrets.empty());
  EXPECT_EQ(d.ShutDown(), 0);
}
