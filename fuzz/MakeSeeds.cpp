// Makes the seed inputs of every fuzz target with the project's own writers:
//   fuzz_seeds <text seed folder> <output folder>
// Text seeds (index and operation files) are copied from the source tree; the binary ones (packs,
// font widths, maps, settings, records) are written here by the code that writes them for the game.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "ByteOrder.h"
#include "DataGen.h"
#include "GenWriters.h"
#include "MapDocument.h"
#include "MapFile.h"
#include "PackWriter.h"
#include "core/GameConfig.h"
#include "core/GameRecords.h"

namespace fs = std::filesystem;

namespace {

// Writes one folder of seed files per fuzz target. main empties the output folder, copies the text
// seeds, then runs the makers in turn. Every seed passes through Write, which builds its path from
// g_out, the target and the name, and ends the program on a failure, so the makers return no
// errors. Intermediate files live in a work folder inside the output, which is removed last. Maps
// must run before Packs, because its second map becomes a pack entry.
std::string g_out;

// Creates the target's folder on demand and replaces a file of the same name, so a generated seed
// wins over a copied one.
void Write(const std::string& target, const std::string& name, const std::string& bytes) {
  fs::create_directories(g_out + "/" + target);
  std::ofstream out(g_out + "/" + target + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "fuzz_seeds: cannot write %s/%s\n", target.c_str(), name.c_str());
    std::exit(1);
  }
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Keeps only the font-width table of the font module's files.
class FontWidthSink : public GenSink {
 public:
  // The font module hands over more than the width table; the empty overrides drop the rest.
  void AddImage(GenPack, const std::string&, const GenImage&, bool) override {}
  void AddSound(GenPack, const std::string&, const GenSound&) override {}
  void AddBytes(GenPack, const std::string& name, const std::string& bytes) override {
    // The length test keeps size() - 4 from wrapping below zero on short names. If several names
    // match, the last one wins.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".fwf") == 0) widths = bytes;
  }
  void AddPreview(const std::string&, const GenImage&) override {}
  std::string widths;
};

CMapObject Object(uint32_t type, float x, float y, float health, uint8_t destroyed = 0) {
  // Value initialisation zeroes every field that is not set below, so the map bytes are the same
  // on each run.
  CMapObject o{};
  o.type = type;
  o.pos = CVector2(x, y);
  o.health = health;
  o.destroyed = destroyed;
  o.texBottomRight = CVector2(0.125f, 0.125f);
  return o;
}

// An empty new map and one with objects of every class, linked regions and a painted corner.
std::vector<std::string> Maps() {
  std::vector<std::string> maps;
  NewMapDocument();
  // MapFileBytes serialises the global document, so the empty map has to be taken before the
  // globals below are filled.
  std::vector<unsigned char> bytes = MapFileBytes();
  maps.emplace_back(bytes.begin(), bytes.end());

  g_objects128 = {Object(0, 300, 300, 100), Object(0, 900, 1200, 100), Object(3, 600, 600, 100)};
  g_objects64 = {Object(2, 200, 900, 50)};
  // The second object is the only one marked destroyed, so both states occur in the file.
  g_objects32 = {Object(1, 1000, 1000, 10), Object(4, 1100, 1000, 10, 1)};
  for (int r = 0; r < 3; ++r) {
    // Three squares with sides of 192 in a row: x runs 64 to 256, 576 to 768 and 1088 to 1280, y
    // always 128 to 320.
    g_regions[r].topLeft = CVector2(64.0f + 512.0f * r, 128.0f);
    g_regions[r].bottomRight = CVector2(256.0f + 512.0f * r, 320.0f);
    for (int32_t& link : g_regions[r].links) link = kNoLink;
    // The first links form a ring, 0 to 1 to 2 and back to 0; all other links stay kNoLink.
    g_regions[r].links[0] = (r + 1) % 3;
  }
  for (int i = 0; i < 40; ++i) g_tiles[i].type = uint32_t(i % 3 == 0 ? 112 : 128);
  bytes = MapFileBytes();
  maps.emplace_back(bytes.begin(), bytes.end());
  return maps;
}

void Packs(const std::string& work, const std::string& textSeeds, const std::string& map) {
  const std::string index = ReadAll(textSeeds + "/campaign_index/campaign.cfg");
  const std::string op = ReadAll(textSeeds + "/operation/two_missions.op");
  std::vector<PackInput> inputs;
  // The last entry has no bytes, which covers a listed file of length zero.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"CampagneInfo.cfg", index}, {"op1.op", op}, {"map1.map", map}, {"empty", ""}};
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string source = work + "/pack-source-" + std::to_string(i);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // WritePack reads it.
    std::ofstream(source, std::ios::binary) << files[i].second;
    inputs.push_back({files[i].first, source});
  }
  std::string error;
  const std::string packed = work + "/seed.dp3";
  const std::vector<PackInput> one = {inputs[0]};
  // The fuzz set-up gives the engine's crypter the same phrase; a null phrase makes the variant
  // without one.
  const struct {
    const char* name;
    const std::vector<PackInput>* files;
    const char* phrase;
  } packs[] = {{"campaign.dp3", &inputs, BK3_PACK_PHRASE}, {"plain.dp3", &inputs, nullptr},
               {"one_file.dp3", &one, BK3_PACK_PHRASE}};
  for (const auto& p : packs) {
    if (!WritePack(packed, *p.files, p.phrase, &error)) {
      std::fprintf(stderr, "fuzz_seeds: %s\n", error.c_str());
      std::exit(1);
    }
    // Each pass overwrites the same scratch pack, so it is read back before the next one.
    Write("pack", p.name, ReadAll(packed));
  }
}

// The generator's BMP, and the same image with the 124-byte info header image tools write today.
void Bitmaps() {
  GenImage image(8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = image.At(x, y);
      // Both gradients stay within a byte: at most 7 * 30 = 210 and 3 * 60 = 180.
      p[0] = uint8_t(x * 30);
      p[1] = uint8_t(y * 60);
      p[2] = 200;
      p[3] = 255;
    }
  const std::string classic = EncodeBMP(image);
  Write("bmp_header", "classic.bmp", classic);
  // The classic file is a 14-byte file header, a 40-byte info header, then pixels from offset 54.
  std::string v5 = classic.substr(0, 14);
  std::string info = classic.substr(14, 40);
  info[0] = char(124);  // info header size
  // 40 + 84 = 124 bytes, matching the size just stored.
  info += std::string(84, '\0');
  info[56 + 0] = 'B';  // colour space "BGRs"
  v5 += info + classic.substr(54);
  // The copied file header still describes the classic file, so its size and pixel offset (now
  // 138) are both replaced.
  const uint32_t fileSize = uint32_t(v5.size()), offset = 14 + 124;
  PutU32LE(reinterpret_cast<unsigned char*>(&v5[2]), fileSize);
  PutU32LE(reinterpret_cast<unsigned char*>(&v5[10]), offset);
  Write("bmp_header", "v5.bmp", v5);
}

// A short tone as the generator encodes it (16-bit WAV, MP3), and as a 24-bit WAV.
void Sounds() {
  GenSound tone;
  // A sawtooth that repeats every 100 samples, from -20000 to 19600, inside the 16-bit range.
  for (int i = 0; i < 2205; ++i) tone.samples.push_back(int16_t((i % 100 - 50) * 400));
  const std::string wav = EncodeWAV(tone);
  Write("sound", "tone16.wav", wav);
  const std::string mp3 = EncodeMP3(tone);
  // An empty result means no MP3 was made; that seed is then left out without failing the run.
  if (!mp3.empty()) Write("sound", "tone.mp3", mp3);
  std::string wide = wav.substr(0, 44);
  // Samples are little-endian, so a zero byte in front becomes the new low byte: 0x1234, stored as
  // 34 12, turns into 00 34 12, which is 0x123400.
  for (size_t i = 44; i + 1 < wav.size(); i += 2) wide += std::string(1, '\0') + wav.substr(i, 2);
  // Stores the low n bytes of v in little-endian order over the copied 16-bit header.
  auto put = [&wide](size_t at, uint32_t v, int n) {
    for (int k = 0; k < n; ++k) wide[at + k] = char(v >> (8 * k));
  };
  // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
  put(4, uint32_t(wide.size() - 8), 4);   // RIFF size
  put(28, 44100 * 3, 4);                 // bytes per second
  put(32, 3, 2);                         // block align
  put(34, 24, 2);                        // bits per sample
  put(40, uint32_t(wide.size() - 44), 4);  // data size
  Write("sound", "tone24.wav", wide);
}

// The settings and record files as the game writes them, from a scratch folder.
void SettingsAndRecords(const std::string& work) {
  const fs::path previous = fs::current_path();
  // The record savers use paths beginning with data/ in the current folder, so the scratch folder
  // becomes current first.
  fs::current_path(work);
  fs::create_directories("data");

  SetDefaultConfig();
  // SetDefaultConfig leaves the language alone, so it is set here.
  gameConfig.english = 1;
  unsigned char config[20];
  ConfigToBytes(gameConfig, config);
  const std::string bytes(reinterpret_cast<const char*>(config), sizeof config);
  Write("settings", "defaults.cfg", bytes);
  // 13 bytes end just after useCg, so a loader has to fill the other switches from its defaults.
  Write("settings", "short.cfg", bytes.substr(0, 13));

  for (int i = 0; i < 8; ++i) veteranDone[i] = uint8_t(i % 2);
  // The -1 puts a negative score, four FF bytes, into the file.
  const int32_t bests[6] = {12, 0, 3400, 125000, 9000, -1};
  for (int i = 0; i < 6; ++i) challengeHighscores[i] = bests[i];
  if (!SaveVeteranDone() || !SaveChallengeHighscores()) {
    std::fprintf(stderr, "fuzz_seeds: cannot write the record files\n");
    std::exit(1);
  }
  Write("records", "veteran.bk3", ReadAll("data/VeteranDone.bk3"));
  Write("records", "challenge.bk3", ReadAll("data/ChallengeHS.bk3"));
  fs::current_path(previous);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds <text seed folder> <output folder>\n");
    return 2;
  }
  const std::string textSeeds = argv[1];
  g_out = argv[2];
  // Deletes everything already in the output folder, so the argument must not name a folder with
  // other content.
  fs::remove_all(g_out);
  const std::string work = g_out + "/.work";
  fs::create_directories(work);

  // Expects exactly two levels, target folders holding files; a plain file at the top level makes
  // the inner iterator throw.
  for (const fs::directory_entry& target : fs::directory_iterator(textSeeds))
    for (const fs::directory_entry& file : fs::directory_iterator(target.path()))
      Write(target.path().filename().string(), file.path().filename().string(), ReadAll(file.path().string()));

  const std::vector<std::string> maps = Maps();
  for (size_t i = 0; i < maps.size(); ++i) {
    Write("map_game", "map" + std::to_string(i) + ".map", maps[i]);
    Write("map_editor", "map" + std::to_string(i) + ".map", maps[i]);
  }
  Packs(work, textSeeds, maps[1]);

  FontWidthSink font;
  MakeFontAndText(font);
  if (font.widths.empty()) {
    std::fprintf(stderr, "fuzz_seeds: the font module made no width table\n");
    return 1;
  }
  Write("fontwidth", "std.fwf", font.widths);
  // Cuts the table off at 100 bytes to cover a file that ends early.
  Write("fontwidth", "short.fwf", font.widths.substr(0, 100));

  Bitmaps();
  Sounds();
  SettingsAndRecords(work);
  fs::remove_all(work);
  return 0;
}
