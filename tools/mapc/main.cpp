// bk3mapc: compiles the content sources into the files the game opens.
//   bk3mapc MAP.bkmap OUT.map            one map, checked, as the editor would save it
//   bk3mapc --check CONTENT_DIR [FONT.fwf]          reads and checks every source (and that its
//                                                  texts fit the screen in that font)
//   bk3mapc --build CONTENT_DIR OUT_DIR [FONT.fwf]  the same checks, then the two campaign packs
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Content.h"
#include "ContentCheck.h"
#include "MapSource.h"
#include "SourceFile.h"
#include "TextFit.h"
#include "atomicfile.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: bk3mapc MAP.bkmap OUT.map\n"
               "       bk3mapc --check CONTENT_DIR [FONT.fwf]\n"
               "       bk3mapc --build CONTENT_DIR OUT_DIR [FONT.fwf]\n");
  return 2;
}

int Report(const std::vector<std::string>& problems) {
  for (const std::string& p : problems) std::fprintf(stderr, "bk3mapc: %s\n", p.c_str());
  return problems.empty() ? 0 : 1;
}

// The checks of every source, with the text widths when a font-width file is named.
bool CheckContent(const char* dir, const char* font, CContent* content) {
  std::string error;
  if (!content->Read(dir, &error)) return Report({error}) == 0;
  std::vector<std::string> problems;
  content->Check(&problems);
  if (font) {
    CTextWidths widths;
    if (!widths.Load(font))
      problems.push_back(std::string("cannot read the font widths ") + font);
    else
      CheckTextFit(*content, widths, &problems);
  }
  return Report(problems) == 0;
}

int CompileOneMap(const char* in, const char* out) {
  std::string text, error;
  if (!ReadTextFile(in, &text)) {
    std::fprintf(stderr, "bk3mapc: cannot read %s\n", in);
    return 1;
  }
  CMapSource map;
  if (!map.Parse(text, in, &error)) return Report({error});
  std::vector<std::string> problems;
  CheckMapSource(map, &problems);
  if (!problems.empty()) return Report(problems);
  const std::vector<unsigned char> bytes = map.Compile();
  if (!WriteFileAtomic(out, bytes.data(), bytes.size())) {
    std::fprintf(stderr, "bk3mapc: cannot write %s\n", out);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--check") == 0) {
    CContent content;
    return CheckContent(argv[2], argc == 4 ? argv[3] : nullptr, &content) ? 0 : 1;
  }
  if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--build") == 0) {
    CContent content;
    if (!CheckContent(argv[2], argc == 5 ? argv[4] : nullptr, &content)) return 1;
    std::string error;
    if (!content.WritePacks(argv[3], true, &error)) return Report({error});
    std::printf("bk3mapc: %s and %s in %s\n", kCampaignPackEnglish, kCampaignPackGerman, argv[3]);
    return 0;
  }
  if (argc == 3 && argv[1][0] != '-') return CompileOneMap(argv[1], argv[2]);
  return Usage();
}
