#!/usr/bin/env bash
# Checks that the engine library exports its classes by name.
set -euo pipefail
lib=$1
symbols=$(nm -DC --defined-only "$lib")
for name in CDaxCore::Init CDaxCore::UnInit CDaxLog::operator CDaxTimer::GetElapsedSeconds \
            CDaxMath::RandomPointInQuad CDaxCrypter::SetPassword CDaxPackMan::LoadFileFromPack \
            CVector2::Normalize g_core CDaxAudio::SetNumberOfChannels FSOUND_SetSFXMasterVolume \
            CDaxVideo::CreateWindowGL CDaxInput::Update WriteFileAtomic; do
  grep -qF "$name" <<<"$symbols" || { echo "not exported: $name"; exit 1; }
done
# Internal helpers stay hidden.
if grep -q "DaxFormatGeneral" <<<"$symbols"; then echo "internal symbol exported"; exit 1; fi
echo "exports ok"
