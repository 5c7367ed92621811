// The bump-mapped menu backgrounds: the two shader programs, their parameters and their switching.
#pragma once

#include "cg.h"

extern CGprofile cgVertexProfile;
extern CGprofile cgPixelProfile;
extern CGcontext cgContext;
extern CGprogram cgVertexProgram;  // from "MenuVertex.cg"
extern CGprogram cgPixelProgram;   // from "MenuPixel.cg"
extern CGparameter modelViewProj;  // parameters of the vertex program
extern CGparameter texMatrix;
extern CGparameter lightPosition;
extern CGparameter cgTexBase;      // parameters of the pixel program
extern CGparameter cgTexNormal;

// Sets everything up from "data/Shader.dp3"; false when the shaders are off or fail.
bool InitCg();
void ShutdownCg();
void EnableCg();
void DisableCg();
void BindCgPrograms(int mode);

// Gives the pixel program's cgTexBase and cgTexNormal the GL textures of two slots.
void SetCgTextures(int baseSlot, int bumpSlot);

// The full-screen background of a menu screen, drawn between EnableCg and DisableCg: lit by its normal
// map with the light at (mouseScreen, 30) while the shaders are on, else the base image alone.
void DrawMenuBackground(int baseSlot, int bumpSlot);
