// Balance table of the game content: every mission of the campaign packs played headless by the
// balancing player (BalanceBot.h) with a few strategies over a few seeds; per mission and seed it
// prints won or lost, the wave progress reached, the HQs left, the cash left and, for the
// challenges, the score.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BalanceBot.h"
#include "Content.h"
#include "GameWorld.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "app/GameInit.h"
#include "screens/ChallengeSelect.h"
#include "screens/VeteranSelect.h"
#include "world/Campaign.h"
#include "world/ObjectManager.h"
#include "world/TurretManager.h"

namespace {

// Plays each pairing of a strategy and a seed in a child process of its own, because the game
// keeps its state in globals such as campaign, engine and veteranIndex that two runs cannot share.
// The parent prepares the packs, forks the children and reads their rows back as tab-separated
// lines; in the child a Runner resets, loads, seeds and plays one mission after another. Printing
// waits until the last child has been read, since a table line sets the seeds side by side. Rows
// are matched between jobs by index alone, so every run must list the same missions in the same
// order, whatever it wins or loses.
bool g_detail = false;  // the cells add kills, fight seconds and cash spent

struct Options {
  std::vector<unsigned> seeds{1, 2, 3};
  std::vector<BotStrategy> strategies{BotStrategy::Good, BotStrategy::Simple, BotStrategy::Idle};
  std::vector<std::string> only;  // parts of mission names; empty: all
  float frameMs = 16.0f;
  float maxSeconds = 1200.0f;
  float cashShare = 0.4f;
  float hand[5] = {-1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  // The first try is not counted here: 2 allows up to three tries of a mission.
  int retries = 2;  // campaign: tries after a lost mission before the operation is given up
  std::string language = "en";
  std::string source;  // a content folder to compile instead of the built packs
  int jobs = 3;
};

// One cell of the table: the first try, and in the campaign the try that won (0: none).
struct Cell {
  BotResult first;
  int wonAtTry = 0;
  // Stays false when the mission could not be loaded or the operation had already ended; the table
  // then shows "-".
  bool played = false;
};

// A Runner plays a single seed, so the rows built here and in ReadRows hold exactly one cell, and
// WriteRows and main read cells[0]. The seeds meet only when main prints the jobs side by side.
struct Row {
  std::string name;
  std::string title;
  uint32_t gameType = 0;
  std::vector<Cell> cells;  // per seed
};

void Usage() {
  std::printf(
      "balance_bot [--seeds 1,2,3] [--strategies good,simple,idle,novice] [--only NAME,...] [--frame MS]\n"
      "            [--max-seconds S] [--cash-share F] [--hand R,T,S,E,L] [--retries N] [--language en|de] [--source CONTENT_DIR] [--jobs N] [--detail] [--trace]\n"
      "Plays every campaign mission (in operation order), every veteran mission and every challenge.\n"
      "--only keeps the missions whose name (Op01, Veteran003, Rescue1, ...) contains one of the words;\n"
      "--detail adds the kills, the seconds of the fight and the cash spent in the shop; --trace prints\n"
      "the purchases and every 5 seconds of each fight to stderr (best with one seed and one strategy);\n"
      "--hand gives the good player another hand: reaction ms, ms between looks for a more urgent target,\n"
      "crosshair pixels per ms, aim error in pixels, lead 0..1 (its own: 220,400,2.5,8,0.8);\n"
      "--cash-share is the part of the cash it spends in a Cash challenge (0.4).\n");
}

// Drops empty parts: "1,,2," gives "1" and "2", and "," gives an empty list. For seeds and
// strategies an empty list is rejected at the end of ParseOptions; for --only it means that
// everything is played.
std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= s.size()) {
    const size_t comma = s.find(',', start);
    const std::string part = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!part.empty()) out.push_back(part);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// False stands for a request for help as well as for a bad argument; main answers both with the
// usage text and exit code 2.
bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--help" || a == "-h") return false;
    if (a == "--detail" || a == "--trace") {
      (a == "--detail" ? g_detail : g_botTrace) = true;
      continue;
    }
    // The two flags are handled above, so they may stand last on the line; whatever gets here
    // needs a following value.
    if (!hasValue) return false;
    const std::string v = argv[++i];
    if (a == "--seeds") {
      o->seeds.clear();
      for (const std::string& s : Split(v)) o->seeds.push_back(unsigned(std::strtoul(s.c_str(), nullptr, 10)));
    } else if (a == "--strategies") {
      o->strategies.clear();
      for (const std::string& s : Split(v)) {
        BotStrategy strategy;
        if (!StrategyFromName(s, &strategy)) return false;
        o->strategies.push_back(strategy);
      }
    } else if (a == "--only") {
      o->only = Split(v);
    } else if (a == "--frame") {
      o->frameMs = std::strtof(v.c_str(), nullptr);
    } else if (a == "--max-seconds") {
      o->maxSeconds = std::strtof(v.c_str(), nullptr);
    } else if (a == "--hand") {
      // All five numbers must parse; a shorter list is refused rather than mixed with the
      // defaults.
      if (std::sscanf(v.c_str(), "%f,%f,%f,%f,%f", &o->hand[0], &o->hand[1], &o->hand[2], &o->hand[3], &o->hand[4]) != 5)
        return false;
    } else if (a == "--cash-share") {
      o->cashShare = std::strtof(v.c_str(), nullptr);
    } else if (a == "--retries") {
      o->retries = std::atoi(v.c_str());
    } else if (a == "--language") {
      o->language = v;
    } else if (a == "--source") {
      // Made absolute before GameWorld is set up, since a relative path would no longer lead to
      // the same folder. realpath gives null for a path that does not exist, and otherwise a
      // buffer the caller has to free.
      char* full = realpath(v.c_str(), nullptr);  // the run works in a scratch folder
      if (!full) return false;
      o->source = full;
      std::free(full);
    } else if (a == "--jobs") {
      // At least one: with zero the loop in main would start no child and then take the front of
      // an empty list.
      o->jobs = std::max(1, std::atoi(v.c_str()));
    } else {
      return false;
    }
  }
  // Both lists must be non-empty because main later reads jobs.front() and strategies.front().
  return !o->seeds.empty() && !o->strategies.empty() && o->frameMs > 0.0f &&
         (o->language == "en" || o->language == "de");
}

// A case-sensitive substring test, so "Rescue" keeps Rescue1 and Rescue2. Campaign rows are tested
// by operation name before the mission number is added, so an operation is kept or dropped as a
// whole.
bool Wanted(const Options& o, const std::string& name) {
  if (o.only.empty()) return true;
  for (const std::string& w : o.only)
    if (name.find(w) != std::string::npos) return true;
  return false;
}

// Depends on seed, name, mission and try but not on the strategy, so the strategies compared in
// one column start from the same seed. The arithmetic wraps, which is well defined for unsigned.
// The first retry of an operation's second mission (mission 1, attempt 1) adds 977 + 7919 = 8896
// to the hash of seed and name.
unsigned GameSeed(unsigned seed, const std::string& name, uint32_t mission, int attempt) {
  unsigned h = seed * 2654435761u;
  for (char c : name) h = h * 31u + unsigned(char(c));
  return h + mission * 977u + unsigned(attempt) * 7919u;
}

// Seeds the game's generator and moves the engine's own sequence (never seeded in the game, so it
// runs on from the missions played before) on by a number of draws that the seed gives.
void SeedMission(unsigned seed) {
  SeedGame(seed);
  // The points are thrown away; only the advance of the sequence counts. The remainder keeps it to
  // at most 1008 draws: seed 2020 leaves 2 and makes two.
  for (unsigned i = seed % 1009u; i > 0; --i) engine.math.RandomPointInQuad(CVector2(0, 0), CVector2(1, 1));
}

// Gives the load calls a writable, null-terminated copy, which c_str() would not. The vector has
// to outlive the call that uses its data().
std::vector<char> PathBuffer(const std::string& s) {
  std::vector<char> b(s.begin(), s.end());
  b.push_back('\0');
  return b;
}

std::string TrimTitle(const char* t) {
  std::string s = t;
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

// Every row this run plays, in table order, with the strategy's cells for one seed.
class Runner {
 public:
  Runner(const Options& o, BotStrategy strategy, unsigned seed, const std::string& campaignPack,
         const std::string& englishPack)
      : o_(o), strategy_(strategy), seed_(seed), campaignPack_(campaignPack), englishPack_(englishPack) {}

  // Goes through the campaign, the veteran missions and the challenges in a fixed order. A mission
  // left out by --only adds no row, which is the same in every job; a veteran mission or challenge
  // that fails to load still adds one.
  std::vector<Row> Run() {
    std::vector<Row> rows;
    Campaign(rows);
    for (int i = 0; i < 8; ++i) {
      char file[16];
      std::snprintf(file, sizeof file, "Veteran00%d", i);
      if (!Wanted(o_, file)) continue;
      // The reset comes before the game type and index are set, so the choice made here is the one
      // in force when Single loads the mission.
      ResetGame();
      campaign.gameType = GameType::Veteran;
      veteranIndex = i;
      rows.push_back(Single(file, GameType::Veteran));
    }
    const char* challenges[6] = {"Rescue1", "Rescue2", "Survival1", "Survival2", "Cash1", "Cash2"};
    const uint32_t types[6] = {GameType::Rescue, GameType::Rescue, GameType::Survival,
                               GameType::Survival, GameType::Cash, GameType::Cash};
    for (int i = 0; i < 6; ++i) {
      if (!Wanted(o_, challenges[i])) continue;
      ResetGame();
      campaign.gameType = types[i];
      challengeIndex = i;
      rows.push_back(Single(challenges[i], types[i]));
    }
    return rows;
  }

 private:
  BotSettings Settings(unsigned seed) const {
    BotSettings b;
    b.frameMs = o_.frameMs;
    b.maxSeconds = o_.maxSeconds;
    b.seed = seed;
    b.cashShare = o_.cashShare;
    for (int i = 0; i < 5; ++i) b.hand[i] = o_.hand[i];
    return b;
  }

  // One try without retries, so wonAtTry is 0 or 1. The name doubles as the file name in the pack:
  // "Cash1" loads "Cash1.op". The English pack is used here whatever language was chosen for the
  // campaign.
  Row Single(const std::string& name, uint32_t gameType) {
    Row row;
    row.name = name;
    row.gameType = gameType;
    std::vector<char> pack = PathBuffer(englishPack_);
    const std::string file = name + ".op";
    std::vector<char> opFile = PathBuffer(file);
    Cell cell;
    if (campaign.mission.LoadOperation(0, opFile.data(), pack.data())) {
      row.title = TrimTitle(campaign.mission.title);
      // Seeded between load and play, so that the fight does not depend on any random draws made
      // before it.
      SeedMission(GameSeed(seed_, name, 0, 0));
      cell.first = PlayLoadedMission(strategy_, Settings(seed_));
      cell.played = true;
      cell.wonAtTry = cell.first.won ? 1 : 0;
    }
    row.cells.push_back(cell);
    return row;
  }

  // The operations in campaign order; each mission after the last one won, retried after a loss.
  void Campaign(std::vector<Row>& rows) {
    std::vector<char> pack = PathBuffer(campaignPack_);
    campaign.gameType = GameType::Campaign;
    if (!campaign.LoadCampaign(pack.data())) {
      std::fprintf(stderr, "cannot read the campaign pack %s\n", campaignPack_.c_str());
      return;
    }
    // A copy, so the walk does not depend on what the resets and loads below do to the live list.
    // The index i serves for both, which is why story entries are skipped but still counted.
    const std::vector<CCampaignEntry> entries = campaign.entries;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].isStory) continue;
      std::string op = entries[i].file;
      // "Op01.op" becomes "Op01" for the filter, the row name and the seed; the load below still
      // uses the full file name.
      if (op.size() > 3 && op.compare(op.size() - 3, 3, ".op") == 0) op.resize(op.size() - 3);
      if (!Wanted(o_, op)) continue;
      ResetGame();
      campaign.gameType = GameType::Campaign;
      campaign.currentEntry = uint32_t(i);
      std::vector<char> file = PathBuffer(entries[i].file);
      if (!campaign.mission.LoadOperation(0, file.data(), pack.data())) {
        std::fprintf(stderr, "cannot load %s\n", entries[i].file);
        continue;
      }
      const uint32_t missions = campaign.mission.numMissions;
      // Once this is false the remaining missions are not played but still get a row with an empty
      // cell. Without those rows a run that loses early would be shorter, and its later rows would
      // line up with other missions.
      bool going = true;
      for (uint32_t k = 0; k < missions; ++k) {
        Row row;
        row.name = op + " " + std::to_string(k + 1);
        row.gameType = GameType::Campaign;
        Cell cell;
        if (going) {
          row.title = TrimTitle(campaign.mission.title);
          for (int attempt = 0; attempt <= o_.retries; ++attempt) {
            if (attempt > 0) {
              // Retry: the mission again from the checkpoint taken at its start.
              ResetMission();
              // A failed reload ends the tries with wonAtTry still 0, which also ends the
              // operation.
              if (!campaign.mission.LoadOperation(k, campaign.mission.opName, pack.data())) break;
              campaign.RestoreCheckpoint();
            }
            SeedMission(GameSeed(seed_, op, k, attempt));
            // The player's own seed moves on with the try as well: with seed 2 the tries use 2, 3
            // and 4, so a retry does not repeat the same hand.
            const BotResult r = PlayLoadedMission(strategy_, Settings(seed_ + unsigned(attempt)));
            // The figures in the table are those of the first try even when a later one wins;
            // later tries only set wonAtTry.
            if (attempt == 0) cell.first = r;
            cell.played = true;
            if (r.won) {
              cell.wonAtTry = attempt + 1;
              break;
            }
          }
          going = cell.wonAtTry > 0 && k + 1 < missions;
          if (going) {
            ResetMission();
            // Written to the live campaign, not to the local copy of the entries.
            campaign.entries[i].subMission = k + 1;
            going = campaign.mission.LoadOperation(k + 1, campaign.mission.opName, pack.data());
          }
        }
        row.cells.push_back(cell);
        rows.push_back(row);
      }
    }
  }

  // A reference: the Options must outlive the Runner.
  const Options& o_;
  BotStrategy strategy_;
  unsigned seed_;
  std::string campaignPack_, englishPack_;
};

// The rows of one strategy and seed, played in a child process that writes them to a pipe.
void WriteRows(int fd, const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    const Cell& c = r.cells[0];
    const BotResult& b = c.first;
    // Sixteen fields in the order ReadRows expects; a change here needs the same change there.
    // Name and title are written as they are, so they must hold no tab or line break. dprintf
    // writes straight to the descriptor, leaving nothing in a buffer when the child ends with
    // _exit.
    dprintf(fd, "%s\t%s\t%u\t%d\t%d\t%d\t%d\t%.3f\t%d\t%d\t%.3f\t%d\t%d\t%.3f\t%.3f\t%d\n", r.name.c_str(),
            r.title.c_str(), r.gameType, c.played, c.wonAtTry, b.won, b.timedOut, b.progress, b.hqsLeft, b.hqsTotal,
            b.hqHealth, b.cashLeft, b.kills, b.score, b.seconds, b.spent);
  }
}

// Reads until the end of the pipe, which comes only when every copy of its write end is closed.
std::vector<Row> ReadRows(FILE* in) {
  std::vector<Row> rows;
  char line[1024];
  while (std::fgets(line, sizeof line, in)) {
    std::vector<std::string> f;
    std::string s = line;
    if (!s.empty() && s.back() == '\n') s.pop_back();
    size_t start = 0;
    for (;;) {
      const size_t tab = s.find('\t', start);
      // Unlike Split this keeps empty parts: an unplayed row has an empty title, which must still
      // count as a field to reach 16.
      f.push_back(s.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (f.size() != 16) continue;
    Row r;
    r.name = f[0];
    r.title = f[1];
    r.gameType = uint32_t(std::atoi(f[2].c_str()));
    Cell c;
    c.played = std::atoi(f[3].c_str()) != 0;
    c.wonAtTry = std::atoi(f[4].c_str());
    BotResult& b = c.first;
    b.won = std::atoi(f[5].c_str()) != 0;
    b.timedOut = std::atoi(f[6].c_str()) != 0;
    b.progress = std::strtof(f[7].c_str(), nullptr);
    b.hqsLeft = std::atoi(f[8].c_str());
    b.hqsTotal = std::atoi(f[9].c_str());
    b.hqHealth = std::strtof(f[10].c_str(), nullptr);
    b.cashLeft = std::atoi(f[11].c_str());
    b.kills = std::atoi(f[12].c_str());
    b.score = std::strtof(f[13].c_str(), nullptr);
    b.seconds = std::strtof(f[14].c_str(), nullptr);
    b.spent = std::atoi(f[15].c_str());
    r.cells.push_back(c);
    rows.push_back(r);
  }
  return rows;
}

// A first try lost at 64 percent with one of two HQs left at health 40 and 120 cash, then won on
// the third try, starts "L3  64% 1/2 h40". A mission won at once has a blank in place of the
// digit, so the columns stay aligned.
std::string CellText(const Row& row, const Cell& c) {
  if (!c.played) return "-";
  const BotResult& b = c.first;
  char text[96];
  const char* verdict = b.won ? "W" : (b.timedOut ? "T" : "L");
  std::snprintf(text, sizeof text, "%s%s %3.0f%% %d/%d h%-3.0f $%-4d", verdict,
                (!b.won && c.wonAtTry > 1) ? std::to_string(c.wonAtTry).c_str() : " ", b.progress, b.hqsLeft,
                b.hqsTotal, b.hqHealth, b.cashLeft);
  std::string s = text;
  if (g_detail) {
    char more[64];
    std::snprintf(more, sizeof more, " k%d %.0fs -$%d", b.kills, b.seconds, b.spent);
    s += more;
  }
  // Relies on the three challenge types having consecutive values with Rescue first and Cash last.
  if (row.gameType >= GameType::Rescue && row.gameType <= GameType::Cash) {
    char score[24];
    std::snprintf(score, sizeof score, " s%.0f", b.score);
    s += score;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) {
    Usage();
    return 2;
  }
  GameWorld world("balance-bot");
  std::string packDir = BinaryDir() + "/data/MyCampagnes";
  if (!o.source.empty()) {
    CContent content;
    std::string error;
    if (!content.Read(o.source, &error) || !content.WritePacks("data/MyCampagnes", false, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    packDir = world.dir.Path("data/MyCampagnes");
  }
  // The packs are read from the scratch folder: loading a campaign writes its savegame beside it.
  const std::string local = world.dir.Path("data/MyCampagnes");
  // Both packs must exist whichever language is chosen; the English one is needed in any case for
  // the veteran missions and challenges.
  for (const char* name : {kCampaignPackEnglish, kCampaignPackGerman}) {
    const std::string from = packDir + "/" + name;
    if (!FileExists(from)) {
      std::fprintf(stderr, "no campaign packs in %s (build the data first)\n", packDir.c_str());
      return 1;
    }
    // Packs compiled from --source already lie in the scratch folder, so source and target are the
    // same and nothing is copied.
    if (from != local + "/" + name) {
      // The results are ignored because on the second pass the folders already exist.
      mkdir(world.dir.Path("data").c_str(), 0755);
      mkdir(local.c_str(), 0755);
      WriteFileBytes(local + "/" + name, ReadFileBytes(from));
    }
  }
  const std::string english = local + "/" + kCampaignPackEnglish;
  const std::string campaignPack = o.language == "en" ? english : local + "/" + kCampaignPackGerman;

  // One child per strategy and seed, at most jobs at a time.
  struct Job {
    BotStrategy strategy = BotStrategy::Idle;
    unsigned seed = 0;
    pid_t pid = -1;
    FILE* out = nullptr;
    std::vector<Row> rows;
  };
  std::vector<Job> jobs;
  // Seeds vary fastest, so picking one strategy's jobs in list order later gives its cells in the
  // order of the seeds.
  for (BotStrategy s : o.strategies)
    for (unsigned seed : o.seeds) {
      Job job;
      job.strategy = s;
      job.seed = seed;
      jobs.push_back(job);
    }
  size_t next = 0, running = 0, done = 0;
  std::vector<size_t> active;
  while (done < jobs.size()) {
    while (running < size_t(o.jobs) && next < jobs.size()) {
      int fds[2];
      if (pipe(fds) != 0) return 1;
      // Text still in the buffer would be copied into the child by fork and could be printed
      // twice.
      std::fflush(stdout);
      const pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        Runner runner(o, jobs[next].strategy, jobs[next].seed, campaignPack, english);
        WriteRows(fds[1], runner.Run());
        close(fds[1]);
        // Leaves without running destructors or exit handlers, so the child does not carry out the
        // cleanup of objects such as world that the parent still uses.
        _exit(0);
      }
      // The parent's copy of the write end must go, or ReadRows would never see the end of the
      // pipe. Closing it before the next fork also keeps later children from inheriting it.
      close(fds[1]);
      jobs[next].pid = pid;
      jobs[next].out = fdopen(fds[0], "r");
      active.push_back(next);
      ++next, ++running;
    }
    // Read the oldest running job to its end (its pipe closes when it finishes).
    const size_t j = active.front();
    active.erase(active.begin());
    // Read before waitpid: a child with more output than the pipe holds blocks until someone
    // reads, so waiting first could hang both. Other children that finish meanwhile just wait
    // their turn.
    jobs[j].rows = ReadRows(jobs[j].out);
    std::fclose(jobs[j].out);
    int status = 0;
    waitpid(jobs[j].pid, &status, 0);
    // Only reported; the table is still printed. A child writes its rows after the whole run, so
    // one that dies while playing delivers none.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      std::fprintf(stderr, "the run of %s, seed %u ended abnormally\n", StrategyName(jobs[j].strategy), jobs[j].seed);
    --running, ++done;
  }

  std::printf("Balance table: %s pack, frames of %.0f ms, seeds", o.language.c_str(), o.frameMs);
  for (unsigned s : o.seeds) std::printf(" %u", s);
  std::printf(". Per seed: W won / L lost / T time-out (a digit: the try that won a retried campaign\n"
              "mission), wave progress, HQs left/at start, lowest intact HQ health, cash left, challenge score.\n\n");
  const std::vector<Row>& layout = jobs.front().rows;
  for (size_t r = 0; r < layout.size(); ++r) {
    for (BotStrategy s : o.strategies) {
      std::printf("%-12s %-7s", layout[r].name.c_str(), StrategyName(s));
      for (const Job& job : jobs) {
        if (job.strategy != s) continue;
        // A job that ended abnormally may have fewer rows than the layout.
        if (r < job.rows.size()) std::printf(" | %-26s", CellText(job.rows[r], job.rows[r].cells[0]).c_str());
      }
      // The title appears once per mission, on the line of the first strategy.
      std::printf("  %s\n", s == o.strategies.front() ? layout[r].title.c_str() : "");
    }
  }
  return 0;
}
