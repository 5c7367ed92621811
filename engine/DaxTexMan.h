// Texture slots loaded from images on disk or in packs.
#pragma once

#include "DaxExport.h"
#include "win32.h"

// Hands out slot numbers from 1 upwards, one per texture ever added; slots are never reused.
// The host has no constructor to rely on: Init sets every member.
class DAX_API CDaxTexMan {
 public:
  unsigned int capacity;  // number of slots; 0 until SetNumberOfTextures
  unsigned int count;     // textures ever added
  unsigned int* ids;      // GL texture name per slot, 0 while the slot holds no texture
  bool* used;             // set when a slot is handed out, cleared by RemoveTexture
  unsigned int last;      // the slot handed out most recently; 0 = none yet

  bool Init();
  void UnInit();
  bool SetNumberOfTextures(unsigned int n);

  // pack null: file is a path on disk; otherwise file is a name inside the pack file.
  int Add(const char* file, bool mipmaps, const char* pack);
  // Six disk images in the order +Y, -Y, +Z, -X, -Z, +X.
  int AddCubeMap(const char* posY, const char* negY, const char* posZ, const char* negX, const char* negZ,
                 const char* posX);

  void Bind(unsigned int slot);
  void BindCubeMap(unsigned int slot);
  int GetTexID(unsigned int slot);
  void RemoveTexture(unsigned int slot);

 private:
  bool TakeSlot();
  bool InRange(unsigned int slot) const;
  void DeleteAll();
  // Each fills the slot that Add has just taken.
  int LoadTextureBMP(const char* file, bool mipmaps, const char* pack);
  int LoadTextureTGA(const char* file, bool mipmaps, const char* pack);
  int LoadTextureJPG(const char* file, bool mipmaps, const char* pack);
  int LoadTextureDDS(const char* file, bool mipmaps, const char* pack);
};
