// The mission screen's input: scrolling by mouse and keys, minimap clicks, triggered turrets,
// strike keys and the quit dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DaxInput.h"
#include "GameRandom.h"
#include "GameVector.h"
#include "GameWorld.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "core/GameConfig.h"
#include "screens/GameScreen.h"
#include "screens/QuitDialog.h"
#include "screens/ScreenStates.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/StrikeManager.h"
#include "world/TurretManager.h"

namespace {

// Sets the screen position and the map position that follows from it: with an offset of (-300,
// -200), screen (600, 400) is map (900, 600). Set scrollOffset first, since a later change doesn't
// update mouseMap.
void SetMouse(float x, float y) {
  mouseScreen = CVector2(x, y);
  mouseMap = CVector2(x - scrollOffset.x, y - scrollOffset.y);
}

// A negative reloadTimer makes the turret ready to fire. The reference points into the turrets
// vector, so use it before the next AddTurret, which may move the elements.
CTurret& Turret(int type, int tile, float reloadTimer) {
  turretManager.AddTurret(type, tile);
  CTurret& t = turretManager.turrets.back();
  t.reloadTimer = reloadTimer;
  return t;
}

// Writes the key table that ScrollByKeys reads; no key callback runs.
void Hold(unsigned char key, bool down) { engine.input->keys[key] = down; }

}  // namespace

TEST(GameScreenScroll, MouseScrollsInTheBorderByDepthSpeedAndFrameTime) {
  struct Case {
    const char* what;
    float mx, my, sx, sy;
    unsigned speed;
    float ms;
    float ex, ey;
  };
  // The step is depth / 100 * speed * ms, depth being how far the cursor is past the border line:
  // x = 50 gives 0.5 * 5 * 20 = 50, so -512 becomes -462. The sum is then cut toward zero, which
  // favours left and up: 0.2 units turn -512 into -511.8 and so -511, while -512.2 goes back to
  // -512. The minimap with its edge doesn't scroll, though it lies inside the border.
  const Case cases[] = {
      {"x = 100 exactly", 100, 400, -512, -768, 5, 20, -512, -768},
      {"y = 100 exactly", 500, 100, -512, -768, 5, 20, -512, -768},
      {"x = 924 and y = 668 exactly", 924, 668, -512, -768, 5, 20, -512, -768},
      {"x 50, speed 5, 20 ms", 50, 400, -512, -768, 5, 20, -462, -768},
      {"right border", 1000, 400, -512, -768, 5, 20, -588, -768},
      {"top border", 500, 0, -512, -768, 5, 20, -512, -668},
      {"bottom border", 500, 767, -512, -768, 5, 20, -512, -867},
      {"clamped at the left edge", 0, 400, -30, -768, 10, 100, 0, -768},
      {"clamped at the right edge", 1023, 400, -1000, -768, 10, 100, -1024, -768},
      {"clamped at the bottom edge", 500, 767, -512, -1270, 10, 100, -512, -1280},
      {"at the edge already", 0, 0, 0, 0, 10, 100, 0, 0},
      {"truncated toward zero going left", 99, 400, -512, -768, 1, 20, -511, -768},
      {"no move going right below one unit", 925, 400, -512, -768, 1, 20, -512, -768},
      {"on the minimap's edge", 140, 50, -512, -768, 10, 100, -512, -768},
      {"inside the minimap", 50, 50, -512, -768, 10, 100, -512, -768},
      {"just off the minimap", 141, 50, -512, -768, 10, 100, -512, -768 + 500},
  };
  GameWorld world("gamescreen-mouse-scroll");
  for (const Case& c : cases) {
    gameConfig.mouseScrollSpeed = c.speed;
    // The offset comes before SetMouse, which derives the map position from it.
    scrollOffset = CVector2(c.sx, c.sy);
    SetMouse(c.mx, c.my);
    ScrollByMouse(c.ms);
    EXPECT_EQ(scrollOffset.x, c.ex) << c.what;
    EXPECT_EQ(scrollOffset.y, c.ey) << c.what;
  }
}

TEST(GameScreenScroll, KeysScrollBySpeedTimesFrameAndStopAtTheEdges) {
  struct Case {
    const char* what;
    const char* keys;
    float sx, sy;
    unsigned speed;
    float ms;
    float ex, ey;
  };
  // The step is speed * ms without a depth: 5 * 16 = 80, so d at -1020 would reach -1100 and is
  // held at -1024. With 1 * 2.5, a takes -512 to -509.5, cut to -509.
  const Case cases[] = {
      {"d at -1020", "d", -1020, -768, 5, 16, -1024, -768},
      {"d at -1024 stays", "d", -1024, -768, 5, 16, -1024, -768},
      {"a toward the left edge", "a", -512, -768, 5, 16, -432, -768},
      {"a stops at 0", "a", -20, -768, 5, 16, 0, -768},
      {"w", "w", -512, -768, 2, 10, -512, -748},
      {"s stops at -1280", "s", -512, -1270, 5, 16, -512, -1280},
      {"a fraction truncated", "a", -512, -768, 1, 2.5f, -509, -768},
      {"a and d together", "ad", -512, -768, 3, 10, -512, -768},
      {"nothing held", "", -512, -768, 5, 16, -512, -768},
  };
  GameWorld world("gamescreen-key-scroll");
  for (const Case& c : cases) {
    // The key table outlives a case, so the previous case's keys must be let go first.
    for (unsigned char k : {'a', 'd', 'w', 's'}) Hold(k, false);
    for (const char* k = c.keys; *k; ++k) Hold((unsigned char)*k, true);
    gameConfig.keyScrollSpeed = c.speed;
    scrollOffset = CVector2(c.sx, c.sy);
    ScrollByKeys(c.ms);
    EXPECT_EQ(scrollOffset.x, c.ex) << c.what;
    EXPECT_EQ(scrollOffset.y, c.ey) << c.what;
  }
}

TEST(GameScreenScroll, OffsetStaysWholeAndInRangeWhateverTheFramesAndInput) {
  GameWorld world("gamescreen-scroll-range", 3);
  gameConfig.mouseScrollSpeed = 10;
  gameConfig.keyScrollSpeed = 10;
  // At speed 10 a key moves the view 3.7 units in the shortest frame and 2500 in the longest, more
  // than the whole scroll range, so both the cutting and the clamping are exercised.
  const float frames[] = {0.37f, 3.3f, 16.7f, 250.0f};
  for (float ms : frames) {
    for (int step = 0; step < 400; ++step) {
      // 7919 shares no factor with 1000, so the 400 steps give 400 different values: scattered,
      // yet the same in every run.
      const int r = step * 7919 % 1000;
      SetMouse(float(r % 1024), float((r * 3) % 768));
      // By their character codes, a, d and s are down together when r % 3 is 2, and w when it is
      // 1.
      for (unsigned char k : {'a', 'd', 'w', 's'}) Hold(k, (r + k) % 3 == 0);
      ScrollByMouse(ms);
      ScrollByKeys(ms);
      if (r % 17 == 0) OnMouseGame(true, 1, 10 + r % 131, 10 + r % 129);
      if (r % 17 == 0) SetMouse(float(10 + r % 131), float(10 + r % 129));
      // A value equal to its own truncation has no fraction; this must hold after every step, as
      // each scroll builds on the last offset.
      ASSERT_EQ(scrollOffset.x, std::trunc(scrollOffset.x)) << ms;
      ASSERT_EQ(scrollOffset.y, std::trunc(scrollOffset.y)) << ms;
      ASSERT_TRUE(scrollOffset.x >= -1024 && scrollOffset.x <= 0) << scrollOffset.x;
      ASSERT_TRUE(scrollOffset.y >= -1280 && scrollOffset.y <= 0) << scrollOffset.y;
    }
  }
}

TEST(GameScreenInput, MinimapClickCentresTheViewAndFiresNothing) {
  struct Case {
    int x, y;
    float ex, ey;
  };
  const Case cases[] = {
      {75, 75, -512, -640},      // 512 - 65 * 15.753846 = -512.0, 384 - 1024 = -640.0
      {11, 11, 0, 0},            // clamped to the top-left
      {139, 139, -1024, -1280},  // clamped to the bottom-right
      {42, 100, 0, -1033},       // 512 - 504.1 = 7.9 -> 7 -> clamped 0; 384 - 1417.8 = -1033.8 -> -1033
  };
  GameWorld world("gamescreen-minimap-click", 3);
  // Ready to fire, so a click that went on past the minimap would show in its timer, in a sound
  // and in the random draws.
  CTurret& cluster = Turret(11, 40, -1.0f);
  for (const Case& c : cases) {
    // Differs from every expected offset, so a click that moved nothing can't pass.
    scrollOffset = CVector2(-300, -300);
    SetMouse(float(c.x), float(c.y));
    SeedGame(5);
    OnMouseGame(true, 1, c.x, c.y);
    EXPECT_EQ(scrollOffset.x, c.ex) << c.x << "," << c.y;
    EXPECT_EQ(scrollOffset.y, c.ey) << c.x << "," << c.y;
    // Zero draws: the click took nothing from the random generator, as a cluster's shot would.
    EXPECT_EQ(DrawsSinceSeed(5), 0);
  }
  EXPECT_EQ(cluster.reloadTimer, -1.0f);
  EXPECT_TRUE(world.sounds.Played().empty());
  // The minimap test is strict and reads the mouse of the last frame, not the event's position.
  SetMouse(10, 75);
  // The event says (75, 75), inside the minimap, but the stored mouse is at x = 10, on its edge.
  // So the click counts as one on the map and the cluster fires.
  OnMouseGame(true, 1, 75, 75);
  EXPECT_EQ(cluster.reloadTimer, 1700.0f);
}

TEST(GameScreenInput, LeftClickFiresOneReadyClusterArtilleryFirstElseOneArtillery) {
  GameWorld world("gamescreen-artillery", 3);
  scrollOffset = CVector2(-512, -768);
  SetMouse(600, 400);
  Turret(10, 40, -1.0f);
  // Type 11 is the cluster artillery, type 10 the plain one. List order decides, not the longest
  // wait: this one at -0.5 fires before the next at -3.
  Turret(11, 41, -0.5f);
  Turret(11, 42, -3.0f);
  Turret(10, 43, -1.0f);
  std::vector<CTurret>& t = turretManager.turrets;

  SeedGame(8);
  OnMouseGame(true, 1, 600, 400);  // the first cluster only: three shots with random values, one without
  // Three shots at three draws each make 9; the fourth flies straight at the cursor and draws
  // nothing.
  EXPECT_EQ(DrawsSinceSeed(8), 9);
  EXPECT_EQ(t[1].reloadTimer, 1700.0f);
  EXPECT_EQ(t[1].firing, 1);
  EXPECT_EQ(t[2].reloadTimer, -3.0f);
  OnMouseGame(true, 1, 600, 400);
  EXPECT_EQ(t[2].reloadTimer, 1700.0f);
  EXPECT_EQ(t[0].reloadTimer, -1.0f);
  SeedGame(8);
  OnMouseGame(true, 1, 600, 400);  // no cluster is ready: the first artillery
  EXPECT_EQ(DrawsSinceSeed(8), 3);
  EXPECT_EQ(t[0].reloadTimer, 1400.0f);
  EXPECT_EQ(t[3].reloadTimer, -1.0f);
  OnMouseGame(true, 1, 600, 400);
  EXPECT_EQ(t[3].reloadTimer, 1400.0f);
  OnMouseGame(true, 1, 600, 400);  // nothing ready: nothing happens
  // One sound for each of the four turrets that fired, though a cluster sends four shells; the
  // fifth click is silent.
  EXPECT_EQ(world.sounds.Played(), (std::vector<int>{sndCannon, sndCannon, sndCannon, sndCannon}));

  // A timer of exactly 0 is not ready; releases do nothing.
  t[0].reloadTimer = 0.0f;
  OnMouseGame(true, 1, 600, 400);
  t[0].reloadTimer = -1.0f;
  OnMouseGame(false, 1, 600, 400);
  EXPECT_EQ(t[0].reloadTimer, -1.0f);
  EXPECT_EQ(world.sounds.Played().size(), 4u);
}

TEST(GameScreenInput, EveryButtonButTheLeftFiresTheFirstReadyRailgun) {
  GameWorld world("gamescreen-railgun", 3);
  SetMouse(600, 400);
  Turret(12, 40, 5.0f);
  Turret(12, 41, -1.0f);
  Turret(11, 42, -1.0f);
  std::vector<CTurret>& t = turretManager.turrets;
  for (unsigned button : {3u, 2u, 4u, 5u, 9u}) {
    // Firing sets the timer to 1900, so both railguns are put back before each button: the first
    // still reloading, the second ready.
    for (int i = 0; i < 2; ++i) t[size_t(i)].reloadTimer = i == 0 ? 5.0f : -1.0f;
    world.sounds.Clear();
    OnMouseGame(true, button, 600, 400);
    EXPECT_EQ(t[1].reloadTimer, 1900.0f) << button;
    EXPECT_EQ(t[1].firing, 1) << button;
    EXPECT_EQ(t[0].reloadTimer, 5.0f) << button;
    // The railgun's sound, then the beam's impact effect.
    EXPECT_EQ(world.sounds.Played(), (std::vector<int>{sndEnergy, sndWave})) << button;
  }
  // The cluster was ready the whole time, so these buttons never reach the artillery.
  EXPECT_EQ(t[2].reloadTimer, -1.0f);
  OnMouseGame(true, 3, 600, 400);  // none ready
  // Counts from the last Clear() in the loop, so the 1 belongs to button 9 and the click above
  // added none. The shots were not cleared: five buttons, five beams.
  EXPECT_EQ(world.sounds.PlayCount(sndEnergy), 1);
  ASSERT_EQ(bulletManager.shots.size(), 5u);
  EXPECT_EQ(bulletManager.shots[0].isBeam, 1);
  EXPECT_EQ(bulletManager.shots[0].pos.x, t[1].pos.x);
  EXPECT_EQ(bulletManager.shots[0].dir.x, mouseMap.x);  // a beam's end point
  EXPECT_EQ(bulletManager.shots[0].damage, 220.0f);
  EXPECT_EQ(bulletManager.shots[0].halfWidth, 4.0f);

  // With the cursor on the railgun it fires, but a beam of no length is not made.
  bulletManager.Clear();
  t[1].reloadTimer = -1.0f;
  // Turns the turret's map position back into a screen position, so that SetMouse puts mouseMap on
  // the turret and the beam's two ends meet.
  SetMouse(t[1].pos.x + scrollOffset.x, t[1].pos.y + scrollOffset.y);
  OnMouseGame(true, 3, 0, 0);
  EXPECT_EQ(t[1].reloadTimer, 1900.0f);
  EXPECT_TRUE(bulletManager.shots.empty());
}

TEST(GameScreenInput, StrikeKeysSpendStockAndLaunchAtTheMouseOrBesideTheView) {
  GameWorld world("gamescreen-strike-keys", 3);
  scrollOffset = CVector2(-300, -200);
  SetMouse(500, 400);
  campaign.tileMap.strikeStock[0] = 1;
  campaign.tileMap.strikeStock[1] = 2;
  campaign.tileMap.strikeStock[2] = 0;
  campaign.tileMap.strikeStock[3] = 1;
  // Keys 49 to 52 are '1' to '4' and launch strike types 0 to 3. The second 49 finds its stock
  // used up and 51 has none from the start, so these five presses make three strikes.
  for (unsigned key : {49u, 49u, 50u, 51u, 52u}) OnKeyGame(true, key);
  SetMouse(900, 50);
  OnKeyGame(true, 50);  // the Napalm shower starts at the same place whatever the mouse
  OnKeyGame(false, 50);
  ASSERT_EQ(strikeManager.strikes.size(), 4u);
  const CStrike* s = strikeManager.strikes.data();
  EXPECT_EQ(s[0].type, 0);
  // Map position of the mouse: 500 + 300 and 400 + 200.
  EXPECT_EQ(s[0].pos.x, 800.0f);
  EXPECT_EQ(s[0].pos.y, 600.0f);
  EXPECT_EQ(s[1].type, 1);
  // The view's left edge is at map x = 300, so the start is 150 to the left of it, level with the
  // view's top at 200.
  EXPECT_EQ(s[1].pos.x, 150.0f);
  EXPECT_EQ(s[1].pos.y, 200.0f);
  EXPECT_EQ(s[2].type, 3);
  EXPECT_EQ(s[3].type, 1);
  EXPECT_EQ(s[3].pos.x, 150.0f);
  EXPECT_EQ(s[3].pos.y, 200.0f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(campaign.tileMap.strikeStock[i], 0) << i;
  // Neither the two refused presses nor the key release made a sound.
  EXPECT_EQ(world.sounds.Played(), (std::vector<int>{sndShieldOn}));
}

TEST(GameScreenInput, EscapeOpensTheQuitDialogWhoseNoReturnsToTheGame) {
  GameWorld world("gamescreen-quit-no", 3);
  // Registered as in a running game, so that the dialog has callbacks to replace and "No" has to
  // put both back.
  engine.input->RegisterFunctionMouse(OnMouseGame);
  engine.input->RegisterFunctionKey(OnKeyGame);
  OnKeyGame(false, 27);
  EXPECT_EQ(screenState, ScreenState::Game);
  OnKeyGame(true, 27);
  EXPECT_EQ(screenState, ScreenState::QuitDialog);
  EXPECT_EQ(engine.input->mouseCallback, &OnMouseQuitDialog);
  EXPECT_FALSE(engine.input->keyCallbackSet);

  // Outside both buttons, the right button, and a release do nothing.
  for (float x : {480.0f, 400.0f, 600.0f}) {
    SetMouse(x, 355);
    OnMouseQuitDialog(true, 1, int(x), 355);
  }
  SetMouse(580, 355);
  OnMouseQuitDialog(true, 3, 580, 355);
  OnMouseQuitDialog(false, 1, 580, 355);
  EXPECT_EQ(screenState, ScreenState::QuitDialog);
  // The event's (0, 0) is ignored: the dialog reads the stored mouse, still on "No" from above.
  OnMouseQuitDialog(true, 1, 0, 0);
  EXPECT_EQ(screenState, ScreenState::Game);
  EXPECT_EQ(engine.input->mouseCallback, &OnMouseGame);
  EXPECT_EQ(engine.input->keyCallback, &OnKeyGame);
  EXPECT_EQ(campaign.mission.ended, 0);
  // Both sounds come from the steps that took effect; the ignored clicks added none.
  EXPECT_EQ(world.sounds.Played(), (std::vector<int>{sndButton, sndButton}));
}

TEST(GameScreenInput, QuitDialogYesEndsTheMissionAtOnce) {
  GameWorld world("gamescreen-quit-yes", 3);
  OnKeyGame(true, 27);
  // A fade still under way, so the -1 below shows that "Yes" cuts it short instead of letting it
  // run down.
  campaign.mission.endFade = 100.0f;
  SetMouse(450, 355);
  OnMouseQuitDialog(true, 1, 450, 355);
  EXPECT_EQ(campaign.mission.endFade, -1.0f);
  EXPECT_EQ(campaign.mission.ended, 1);
  EXPECT_EQ(campaign.endReason, uint32_t(MissionEndReason::PlayerQuit));
  EXPECT_EQ(world.sounds.Played(), (std::vector<int>{sndButton, sndButton}));
  // The campaign's mission-over step ran: results screen, world cleared.
  EXPECT_EQ(screenState, ScreenState::MissionResults);
  EXPECT_NE(engine.input->mouseCallback, &OnMouseQuitDialog);
  EXPECT_FALSE(engine.input->keyCallbackSet);
}

TEST(GameScreenInput, ArtilleryShellsFallFromAboveTheViewOntoTheCursor) {
  GameWorld world("gamescreen-shells", 3);
  scrollOffset = CVector2(-300, -200);
  SetMouse(600, 400);  // map (900, 600)
  Turret(10, 40, -1.0f);
  Turret(11, 41, -1.0f);
  // With the view's corner at map (300, 200), this is 384 to the right of its left edge and 500
  // above its top.
  const CVector2 start(684, -300);
  // The direction is the unit vector to the cursor plus the spread, not normalised again. The
  // shell's range is the distance to the cursor, here sqrt(216² + 900²) or about 925.6, plus the
  // extra.
  auto expectShell = [&](const CBullet& b, float half, float damage, float extra, CVector2 spread) {
    EXPECT_EQ(b.pos.x, start.x);
    EXPECT_EQ(b.pos.y, start.y);
    EXPECT_EQ(b.type, 3);
    EXPECT_EQ(b.speed, 1.0f);
    EXPECT_EQ(b.halfWidth, half);
    EXPECT_EQ(b.halfLength, half);
    EXPECT_EQ(b.damage, damage);
    EXPECT_EQ(b.owner, 1);
    const float dx = 900 - start.x, dy = 600 - start.y, len = std::sqrt(dx * dx + dy * dy);
    EXPECT_NEAR(b.remaining, len + extra, 1e-3);
    EXPECT_NEAR(b.dir.x, dx / len + spread.x, 1e-5);
    EXPECT_NEAR(b.dir.y, dy / len + spread.y, 1e-5);
  };

  SeedGame(12);
  OnMouseGame(true, 1, 600, 400);
  ASSERT_EQ(bulletManager.shots.size(), 4u);
  // Seeding again replays the numbers the click used. The draws below must keep the game's order,
  // distance before spread, shell by shell.
  SeedGame(12);
  for (int i = 0; i < 3; ++i) {
    // Drawn into locals first, because C++ doesn't fix the order in which a call's arguments are
    // evaluated.
    const float extra = RandomFloat(42);
    const CVector2 spread = RandomVector(0.1f);
    expectShell(bulletManager.shots[size_t(i)], 10, 50, extra, spread);
  }
  expectShell(bulletManager.shots[3], 10, 50, 0, CVector2(0, 0));

  bulletManager.Clear();
  SeedGame(12);
  // The cluster is reloading now, so the same click falls to the plain artillery: one shell,
  // larger and with far less scatter.
  OnMouseGame(true, 1, 600, 400);
  ASSERT_EQ(bulletManager.shots.size(), 1u);
  SeedGame(12);
  const float extra = RandomFloat(2);
  const CVector2 spread = RandomVector(0.01f);
  expectShell(bulletManager.shots[0], 16, 60, extra, spread);
}

namespace {

// A battle run headless: every turret type, enemies walking at an HQ, all four strikes, the
// triggered turrets fired by clicks; the end state as numbers.
std::vector<double> Battle(unsigned seed) {
  // Both runs must begin from the same world and the same seed, before anything is added that
  // could draw a random number.
  ResetWorldGlobals();
  SeedGame(seed);
  CMapObject hq{};
  hq.pos = CVector2(1400, 1150);
  hq.health = 100;
  objectManager.hqList = {hq};
  campaign.mission.intactHQs = 1;
  campaign.gameType = GameType::Rescue;
  // Types 0 to 12 stand side by side on tiles 488 to 500.
  for (int type = 0; type < 13; ++type) turretManager.AddTurret(type, 15 * 32 + 8 + type);
  // 24 enemies of types 1 to 13: the first eleven types come twice, the last two once.
  for (int i = 0; i < 24; ++i) enemyManager.AddEnemy(uint32_t(1 + i % 13), 600 + 20 * i, 1100 + 7 * i, -1);
  for (int32_t& stock : campaign.tileMap.strikeStock) stock = 1;
  SetMouse(500, 400);
  for (int frame = 0; frame < 400; ++frame) {
    // Input comes before the frame's simulation step, at fixed frames: eight left clicks from
    // frame 10, eight right clicks from frame 30, and each strike key once.
    if (frame % 50 == 10) OnMouseGame(true, 1, 500, 400);
    if (frame % 50 == 30) OnMouseGame(true, 3, 500, 400);
    if (frame == 20) OnKeyGame(true, '1');
    if (frame == 60) OnKeyGame(true, '2');
    if (frame == 100) OnKeyGame(true, '3');
    if (frame == 140) OnKeyGame(true, '4');
    SimFrame(16.0f);
  }
  // The test below reads the kills as element 3, so keep this order.
  std::vector<double> state = {double(enemyManager.enemies.size()), double(bulletManager.shots.size()),
                               double(effectManager.effects.size()), double(campaign.mission.kills),
                               double(objectManager.hqList[0].health)};
  for (const CEnemy& e : enemyManager.enemies) state.insert(state.end(), {e.pos.x, e.pos.y, e.health});
  for (const CTurret& t : turretManager.turrets) state.insert(state.end(), {t.heading, t.reloadTimer, double(t.frame)});
  // The next random number also exposes runs that look alike but drew a different count of
  // numbers.
  state.push_back(double(GameRand()));
  return state;
}

}  // namespace

TEST(GameScreenSim, TwoSeededRunsOfTheSameBattleEndAlike) {
  GameWorld world("gamescreen-sim", 5);
  const std::vector<double> first = Battle(77);
  const size_t sounds = world.sounds.Played().size();
  // The log belongs to the fixture, not to Battle, so it is emptied here to count the second run
  // alone.
  world.sounds.Clear();
  const std::vector<double> second = Battle(77);
  // Compares exactly, without a tolerance: the smallest drift in a position or timer fails.
  EXPECT_EQ(first, second);
  EXPECT_EQ(world.sounds.Played().size(), sounds);
  EXPECT_GT(first[3], 0.0);  // some enemies died
  // Another seed has to change the result; otherwise the equality above would prove little.
  EXPECT_NE(Battle(78), first);
}
