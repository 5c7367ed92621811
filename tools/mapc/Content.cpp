// The whole game content read from its sources (content/): maps, the campaign index, operations,
// stories, the veteran missions and challenges; checked and packed into the two campaign packs.
#include "Content.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "BuildConfig.h"
#include "ContentCheck.h"
#include "GenWriters.h"
#include "PackWriter.h"
#include "StoryArt.h"

namespace {

// The files of a folder with an ending, sorted by name.
std::vector<std::string> SourcesIn(const std::string& dir, const std::string& ending) {
  std::vector<std::string> paths;
  std::error_code ec;
  // With the error code a folder that cannot be opened yields an empty list instead of an
  // exception, and ReadAll then succeeds with no sources.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string path = entry.path().string();
    // The size test comes first because the subtraction in compare would wrap around for a path
    // shorter than the ending.
    if (entry.is_regular_file() && path.size() > ending.size() &&
        path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
      paths.push_back(path);
  }
  // The iterator promises no order. Sorting makes the order of the sources, and so of the files in
  // the packs, the same on every machine.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Works for any type with Parse(text, path, error). Stops at the first source that fails; those
// read before it stay in the list.
template <typename Source>
bool ReadAll(const std::vector<std::string>& paths, std::vector<Source>* sources, std::string* error) {
  for (const std::string& path : paths) {
    std::string text;
    if (!ReadTextFile(path, &text)) {
      *error = path + ": cannot be read";
      return false;
    }
    Source source;
    if (!source.Parse(text, path, error)) return false;
    sources->push_back(source);
  }
  return true;
}

// The result points into the vector and is valid only until that vector changes. Null when no
// source has the name, the first one when several do.
template <typename Source>
const Source* Named(const std::vector<Source>& sources, const std::string& name) {
  for (const Source& s : sources)
    if (s.name == name) return &s;
  return nullptr;
}

std::string AsString(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

bool CContent::Read(const std::string& dir, std::string* error) {
  // Emptied first because ReadAll appends; a second Read would otherwise list every source twice.
  maps.clear();
  operations.clear();
  extras.clear();
  stories.clear();
  if (!ReadAll(SourcesIn(dir + "/maps", ".bkmap"), &maps, error) ||
      !ReadAll(SourcesIn(dir + "/campaign", ".bkop"), &operations, error) ||
      !ReadAll(SourcesIn(dir + "/campaign", ".bksty"), &stories, error) ||
      !ReadAll(SourcesIn(dir + "/extra", ".bkop"), &extras, error))
    return false;
  const std::string indexPath = dir + "/campaign/CampagneInfo.bkidx";
  std::string text;
  if (!ReadTextFile(indexPath, &text)) {
    *error = indexPath + ": cannot be read";
    return false;
  }
  return index.Parse(text, indexPath, error);
}

// Null for an unknown name. The pointer is lost with the next Read, which clears the maps.
const CMapSource* CContent::Map(const std::string& name) const { return Named(maps, name); }

// Collects problems instead of stopping at the first, so one run can show them all. An empty list
// after the call means nothing was found, provided the caller passed an empty one.
void CContent::Check(std::vector<std::string>* problems) const {
  for (const CMapSource& map : maps) CheckMapSource(map, problems);
  for (const std::vector<COpSource>* ops : {&operations, &extras}) {
    for (const COpSource& op : *ops) {
      const CMapSource* map = Map(op.mapName);
      if (!map)
        problems->push_back("operation " + op.name + ": no map " + op.mapName);
      else
        CheckOpSource(op, *map, problems);
    }
  }
  for (const COpSource& op : extras)
    if (op.languages != std::vector<std::string>{"en"})
      problems->push_back("operation " + op.name + ": the extra missions are read from the English pack only");
  for (const COpSource& op : operations)
    if (op.languages.size() != 2) problems->push_back("operation " + op.name + ": the campaign needs both languages");
  // The index names each campaign operation and story exactly once.
  for (const CIndexEntry& e : index.entries) {
    // An entry is looked up only among sources of its own kind, so a story does not satisfy an
    // entry for an operation of the same name.
    const bool found = e.isStory ? Named(stories, e.name) != nullptr : Named(operations, e.name) != nullptr;
    if (!found) problems->push_back("index: no " + std::string(e.isStory ? "story " : "operation ") + e.name);
  }
  // The opposite direction to the loop above: it counts the entries for a source, so both a
  // forgotten one (0) and a repeated one (2) are reported.
  auto listed = [this](const std::string& name, bool story) {
    return std::count_if(index.entries.begin(), index.entries.end(),
                         [&](const CIndexEntry& e) { return e.isStory == story && e.name == name; });
  };
  for (const COpSource& op : operations)
    if (listed(op.name, false) != 1) problems->push_back("index: operation " + op.name + " must be listed once");
  for (const CStorySource& s : stories)
    if (listed(s.name, true) != 1) problems->push_back("index: story " + s.name + " must be listed once");
  const std::vector<std::string> pictures = StoryPictureNames();
  for (const CStorySource& s : stories)
    for (const CStorySource::CElement& e : s.elements)
      if (e.kind == 0 && std::find(pictures.begin(), pictures.end(), e.image.file) == pictures.end())
        problems->push_back("story " + s.name + ": no picture " + e.image.file);
}

// Builds the list in memory in a fixed order: index, operations, the maps they use, stories, then
// pictures. On failure the list may be partly filled and is not to be used.
bool CContent::PackFiles(const std::string& language, bool images, std::vector<CPackFile>* files,
                         std::string* error) const {
  files->clear();
  std::string bytes;
  if (!index.Render(language, &bytes, error)) return false;
  files->push_back({"CampagneInfo.cfg", bytes});
  // Gathers each map once, however many operations play on it. A map no operation of this language
  // uses is left out of the pack.
  std::vector<std::string> mapsUsed;
  std::vector<const COpSource*> ops;
  for (const COpSource& op : operations) ops.push_back(&op);
  if (language == "en")
    for (const COpSource& op : extras) ops.push_back(&op);
  for (const COpSource* op : ops) {
    const CMapSource* map = Map(op->mapName);
    // Check reports this too, but PackFiles can be called without it and must not follow a null
    // pointer.
    if (!map) {
      *error = "operation " + op->name + ": no map " + op->mapName;
      return false;
    }
    if (!op->Render(*map, language, &bytes, error)) return false;
    files->push_back({op->name + ".op", bytes});
    if (std::find(mapsUsed.begin(), mapsUsed.end(), map->name) == mapsUsed.end()) mapsUsed.push_back(map->name);
  }
  // Map cannot return null here, as the names come from maps found in the loop above.
  for (const std::string& name : mapsUsed) files->push_back({name + ".map", AsString(Map(name)->Compile())});
  std::vector<std::string> pictures;
  for (const CStorySource& s : stories) {
    if (!s.Render(language, &bytes, error)) return false;
    files->push_back({s.name + ".sty", bytes});
    for (const CStorySource::CElement& e : s.elements)
      if (e.kind == 0 && std::find(pictures.begin(), pictures.end(), e.image.file) == pictures.end())
        pictures.push_back(e.image.file);
  }
  // The stories are already packed at this point, still naming their pictures; only the drawing
  // and encoding are skipped.
  if (!images) return true;
  for (const std::string& name : pictures) {
    GenImage image;
    std::string encoded, why;
    // When the drawing fails the encoder is not called and why stays empty, which is how the
    // message below tells the two failures apart.
    if (!MakeStoryPicture(name, &image) || !EncodeImageByName(name, image, false, &encoded, &why)) {
      *error = "story picture " + name + ": " + (why.empty() ? "not drawn" : why);
      return false;
    }
    files->push_back({name, encoded});
  }
  return true;
}

bool CContent::WritePacks(const std::string& outDir, bool images, std::string* error) const {
  std::vector<std::string> problems;
  // Runs before the folder is created, so content with problems leaves the disk as it was.
  Check(&problems);
  if (!problems.empty()) {
    *error = "";
    // One problem to a line, each ending in a line break, the last included.
    for (const std::string& p : problems) *error += p + "\n";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  // The error code is tested rather than the return value, which is also false when the folder
  // already exists.
  if (ec) {
    *error = "cannot create " + outDir;
    return false;
  }
  // English is finished before German begins, so a failure in German leaves a new English pack
  // beside whatever German pack was there.
  for (const char* language : {"en", "de"}) {
    std::vector<CPackFile> files;
    if (!PackFiles(language, images, &files, error)) return false;
    const std::string pack =
        outDir + "/" + (std::string(language) == "en" ? kCampaignPackEnglish : kCampaignPackGerman);
    if (!WritePackBytes(pack, std::move(files), BK3_PACK_PHRASE, error)) return false;
  }
  return true;
}
