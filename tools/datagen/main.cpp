// bk3datagen: draws, synthesises and packs the game's data into data/ and an optional preview sheet.
//   bk3datagen --content DIR [--out DIR] [--preview FILE.png]
// The content folder (content/) holds the maps the mission previews show.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "DataGen.h"
#include "GenCairo.h"
#include "GenWriters.h"
#include "PackWriter.h"
#include "atomicfile.h"

namespace {

// The order is tied to GenPack: WriteData takes the files whose int(f.pack) equals an index here,
// so a name moved on its own would receive the files of another pack. GenPack::Loose has no entry.
const char* const kPackFiles[] = {"Graphics.dp3", "SoundFX.dp3", "Music.dp3", "Shader.dp3"};

struct GenFile {
  GenPack pack;
  std::string name;
  std::string bytes;
};

struct GenPicture {
  std::string title;
  GenImage image;
  // Also selects the size limit in SheetScale: 1024 pixels for a preview, 384 for a packed image.
  bool preview;  // an extra review picture, not a packed file
};

// Keeps every encoded file and every picture; errors are collected and end the run.
class FileSink : public GenSink {
 public:
  // In the order the generators made them, which is also the order the entries are handed to the
  // pack writer.
  std::vector<GenFile> files;
  std::vector<GenPicture> pictures;
  std::vector<std::string> errors;
  // Has to be set before the generators run, since a picture that arrives while it is false is
  // dropped and cannot be shown later.
  bool keepPictures = false;

  // An image that cannot be encoded leaves an error and neither file nor picture. The run goes on,
  // so the remaining generators can still report their own errors.
  void AddImage(GenPack pack, const std::string& name, const GenImage& image, bool alpha) override {
    std::string bytes, error;
    if (!EncodeImageByName(name, image, alpha, &bytes, &error)) {
      errors.push_back(error);
      return;
    }
    Store(pack, name, std::move(bytes));
    if (keepPictures) pictures.push_back({name, image, false});
  }

  void AddSound(GenPack pack, const std::string& name, const GenSound& sound) override {
    std::string bytes, error;
    if (!EncodeSoundByName(name, sound, &bytes, &error)) {
      errors.push_back(error);
      return;
    }
    Store(pack, name, std::move(bytes));
  }

  void AddBytes(GenPack pack, const std::string& name, const std::string& bytes) override {
    Store(pack, name, bytes);
  }

  void AddPreview(const std::string& title, const GenImage& image) override {
    if (keepPictures) pictures.push_back({title, image, true});
  }

  void Fail(const std::string& message) override { errors.push_back(message); }

 private:
  void Store(GenPack pack, const std::string& name, std::string bytes) {
    // The limit counts bytes, not letters, so a character that takes two bytes in UTF-8 uses two
    // of the 31. Loose files become ordinary files on disk and are exempt.
    if (pack != GenPack::Loose && (name.empty() || name.size() > 31)) {
      errors.push_back(name + ": a packed name holds 1 to 31 characters");
      return;
    }
    for (const GenFile& f : files) {
      // Only the pair of pack and name must be unique; the same name may stand in two different
      // packs.
      if (f.pack == pack && f.name == name) {
        errors.push_back(name + ": made twice");
        return;
      }
    }
    files.push_back({pack, name, std::move(bytes)});
  }
};

// Creates each level in turn: for "a/b" first "a", then "a/b". A leading slash leaves part empty
// and is skipped, and a level that already exists counts as success, so a trailing slash does no
// harm.
bool MakeDirs(const std::string& path) {
  std::string part;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // Appended after the test above, so mkdir sees the path up to the slash and the slash itself
    // only joins the next level.
    if (i < path.size()) part.push_back(path[i]);
  }
  return true;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  return WriteFileAtomic(path.c_str(), bytes.data(), bytes.size());
}

std::string BaseName(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Writes the four packs and the loose files beside them.
bool WriteData(const FileSink& sink, const std::string& dir) {
  bool ok = true;
  // The first pack that fails ends the loop and also keeps the loose files from being written;
  // packs finished before it stay on disk.
  for (int p = 0; p < 4 && ok; ++p) {
    std::vector<PackEntry> entries;
    for (const GenFile& f : sink.files)
      if (int(f.pack) == p) entries.push_back({f.name, f.bytes});
    // Taken now because entries is moved into the writer below and can no longer be counted
    // afterwards.
    const size_t count = entries.size();
    std::string error;
    if (!WritePackBytes(dir + "/" + kPackFiles[p], std::move(entries), BK3_PACK_PHRASE, &error)) {
      std::fprintf(stderr, "bk3datagen: %s: %s\n", kPackFiles[p], error.c_str());
      ok = false;
    }
    if (ok) std::printf("bk3datagen: %s: %zu files\n", kPackFiles[p], count);
  }
  for (const GenFile& f : sink.files) {
    if (!ok || f.pack != GenPack::Loose) continue;
    const std::string path = dir + "/" + BaseName(f.name);
    ok = WriteBytes(path, f.bytes);
    if (!ok) std::fprintf(stderr, "bk3datagen: cannot write %s\n", path.c_str());
  }
  return ok;
}

// Size of a picture on the contact sheet: large ones shrunk, small ones enlarged by whole steps.
double SheetScale(const GenPicture& pic) {
  const int side = std::max(pic.image.width, pic.image.height);
  const int largest = pic.preview ? 1024 : 384;
  if (side > largest) return double(largest) / side;
  // The integer division keeps the factor whole: a side of 48 gives 128 / 48 = 2 and is drawn at
  // 96 pixels, while a side of 100 gives 1 and keeps its size.
  return side >= 128 ? 1.0 : double(128 / side);
}

// One contact sheet: every picture on rows over a checkerboard (alpha shows), with its name below.
bool WritePreview(const FileSink& sink, const std::string& file) {
  const int width = 2048, label = 20, gap = 10;
  struct Place {
    double x, y, scale;
  };
  // The layout comes first because the sheet's height must be known before its surface is created.
  // Entry i belongs to sink.pictures[i].
  std::vector<Place> places;
  double x = gap, y = gap, rowHeight = 0;
  for (const GenPicture& pic : sink.pictures) {
    const double scale = SheetScale(pic);
    // At least 150 wide, so that a narrow picture still leaves some room for the label beneath it.
    const double w = std::max(pic.image.width * scale, 150.0), h = pic.image.height * scale;
    // The second condition stops a wrap while the row is still empty, which would only add a blank
    // row.
    if (x + w + gap > width && x > gap) {
      x = gap;
      y += rowHeight + label + gap;
      rowHeight = 0;
    }
    places.push_back({x, y, scale});
    x += w + gap;
    rowHeight = std::max(rowHeight, h);
  }
  // The last row is never closed by a wrap, so its height and label are added here.
  const int height = int(y + rowHeight + label + gap);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.16);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  for (size_t i = 0; i < places.size(); ++i) {
    const GenPicture& pic = sink.pictures[i];
    const Place& at = places[i];
    const double w = pic.image.width * at.scale, h = pic.image.height * at.scale;
    cairo_save(cr);
    cairo_rectangle(cr, at.x, at.y, w, h);
    // The 16 pixel squares overhang a picture whose size is no multiple of 16; the clip cuts them
    // off at its edge.
    cairo_clip(cr);
    for (int cy = 0; cy < h; cy += 16) {
      for (int cx = 0; cx < w; cx += 16) {
        const double v = ((cx + cy) / 16) % 2 ? 0.45 : 0.6;
        cairo_set_source_rgb(cr, v, v, v);
        cairo_rectangle(cr, at.x + cx, at.y + cy, 16, 16);
        cairo_fill(cr);
      }
    }
    if (pic.image.width > 0 && pic.image.height > 0) {
      cairo_surface_t* img = GenToSurface(pic.image);
      // Moved before scaling, so the position counts in sheet pixels; the other way round it would
      // be multiplied by the scale too.
      cairo_translate(cr, at.x, at.y);
      cairo_scale(cr, at.scale, at.scale);
      cairo_set_source_surface(cr, img, 0, 0);
      // Enlarged pictures keep hard pixel edges for inspection, shrunk ones are smoothed.
      cairo_pattern_set_filter(cairo_get_source(cr), at.scale < 1 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
      cairo_paint(cr);
      // Drops only this function's reference; the context holds its own for as long as the surface
      // is its source.
      cairo_surface_destroy(img);
    }
    // Undoes the clip and the scale, without which the label below the picture would be cut away.
    cairo_restore(cr);
    char text[200];
    std::snprintf(text, sizeof text, "%s  %dx%d", pic.title.c_str(), pic.image.width, pic.image.height);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.85);
    cairo_move_to(cr, at.x, at.y + h + 14);
    cairo_show_text(cr, text);
  }
  cairo_destroy(cr);
  // Cairo keeps an error once it occurs and turns later drawing into no-ops, so this one status
  // also reports a sheet that could not be created.
  const bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (!ok) std::fprintf(stderr, "bk3datagen: cannot write %s\n", file.c_str());
  return ok;
}

// Exit code 2 marks a wrong command line, 1 a run that failed.
int Usage() {
  std::fprintf(stderr, "usage: bk3datagen --content DIR [--out DIR] [--preview FILE.png]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string contentDir, outDir, previewFile;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that comes last without its value matches no branch and ends in the usage text.
    // When an option is repeated, the last value wins.
    if (arg == "--content" && i + 1 < argc) contentDir = argv[++i];
    else if (arg == "--out" && i + 1 < argc) outDir = argv[++i];
    else if (arg == "--preview" && i + 1 < argc) previewFile = argv[++i];
    else return Usage();
  }
  if (contentDir.empty() || (outDir.empty() && previewFile.empty())) return Usage();

  FileSink sink;
  sink.keepPictures = !previewFile.empty();
  MakeWorldArt(sink);
  MakeScreenArt(sink, contentDir);
  MakeFontAndText(sink);
  MakeSounds(sink);
  MakeMusic(sink);
  MakeShaders(sink);
  for (const std::string& e : sink.errors) std::fprintf(stderr, "bk3datagen: %s\n", e.c_str());
  // Leaves before anything is written, so a failed generator does not touch the data of an earlier
  // run.
  if (!sink.errors.empty()) return 1;

  // Only the output folder is created on demand; the folder of the preview file must already
  // exist.
  if (!outDir.empty() && (!MakeDirs(outDir) || !WriteData(sink, outDir))) return 1;
  if (!previewFile.empty() && !WritePreview(sink, previewFile)) return 1;
  return 0;
}
