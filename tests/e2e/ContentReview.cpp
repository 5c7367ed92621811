// Review pictures of the game content: every map of the campaign packs seen whole, with its regions,
// links and HQs drawn over it.
#include "ContentReview.h"

#include <GL/gl.h>

#include <cstdio>

#include "Content.h"
#include "ContentPlayer.h"
#include "DaxTexMan.h"
#include "FrameDriver.h"
#include "MenusCampaign.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/ObjectManager.h"

namespace {

const float kWholeMap = 768.0f / 2048.0f;  // the 2048-unit map in the screen's 768 rows

const CMapSource* g_map = nullptr;

void RegionCorners(GLenum mode, const CMapSourceRegion& r) {
  glBegin(mode);
  glVertex2f(r.topLeft.x, r.topLeft.y);
  glVertex2f(r.bottomRight.x, r.topLeft.y);
  glVertex2f(r.bottomRight.x, r.bottomRight.y);
  glVertex2f(r.topLeft.x, r.bottomRight.y);
  glEnd();
}

void DrawOverlay(const CMapSource& map) {
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glLineWidth(2.0f / kWholeMap);
  for (const CMapSourceRegion& r : map.regions) {
    glColor4f(1, 0.9f, 0.1f, 0.25f);
    RegionCorners(GL_QUADS, r);
    glColor4f(1, 0.9f, 0.1f, 0.9f);
    RegionCorners(GL_LINE_LOOP, r);
  }
  // Links run from red at their start to green at their end.
  glBegin(GL_LINES);
  for (const CMapSourceRegion& r : map.regions) {
    for (int to : r.links) {
      const CMapSourceRegion& t = map.regions[size_t(to)];
      glColor4f(1, 0.2f, 0.1f, 1);
      glVertex2f((r.topLeft.x + r.bottomRight.x) / 2, (r.topLeft.y + r.bottomRight.y) / 2);
      glColor4f(0.2f, 1, 0.2f, 1);
      glVertex2f((t.topLeft.x + t.bottomRight.x) / 2, (t.topLeft.y + t.bottomRight.y) / 2);
    }
  }
  glEnd();
  glLineWidth(1.0f);
  glColor4f(1, 1, 1, 1);
  glEnable(GL_TEXTURE_2D);
}

// The whole map as the game draws its parts: the water texture under every tile of the atlas, then the
// objects, then the regions and links.
void DrawWholeMap() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glScalef(kWholeMap, kWholeMap, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor4f(1, 1, 1, 1);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  engine.texMan->Bind(unsigned(texWater2));
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex2f(0, 0);
  glTexCoord2f(6, 0), glVertex2f(2048, 0);
  glTexCoord2f(6, 6), glVertex2f(2048, 2048);
  glTexCoord2f(0, 6), glVertex2f(0, 2048);
  glEnd();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  engine.texMan->Bind(unsigned(texTiles));
  for (unsigned int i = 0; i < 1024; ++i) campaign.tileMap.DrawTile(i);
  objectManager.Draw();
  glColor4f(1, 1, 1, 1);
  DrawOverlay(*g_map);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

}  // namespace

bool ContentMapPictures(FrameDriver& d, const std::function<void(const std::string&)>& shot, int first) {
  CContent content;
  std::string error;
  if (!content.Read(std::string(BK3_SOURCE_DIR) + "/content", &error)) {
    std::fprintf(stderr, "bk3review: %s\n", error.c_str());
    return false;
  }
  int number = first;
  char pack[] = "data/MyCampagnes/CampMain_eng.dpX";
  for (const CMapSource& map : content.maps) {
    const std::string file = map.name + ".map";
    std::vector<char> name(file.begin(), file.end());
    name.push_back('\0');
    if (!campaign.tileMap.LoadMap(name.data(), pack)) return false;
    g_map = &map;
    d.DrawFrame(DrawWholeMap);
    char picture[64];
    std::snprintf(picture, sizeof picture, "%02d-map-%s", number++, map.name.c_str());
    shot(picture);
  }
  return true;
}

namespace {

// Started in a language with the campaign's savegame at progress, then on its operation map.
bool OpenCampaign(FrameDriver& d, bool english, int progress) {
  d.WriteData("BK3Config.cfg", MenusConfigBytes(english, false));
  d.WriteData(english ? "MyCampagnes/CampMain_eng.dpX.sav" : "MyCampagnes/CampMain_deu.dpX.sav",
              std::string(1, char(progress)));
  if (!d.StartUp()) return false;
  d.RunFrames(2, 16.0f);
  MenusClick(d, 512, 384);  // Start game
  MenusSettle(d);
  MenusClick(d, 512, 384);  // Campaign
  return MenusSettle(d) && screenState == ScreenState::OperationMap;
}

// Picture names numbered from first on.
struct Numbered {
  int number;
  std::string operator()(const std::string& what) {
    char text[64];
    std::snprintf(text, sizeof text, "%02d-%s", number++, what.c_str());
    return std::string(text);
  }
};

}  // namespace

bool ContentGermanPictures(FrameDriver& d, const std::function<void(const std::string&)>& shot, int first) {
  if (!OpenCampaign(d, false, 1)) return false;
  Numbered name{first};
  MenusPoint(d, int(campaign.entries[2].x), int(campaign.entries[2].y));
  d.RunFrames(2, 16.0f);
  shot(name("campaign-german-map"));
  MenusClick(d, int(campaign.entries[1].x), int(campaign.entries[1].y));
  if (!MenusSettle(d) || screenState != ScreenState::Shop) return false;
  shot(name("campaign-german-shop"));
  if (!PlayerStartsMission(d)) return false;
  d.RunFrames(25, 40.0f);
  shot(name("campaign-german-radio"));
  return true;
}

bool ContentCampaignPictures(FrameDriver& d, const std::function<void(const std::string&)>& shot, int first) {
  if (!OpenCampaign(d, true, 12)) return false;
  Numbered name{first};
  MenusPoint(d, int(campaign.entries[1].x), int(campaign.entries[1].y));  // a caption shown
  d.RunFrames(2, 16.0f);
  shot(name("campaign-map"));

  MenusClick(d, int(campaign.entries[0].x), int(campaign.entries[0].y));
  if (screenState != ScreenState::Story) return false;
  MenusPoint(d, 1000, 700);
  d.RunFrames(200, 40.0f);  // eight seconds into the prologue
  shot(name("campaign-prologue"));
  MenusHoldEscape(d);
  MenusSettle(d);

  const std::vector<CCampaignEntry> entries = campaign.entries;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].isStory) continue;
    MenusClick(d, int(entries[i].x), int(entries[i].y));
    if (!MenusSettle(d) || screenState != ScreenState::Shop) return false;
    std::string op = entries[i].file;
    op = op.substr(0, op.find('.'));
    shot(name("campaign-" + op + "-shop"));
    PlayerBuysTurrets(d);
    if (!PlayerStartsMission(d)) return false;
    PlayerFights(d, 260);  // thirteen seconds
    shot(name("campaign-" + op + "-mission"));
    // Given up in the quit dialog, then back to the operation map.
    d.Key(27);
    d.RunFrames(1, 16.0f);
    MenusClick(d, 435, 355);  // Yes
    if (screenState != ScreenState::MissionResults) return false;
    MenusClick(d, 500, 716);  // Back
    if (!MenusSettle(d) || screenState != ScreenState::OperationMap) return false;
  }
  return true;
}
