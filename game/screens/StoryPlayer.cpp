// The story player.
#include "screens/StoryPlayer.h"

#include <GL/gl.h>

#include <cstring>

#include "DaxGFXHelper.h"
#include "DaxInput.h"
#include "DaxPackMan.h"
#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "KeywordReader.h"
#include "app/GameApp.h"
#include "app/GameSound.h"
#include "hud/Hud.h"
#include "world/Campaign.h"

namespace {

// Turns a story script into timed elements and plays them. Load fetches the bytes and has
// ReadStoryFile append the elements, then starts the music they name. Update takes each element
// through waiting, shown, fading and finished on its own clock, and Draw just reads the result. Up
// to eight images at a time hold a slot in CStory, while ImageTexture keeps the loaded textures
// beyond the story. Loading goes through the storyImageLoader pointer, which starts out as
// LoadStoryTexture.
int32_t LoadStoryTexture(const char* file, const char* pack) { return engine.texMan->Add(file, false, pack); }

CStoryElement NewElement(bool isText) {
  CStoryElement e;
  // Zeroes the plain struct, so numbers that are not read stay 0 and the file name is an empty
  // string. The slot needs its own value below because 0 is a real slot.
  std::memset(&e, 0, sizeof e);
  e.isText = isText ? 1 : 0;
  e.slot = -1;
  return e;
}

}  // namespace

StoryImageLoader storyImageLoader = LoadStoryTexture;

void ReadStoryFile(const char* data, unsigned int size, std::vector<CStoryElement>& elements,
                   std::vector<int32_t>& music) {
  CKeywordReader r(data, size);
  char word[16];
  // A word that is none of the three keywords is passed over and reading goes on with the next
  // one.
  while (r.NextWord(word, sizeof word)) {
    if (std::strcmp(word, "ADD_IMG") == 0) {
      CStoryElement e = NewElement(false);
      // The chain stops at the first number that fails, so later fields keep their 0.
      const bool read = r.ReadFloat(e.start) && r.ReadFloat(e.end) && r.ReadFloat(e.x) && r.ReadFloat(e.y) &&
                        r.ReadFloat(e.w) && r.ReadFloat(e.h);
      if (read) r.NextWord(e.file, sizeof e.file);
      elements.push_back(e);
      if (!read) return;
    } else if (std::strcmp(word, "ADD_TEXT") == 0) {
      CStoryElement e = NewElement(true);
      float size = 0.0f;
      int32_t style = 0;
      const bool read = r.ReadFloat(e.start) && r.ReadFloat(e.end) && r.ReadFloat(e.x) && r.ReadFloat(e.y) &&
                        r.ReadFloat(size) && r.ReadInt(style);
      e.w = e.h = size;
      // Keeps the low byte: 258 becomes 2.
      e.style = uint8_t(style & 0xFF);
      if (read) r.RestOfLine(e.file, sizeof e.file);  // with the blank after the style
      elements.push_back(e);
      if (!read) return;
    } else if (std::strcmp(word, "MUSIC") == 0) {
      int32_t n = 0;
      if (!r.ReadInt(n)) return;
      music.push_back(n);
    }
  }
}

void CStory::Reset() {
  for (int32_t& s : slots) s = -1;
  finished = 0;
  elements.clear();
}

bool CStory::Load(const char* file, const char* pack) {
  CDaxLog& log = engine.gameLog;
  finished = 0;
  for (int32_t& s : slots) s = -1;
  if (!file) file = "";
  log << "Loading story file (*.sty): (" << file << ")...\n";

  CDaxPackMan* packMan = engine.packMan;
  // With a pack, the pack must load before the file can be taken from it, and both steps must
  // succeed.
  const bool read = pack ? packMan->LoadPackFile(pack) && packMan->LoadFileFromPack(file) : packMan->LoadFileFromDisk(file);
  if (!read) {
    log << "ERROR!\n";
    return false;
  }
  const char* data = packMan->GetCurrentFilePointer();
  if (!data) {
    log << "Error: Cannot find story file '" << file << "'!\n";
    return false;
  }
  log << "  -> Checking contents...\n";
  std::vector<int32_t> music;
  ReadStoryFile(data, packMan->GetCurrentFileSize(), elements, music);
  for (int32_t n : music) PlayMusic(n);  // 0..5; other numbers do nothing
  log << "done!\n\n";
  return true;
}

int32_t CStory::ImageTexture(const char* file) {
  const char* pack = campaign.packPath;
  // Both names must match, since two campaign packs may hold different images under one file name.
  for (const CStoryImage& image : images)
    if (image.file == file && image.pack == pack) return image.texture;
  const int32_t texture = storyImageLoader ? storyImageLoader(file, pack) : -1;
  // A failed load is kept as well: each try would use up another texture slot.
  images.push_back({pack, file, texture});
  return texture;
}

void CStory::Update(float ms) {
  // A story without elements, such as one that failed to load after a Reset, ends at once instead
  // of leaving the screen waiting.
  if (elements.empty()) {
    finished = 1;
    return;
  }
  // Story time per millisecond: 25 units a second normally, 80 with the left button, 200 with the
  // right, which wins when both are held. The fades below use plain milliseconds and do not speed
  // up.
  float speed = 0.025f;
  if (engine.input->GetButtonState(3)) speed = 0.2f;
  else if (engine.input->GetButtonState(1)) speed = 0.08f;

  int running = 0;
  for (CStoryElement& e : elements) {
    if (e.finished) continue;
    // Counted before the element may finish below, so finished is set one update after the last
    // element has ended.
    ++running;
    e.clock += ms * speed;
    if (e.end < e.clock) {
      if (e.alpha > 0.0f) {
        e.alpha -= 0.005f * ms;
      } else {
        // The slot is free again; the texture stays loaded for the next showing.
        if (e.slot >= 0) slots[e.slot] = -1;
        e.slot = -1;
        e.finished = 1;
        continue;
      }
    }
    // This also runs during the fade-out: in a 10 ms frame alpha loses 0.05 above and regains
    // 0.005 here, a net fall of 0.045.
    if (e.started) e.alpha = e.alpha >= 1.0f ? 1.0f : e.alpha + 0.0005f * ms;
    if (e.start < e.clock && !e.started) {
      e.started = 1;
      // The first step is large: 0.1 per millisecond takes alpha from 0 to 1.6 in a 16 ms frame,
      // and the next update brings it back to 1.
      e.alpha = e.alpha >= 1.0f ? 1.0f : e.alpha + 0.1f * ms;
      if (!e.isText) {
        // With all eight slots taken the image gets none. It still counts as started and runs out
        // its time unseen.
        int free = 0;
        while (free < 8 && slots[free] != -1) ++free;
        if (free < 8) {
          const int32_t texture = ImageTexture(e.file);
          if (texture == -1) {
            engine.gameLog << "Error: Cannot find story image '" << e.file << "'!\n";
          } else {
            slots[free] = texture;
            e.slot = free;
          }
        }
      }
    }
  }
  if (running == 0) finished = 1;
}

void CStory::Draw() {
  for (const CStoryElement& e : elements) {
    if (!e.started || e.finished) continue;
    if (e.isText) {
      glColor4f(0.8f, 0.8f, 0.8f, e.alpha);
      // For a text, w holds the font size and file the line itself.
      engine.video->text.PrintString(e.x, e.y, e.file, e.w, e.style);
    } else if (e.slot >= 0 && slots[e.slot] != -1) {
      glColor4f(1.0f, 1.0f, 1.0f, e.alpha);
      engine.texMan->Bind(unsigned(slots[e.slot]));
      engine.gfx.DrawQuad(e.x, e.x + e.w, e.y, e.y + e.h);
    }
  }
  glColor4f(1.0f, 0.6f, 0.0f, 1.0f);
  engine.video->text.PrintString(16.0f, 744.0f, hud.GetText(60), 18.0f, 0);
}
