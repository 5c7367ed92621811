// The engine root: starts and stops every engine object and holds the logs and the cipher.
#pragma once

#include "DaxCrypter.h"
#include "DaxExport.h"
#include "DaxGFXHelper.h"
#include "DaxLog.h"
#include "DaxMath.h"

class CDaxVideo;
class CDaxInput;
class CDaxTexMan;
class CDaxAudio;
class CDaxTimer;
class CDaxPackMan;

// The host keeps one core as a zero-initialised global object; it has no constructor.
class DAX_API CDaxCore {
 public:
  bool verbose;
  CDaxVideo* video;
  CDaxInput* input;
  CDaxTexMan* texMan;
  CDaxAudio* audio;
  CDaxTimer* timer;
  CDaxPackMan* packMan;
  CDaxLog gameLog;
  CDaxCrypter crypter;
  CDaxGFXHelper gfx;
  CDaxMath math;
  CDaxLog engineLog;

  bool Init();
  bool UnInit();
};

// The one core of the process, set by CDaxCore::Init and never cleared.
DAX_API extern CDaxCore* g_core;
