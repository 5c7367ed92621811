// A headless player of the game's content for balancing: it shops and fights the mission that the
// game has loaded, with one of a few strategies, over the game's own world code.
#pragma once

#include <string>

enum class BotStrategy {
  Idle,    // builds nothing, launches nothing
  Simple,  // the dearest automatic turret the cash pays for, else the dearest gun, on the pads
           // nearest an HQ; the crosshair jumps onto the enemy nearest an HQ five times a second
  Novice,  // two of the cheapest gun beside the first HQ, a slow and clumsy aim
  Good,    // a mix against the mission's enemies on the pads around every HQ, mines on the roads,
           // decoys, strikes at clusters and a quick, human-like aim
};

// Prints the shop's purchases and a line every 5 seconds of each fight to stderr.
extern bool g_botTrace;

const char* StrategyName(BotStrategy strategy);
bool StrategyFromName(const std::string& name, BotStrategy* strategy);

struct BotResult {
  bool won = false;
  bool timedOut = false;   // still running after the time limit
  float progress = 0.0f;   // wave progress reached, percent
  int hqsLeft = 0;         // intact HQs at the end
  int hqsTotal = 0;        // HQs at the start
  float hqHealth = 0.0f;   // lowest health of an intact HQ at the end (0 when none is left)
  int cashLeft = 0;        // cash at the end of the mission, before a bonus
  int kills = 0;
  float score = 0.0f;      // challenge score at the end (0 for a lost Rescue or Cash challenge)
  float seconds = 0.0f;    // game time of the fight
  int spent = 0;           // cash put into turrets, strikes and objects in the shop
};

struct BotSettings {
  float frameMs = 16.0f;      // every frame of the fight
  float maxSeconds = 1200.0f; // game time after which the fight is given up
  unsigned seed = 1;          // the player's own hand (the caller seeds the game)
  float cashShare = 0.4f;     // the good player's share of the cash it spends in a Cash challenge
  // The good player's hand when hand[0] >= 0: reaction ms, ms between looks for a more urgent
  // target, crosshair speed in pixels per ms, aim error in pixels, lead (0..1).
  float hand[5] = {-1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
};

// Plays the mission the game has loaded (LoadOperation done, the world reset as the menus leave
// it): the shop, Start with its checkpoint, then fixed frames until the mission is over or the
// time is up.
BotResult PlayLoadedMission(BotStrategy strategy, const BotSettings& settings);
