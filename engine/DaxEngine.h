// What the game and the editor may call of the engine: every exported class and record.
#pragma once

#include "DaxAudio.h"
#include "DaxCallbacks.h"
#include "DaxCore.h"
#include "DaxCrypter.h"
#include "DaxGFXHelper.h"
#include "DaxInput.h"
#include "DaxLog.h"
#include "DaxMath.h"
#include "DaxPackMan.h"
#include "DaxTexMan.h"
#include "DaxText.h"
#include "DaxTimer.h"
#include "DaxVector.h"
#include "DaxVideo.h"
#include "win32.h"
