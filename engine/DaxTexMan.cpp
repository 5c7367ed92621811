// Texture slots loaded from images on disk or in packs.
#include "DaxTexMan.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <IL/il.h>
#include <IL/ilu.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "DaxBmpHeader.h"
#include "DaxCore.h"
#include "DaxPackMan.h"

namespace {

// What the four 2-D loaders do differently.
struct CTexFormat {
  ILenum ilType;           // DevIL type of pack data
  const char* logPrefix;   // engine log prefix of a failed load
  bool alphaAt32;          // 32 bits per pixel keep their alpha channel
  GLint levelRGB;          // level 0 internal format without alpha
  GLint levelRGBA;         // and with alpha
  GLint mipRGB;            // mipmap components without alpha
  GLint mipRGBA;           // and with alpha
  GLint minWithMipmaps;    // minification filter with mipmaps
};

const CTexFormat kBMP = {IL_BMP, "Error in CDaxTexMan::LoadTextureBMP:   ", false, GL_RGB8, GL_RGB8, 3, 3,
                         GL_LINEAR_MIPMAP_LINEAR};
const CTexFormat kTGA = {IL_TGA, "Error in CDaxTexMan::LoadTextureTGA:   ", true, GL_RGB, GL_RGBA8, GL_RGB,
                         GL_RGBA8, GL_LINEAR_MIPMAP_NEAREST};
const CTexFormat kJPG = {IL_JPG, "Error in CDaxTexMan::LoadTextureJPG:   ", false, GL_RGB8, GL_RGB8, 3, 3,
                         GL_LINEAR_MIPMAP_NEAREST};
const CTexFormat kDDS = {IL_DDS, "Error in CDaxTexMan::LoadTextureDDS:   ", true, 3, 4, 3, 4,
                         GL_LINEAR_MIPMAP_NEAREST};

const char* NameOf(const char* file) { return file ? file : ""; }

// Message texts are cut at 255 characters.
void FileText(char (&text)[256], const char* format, const char* file) {
  std::snprintf(text, sizeof text, format, NameOf(file));
}

// A file that cannot be read or decoded; logPrefix null writes no log line.
void ShowFailure(const char* file, const char* logPrefix) {
  char text[256];
  FileText(text, "Cannot load %s. Failure (1).", file);
  if (logPrefix) g_core->engineLog << logPrefix << text;
  MessageBoxA(nullptr, text, "Error", MB_OK);
}

// Reads one file of a pack into the pack manager's current buffer.
bool ReadFromPack(const char* pack, const char* file) {
  CDaxPackMan* packMan = g_core ? g_core->packMan : nullptr;
  if (!packMan || !pack || !file) return false;
  return packMan->LoadPackFile(pack) && packMan->LoadFileFromPack(file);
}

// A disk BMP with a long info header, read and rewritten to the classic form; false for any
// other file, which DevIL then reads itself.
bool ReadClassicBmp(const char* file, uint64_t size, std::vector<unsigned char>* classic) {
  const size_t kHead = 18;
  if (size < kHead || size > 0xFFFFFFFFu) return false;
  std::FILE* in = std::fopen(file, "rb");
  if (!in) return false;
  std::vector<unsigned char> bytes(kHead);
  bool ok = std::fread(bytes.data(), 1, kHead, in) == kHead && DaxBmpHasLongHeader(bytes.data(), kHead);
  try {
    if (ok) bytes.resize(size_t(size));
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  ok = ok && std::fread(bytes.data() + kHead, 1, bytes.size() - kHead, in) == bytes.size() - kHead;
  std::fclose(in);
  return ok && DaxClassicBmp(bytes.data(), bytes.size(), classic);
}

// Decodes the image into the bound DevIL image as 8-bit RGB, or RGBA when alpha is kept.
// lowerLeft: the bottom row comes first (OpenGL's row order); otherwise rows stay as DevIL reads them.
bool Decode(const char* file, const char* pack, ILenum ilType, bool alphaAt32, bool lowerLeft, bool* alpha) {
  if (lowerLeft) {
    ilOriginFunc(IL_ORIGIN_LOWER_LEFT);
    ilEnable(IL_ORIGIN_SET);
  } else {
    ilDisable(IL_ORIGIN_SET);
  }
  bool read = false;
  std::vector<unsigned char> classic;  // a BMP with a long header, rewritten for DevIL
  if (pack) {
    if (ReadFromPack(pack, file)) {
      CDaxPackMan* packMan = g_core->packMan;
      const unsigned char* bytes = reinterpret_cast<const unsigned char*>(packMan->GetCurrentFilePointer());
      if (ilType == IL_BMP && DaxClassicBmp(bytes, packMan->GetCurrentFileSize(), &classic))
        read = ilLoadL(IL_BMP, classic.data(), ILuint(classic.size()));
      else
        read = ilLoadL(ilType, packMan->GetCurrentFilePointer(), packMan->GetCurrentFileSize());
    }
  } else {
    // Only regular files: a directory does not decode, and a pipe would block the load.
    uint64_t size = 0;
    if (Win32_RegularFileSize(file, &size)) {
      if (ilType == IL_BMP && ReadClassicBmp(file, size, &classic))
        read = ilLoadL(IL_BMP, classic.data(), ILuint(classic.size()));
      else
        read = ilLoadImage(file);
    }
  }
  if (!read) return false;
  *alpha = alphaAt32 && ilGetInteger(IL_IMAGE_BITS_PER_PIXEL) == 32;
  return ilConvertImage(*alpha ? IL_RGBA : IL_RGB, IL_UNSIGNED_BYTE);
}

// Uploads level 0 from the bound DevIL image, and with mipComponents > 0 builds its mipmaps too.
// DevIL's rows are tightly packed: they are unpacked with alignment 1, then the caller's setting returns.
void Upload(GLenum target, GLint internalFormat, GLenum format, GLint mipComponents) {
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint width = ilGetInteger(IL_IMAGE_WIDTH);
  const GLint height = ilGetInteger(IL_IMAGE_HEIGHT);
  glTexImage2D(target, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, ilGetData());
  if (mipComponents > 0) gluBuild2DMipmaps(target, mipComponents, width, height, format, GL_UNSIGNED_BYTE, ilGetData());
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

// One 2-D texture into the slot just taken; the slot, or -1.
int LoadTexture(CDaxTexMan& tex, const CTexFormat& f, const char* file, bool mipmaps, const char* pack) {
  ILuint image = 0;
  ilGenImages(1, &image);
  ilBindImage(image);
  bool alpha = false;
  if (!Decode(file, pack, f.ilType, f.alphaAt32, true, &alpha)) {
    ilDeleteImages(1, &image);
    ShowFailure(file, f.logPrefix);
    return -1;
  }
  const GLenum format = alpha ? GL_RGBA : GL_RGB;
  GLuint& id = tex.ids[tex.last];
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  Upload(GL_TEXTURE_2D, alpha ? f.levelRGBA : f.levelRGB, format, mipmaps ? (alpha ? f.mipRGBA : f.mipRGB) : 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? f.minWithMipmaps : GL_LINEAR);
  ilDeleteImages(1, &image);
  return int(tex.last);
}

}  // namespace

bool CDaxTexMan::Init() {
  static bool devilStarted = false;  // DevIL is started once for the process
  g_core->engineLog << "\n   -> Initializing DevIL:  ilInit() and iluInit()...";
  if (!devilStarted) {
    ilInit();
    iluInit();
    devilStarted = true;
  }
  capacity = 0;
  count = 0;
  ids = nullptr;
  used = nullptr;
  last = 0;
  g_core->engineLog << "done!\n   -> Leaving Init-function (return value TRUE)\n";
  return true;
}

void CDaxTexMan::DeleteAll() {
  for (unsigned int i = 0; ids && used && i < capacity; ++i) {
    if (used[i] && ids[i]) glDeleteTextures(1, &ids[i]);  // a failed load holds no texture
  }
  delete[] ids;
  delete[] used;
  ids = nullptr;
  used = nullptr;
}

void CDaxTexMan::UnInit() { DeleteAll(); }

bool CDaxTexMan::SetNumberOfTextures(unsigned int n) {
  CDaxLog& log = g_core->engineLog;
  log << "\n   -> Creating arrays:  Allocating memory for " << n << " slots...";
  DeleteAll();
  capacity = 0;
  ids = new (std::nothrow) unsigned int[n]();
  if (!ids) {
    const char text[] = "Unable to allocate memory for the texture array (1).";
    MessageBoxA(nullptr, text, "Critical Error", MB_OK);
    log << text;
    return false;
  }
  used = new (std::nothrow) bool[n]();
  if (!used) {
    delete[] ids;
    ids = nullptr;
    const char text[] = "Unable to allocate memory for the texture array (2).";
    MessageBoxA(nullptr, text, "Critical Error", MB_OK);
    log << text;
    return false;
  }
  log << "done!\n   -> Setting variables:  FALSE...";
  capacity = n;
  count = 0;
  last = 0;
  log << "done!\n   -> Leaving Init-function (return value TRUE)\n";
  return true;
}

// Takes the next slot before its image is read, so a failed load still uses it up.
bool CDaxTexMan::TakeSlot() {
  if (!ids || !used || capacity == 0 || last >= capacity - 1) {
    MessageBoxA(nullptr, "Cannot load texture: The array is full.", "Error", MB_OK);
    return false;
  }
  count += 1;
  last += 1;
  used[last] = true;
  return true;
}

int CDaxTexMan::Add(const char* file, bool mipmaps, const char* pack) {
  if (!TakeSlot()) return -1;
  const char* name = NameOf(file);
  if (std::strstr(name, ".bmp")) return LoadTextureBMP(file, mipmaps, pack);
  if (std::strstr(name, ".tga")) return LoadTextureTGA(file, mipmaps, pack);
  if (std::strstr(name, ".jpg")) return LoadTextureJPG(file, mipmaps, pack);
  if (std::strstr(name, ".dds")) return LoadTextureDDS(file, mipmaps, pack);
  char text[256];
  FileText(text, "Cannot load %s. This format is not supported.", file);
  MessageBoxA(nullptr, text, "Error", MB_OK);
  return -1;
}

int CDaxTexMan::LoadTextureBMP(const char* file, bool mipmaps, const char* pack) {
  return LoadTexture(*this, kBMP, file, mipmaps, pack);
}
int CDaxTexMan::LoadTextureTGA(const char* file, bool mipmaps, const char* pack) {
  return LoadTexture(*this, kTGA, file, mipmaps, pack);
}
int CDaxTexMan::LoadTextureJPG(const char* file, bool mipmaps, const char* pack) {
  return LoadTexture(*this, kJPG, file, mipmaps, pack);
}
int CDaxTexMan::LoadTextureDDS(const char* file, bool mipmaps, const char* pack) {
  return LoadTexture(*this, kDDS, file, mipmaps, pack);
}

int CDaxTexMan::AddCubeMap(const char* posY, const char* negY, const char* posZ, const char* negX,
                           const char* negZ, const char* posX) {
  if (!TakeSlot()) return -1;
  glEnable(GL_TEXTURE_CUBE_MAP);
  glGenTextures(1, &ids[last]);
  glBindTexture(GL_TEXTURE_CUBE_MAP, ids[last]);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_GENERATE_MIPMAP, 1);

  const char* const faces[6] = {posX, negX, posY, negY, posZ, negZ};
  ILuint image = 0;
  ilGenImages(1, &image);
  ilBindImage(image);
  for (int i = 0; i < 6; ++i) {
    bool alpha = false;
    // Faces keep DevIL's row order and are uploaded as RGB.
    if (!Decode(faces[i], nullptr, IL_TYPE_UNKNOWN, false, false, &alpha)) {
      ilDeleteImages(1, &image);
      ShowFailure(faces[i], nullptr);
      glDisable(GL_TEXTURE_CUBE_MAP);
      return -1;
    }
    Upload(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, ilGetInteger(IL_IMAGE_FORMAT), GL_RGB, 0);
  }
  ilDeleteImages(1, &image);
  glDisable(GL_TEXTURE_CUBE_MAP);
  return int(last);
}

bool CDaxTexMan::InRange(unsigned int slot) const { return ids && used && slot < capacity; }

// A slot out of range (a failed add's -1) binds no texture.
void CDaxTexMan::Bind(unsigned int slot) { glBindTexture(GL_TEXTURE_2D, InRange(slot) ? ids[slot] : 0); }

void CDaxTexMan::BindCubeMap(unsigned int slot) {
  glBindTexture(GL_TEXTURE_CUBE_MAP, InRange(slot) ? ids[slot] : 0);
}

int CDaxTexMan::GetTexID(unsigned int slot) { return InRange(slot) ? int(ids[slot]) : 0; }

void CDaxTexMan::RemoveTexture(unsigned int slot) {
  if (!InRange(slot) || !used[slot]) return;
  used[slot] = false;
  if (ids[slot]) glDeleteTextures(1, &ids[slot]);
  ids[slot] = 0;  // the name may be handed out again by GL
}
