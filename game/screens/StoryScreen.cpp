// The story screen: plays the story, then unlocks the next entry; polls ESC.
#include "screens/StoryScreen.h"

#include <GL/gl.h>

#include "DaxGFXHelper.h"
#include "DaxInput.h"
#include "DaxTexMan.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "screens/OperationMap.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"

void EndStory() {
  campaign.story.Reset();
  PlayMusic(MusicTitleSong);
  PlaySample(sndButton);
  CompleteCurrentEntry();
  if (campaign.gameType == GameType::Campaign || campaign.gameType == GameType::Selfmade) campaign.SaveProgress();
  FadeToScreen(ScreenState::Story, ScreenState::OperationMap, OnMouseOperationMap, OnKeyOperationMap);
}

void ScreenStory(float ms) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  engine.texMan->Bind(unsigned(texGenericBG));
  engine.gfx.DrawQuad(0.0f, 1024.0f, 0.0f, 768.0f);

  // During the fade the story is drawn with 0 ms and already reset, so this cannot fire again.
  if ((engine.input->GetKeyState(27) || campaign.story.finished) && screenState != ScreenState::Fade) EndStory();

  campaign.story.Update(ms);
  campaign.story.Draw();
  DrawCursor();
}
