// The world base layered as the mission screen layers it, for the GL tests and the screen review.
#pragma once

#include <GL/gl.h>

#include "DaxTexMan.h"
#include "app/GameApp.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/ObjectManager.h"

// Under the scroll offset and the shake: the water texture beneath (none for -1), every tile of the
// atlas, the objects, the effects, then the weather layer.
inline void DrawWorldBase(int atlas, int water) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(scrollOffset.x + effectManager.shakeOffset.x, scrollOffset.y + effectManager.shakeOffset.y, 0);
  glColor4f(1, 1, 1, 1);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  if (water >= 0) {
    engine.texMan->Bind(unsigned(water));
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2f(0, 0);
    glTexCoord2f(6, 0), glVertex2f(2048, 0);
    glTexCoord2f(6, 6), glVertex2f(2048, 2048);
    glTexCoord2f(0, 6), glVertex2f(0, 2048);
    glEnd();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  engine.texMan->Bind(unsigned(atlas));
  for (unsigned int i = 0; i < 1024; ++i) campaign.tileMap.DrawTile(i);
  objectManager.Draw();
  glColor4f(1, 1, 1, 1);
  effectManager.Draw();
  effectManager.DrawWeather();
  glFinish();
}
