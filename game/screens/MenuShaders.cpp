// The bump-mapped menu backgrounds.
#include "screens/MenuShaders.h"

#include "DaxGFXHelper.h"
#include "DaxTexMan.h"
#include "app/GameApp.h"

CGprofile cgVertexProfile = 0;
CGprofile cgPixelProfile = 0;
CGcontext cgContext = nullptr;
CGprogram cgVertexProgram = nullptr;
CGprogram cgPixelProgram = nullptr;
CGparameter modelViewProj = nullptr;
CGparameter texMatrix = nullptr;
CGparameter lightPosition = nullptr;
CGparameter cgTexBase = nullptr;
CGparameter cgTexNormal = nullptr;

bool InitCg() { return false; }  // not built yet

void ShutdownCg() {}  // not built yet

void EnableCg() {}  // not built yet

void DisableCg() {}  // not built yet

void BindCgPrograms(int) {}  // not built yet

void SetCgTextures(int, int) {}  // not built yet

// Not built yet beyond the plain image.
void DrawMenuBackground(int baseSlot, int) {
  engine.texMan->Bind(unsigned(baseSlot));
  engine.gfx.DrawQuad(0.0f, 1024.0f, 0.0f, 768.0f);
}
