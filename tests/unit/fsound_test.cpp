// The sound layer: devices and silent mode, decoding by content, channels, volume, 3-D, songs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "SoundFixtures.h"
#include "TestSupport.h"
#include "fsound.h"

using namespace sound_fixtures;

namespace {

// Tests choose their audio driver themselves; the default is SDL's dummy device.
class Fsound : public ::testing::Test {
 protected:
  // The variable outlives a test within the process, so each test starts by overwriting the driver
  // an earlier one chose, such as disk or no-such-driver.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  // Runs even after a failed ASSERT has left the body early, so no open output reaches the next
  // test. Where the body has closed already this is a second close, which has to do nothing.
  void TearDown() override { FSOUND_Close(); }
};

// With FSOUND_LOADMEMORY the second argument is the data itself and the last one its length, so
// zero bytes inside the WAV or MP3 do not end it.
FSOUND_SAMPLE* FromMemory(const std::string& bytes, unsigned int mode) {
  return FSOUND_Sample_Load(FSOUND_FREE, bytes.data(), mode | FSOUND_LOADMEMORY, 0, int(bytes.size()));
}

// Plays a looping sample at a master volume on SDL's disk driver; the peak of the captured mix.
int CapturedPeak(const std::string& bytes, int volume, const std::string& capture) {
  // Both variables have to be set before FSOUND_Init, which opens the driver they name. They stay
  // set afterwards, so a caller that wants the dummy driver again must ask for it.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  // The error results -1 and -2 lie below every peak the callers accept, the lowest being 0, so a
  // failed set-up shows up as a failed expectation and not as silence.
  if (!FSOUND_Init(44100, 48, 0) || FSOUND_Test_IsSilent()) return -1;
  FSOUND_SetSFXMasterVolume(volume);
  FSOUND_SAMPLE* sample = FromMemory(bytes, FSOUND_2D | FSOUND_LOOP_NORMAL);
  if (FSOUND_PlaySound(FSOUND_FREE, sample) < 0) return -2;
  usleep(250000);
  // Closing first ends the writing, so the capture is complete when it is read.
  FSOUND_Close();
  return PeakS16(ReadFileBytes(capture));
}

// A WAV of a square wave of +-amplitude (in 16-bit steps), stored as 24- or 32-bit integers or as
// 32-bit floats, in the plain or the extensible format.
std::string WideWav(int bits, bool isFloat, bool extensible, int channels, double seconds, int16_t amplitude) {
  std::string samples;
  const std::vector<int16_t> wave = Square(int(seconds * 44100), amplitude);
  for (int16_t v : wave) {
    for (int c = 0; c < channels; ++c) {
      if (isFloat) {
        const float f = float(v) / 32767.0f;
        uint32_t raw;
        std::memcpy(&raw, &f, 4);
        PutU32(samples, raw);
      } else {
        // Moves the 16-bit value to the top of the wider one: at 24 bits 10000 becomes 2560000,
        // bytes 00 10 27. Multiplying is defined for the wave's negative half too, where a left
        // shift was not before C++20.
        AppendLE(samples, uint32_t(int32_t(v) * (1 << (bits - 16))), bits / 8);
      }
    }
  }
  const int tag = isFloat ? 3 : 1;
  std::string format;
  PutU16(format, uint16_t(extensible ? 0xFFFE : tag));
  PutU16(format, uint16_t(channels));
  PutU32(format, 44100);
  PutU32(format, uint32_t(44100 * channels * bits / 8));
  PutU16(format, uint16_t(channels * bits / 8));
  PutU16(format, uint16_t(bits));
  if (extensible) {
    // The extension holds 22 bytes: 2 for the valid bits, 4 for the channel mask and 16 for the
    // sub-format. The real sample tag sits in the sub-format, as the main tag only says
    // extensible.
    PutU16(format, 22);
    PutU16(format, uint16_t(bits));
    PutU32(format, 0);
    PutU16(format, uint16_t(tag));  // the sub-format's first two bytes, then the rest of its GUID
    // The explicit length is needed because the literal starts with a zero byte and would
    // otherwise give an empty string.
    format += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  std::string body = "WAVEfmt ";
  PutU32(body, uint32_t(format.size()));
  body += format + "LIST";
  // The stored size leaves out the padding byte. A reader that moves on by 3 instead of 4 would
  // start the next chunk name on the padding and miss the samples.
  PutU32(body, 3);
  body += std::string("odd\0", 4);  // an odd-sized chunk before the data, padded to an even size
  body += "data";
  PutU32(body, uint32_t(samples.size()));
  body += samples;
  std::string out = "RIFF";
  PutU32(out, uint32_t(body.size()));
  return out + body;
}

}  // namespace

TEST_F(Fsound, WideWavSamplesSoundAsLoudAsTheir16BitForm) {
  ScratchDir dir("fsound-wide");
  const struct {
    int bits;
    bool isFloat, extensible;
    int channels;
  } cases[] = {{24, false, false, 1}, {32, false, false, 1}, {32, true, false, 1},
               {32, true, true, 2},   {24, false, true, 2}};
  for (const auto& c : cases) {
    const std::string name = std::to_string(c.bits) + (c.isFloat ? "f" : "i") + (c.extensible ? "x" : "") +
                             std::to_string(c.channels);
    SCOPED_TRACE(name);
    const std::string wav = WideWav(c.bits, c.isFloat, c.extensible, c.channels, 0.1, 10000);
    ASSERT_TRUE(FSOUND_Init(44100, 48, 0));
    FSOUND_SAMPLE* sample = FromMemory(wav, FSOUND_2D);
    ASSERT_NE(sample, nullptr);
    // The length counts frames, not single values: 0.1 s is 4410 for the stereo cases too, which
    // hold 8820 values.
    EXPECT_EQ(FSOUND_Sample_GetLength(sample), 4410u);
    FSOUND_Close();
    const int peak = CapturedPeak(wav, 256, dir.Path("mix" + name + ".raw"));
    EXPECT_GE(peak, 9990);
    EXPECT_LE(peak, 10000);
  }
}

TEST_F(Fsound, MasterVolumeScalesTheMixedOutput) {
  ScratchDir dir("fsound-volume");
  const std::string wav = SquareWav(0.1, 10000);
  // Volumes run from 0 to 256 and are clamped: -20 acts as 0 and 999 as 256. At 128 the wave of
  // 10000 should peak near 10000 x 128 / 256 = 5000.
  struct Case {
    int volume;
    int low, high;  // expected peak
  } const cases[] = {{0, 0, 0}, {-20, 0, 0}, {128, 4900, 5100}, {256, 9990, 10000}, {999, 9990, 10000}};
  for (const Case& c : cases) {
    const int peak = CapturedPeak(wav, c.volume, dir.Path("mix" + std::to_string(c.volume) + ".raw"));
    EXPECT_GE(peak, c.low) << c.volume;
    EXPECT_LE(peak, c.high) << c.volume;
  }
  FSOUND_SetSFXMasterVolume(-20);
  EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 0);
  FSOUND_SetSFXMasterVolume(999);
  EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 256);
}

TEST_F(Fsound, Mp3IsDecodedToSound) {
  ScratchDir dir("fsound-mp3");
  const std::string tone = ToneMp3(0.3, 8000);
  ASSERT_FALSE(tone.empty());
  // MP3 is lossy, so the tone of 8000 only has to come back above 6000, while silence must stay
  // exactly 0.
  EXPECT_GT(CapturedPeak(tone, 256, dir.Path("tone.raw")), 6000);
  EXPECT_EQ(CapturedPeak(SilentMp3(20), 256, dir.Path("silent.raw")), 0);

  // CapturedPeak left the disk driver selected.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(FSOUND_Init(44100, 48, 0));
  const unsigned int length = FSOUND_Sample_GetLength(FromMemory(tone, FSOUND_2D));
  EXPECT_GE(length, 13230u);  // 0.3 s, plus the encoder's delay and padding
  EXPECT_LE(length, 13230u + 4 * 1152u);
  EXPECT_EQ(FSOUND_Sample_GetLength(FromMemory(SilentMp3(10), FSOUND_2D)), 10u * 1152u);
  FSOUND_Close();
}

TEST_F(Fsound, SamplesAreKnownByContentFromFilesAndMemory) {
  ScratchDir dir("fsound-load");
  ASSERT_TRUE(FSOUND_Init(44100, 48, 0));
  const std::string wav = SquareWav(0.01);
  WriteFileBytes("wav-named.mp3", wav);
  WriteFileBytes("mp3-named.wav", SilentMp3(4));
  // Starts with the four letters of a WAV file, so a check of those alone would accept it.
  WriteFileBytes("text.wav", "RIFF is not enough, and this is no sound at all.");
  WriteFileBytes("empty.wav", "");
  WriteFileBytes("cut.wav", wav.substr(0, 30));
  struct Case {
    const char* path;
    bool loads;
  } const cases[] = {{"wav-named.mp3", true}, {"mp3-named.wav", true}, {"text.wav", false}, {"empty.wav", false},
                     {"cut.wav", false},      {"missing.wav", false},  {".", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, c.path, FSOUND_2D, 0, 0) != nullptr, c.loads) << c.path;
    if (std::string(c.path) == ".") continue;
    const std::string bytes = ReadFileBytes(c.path);
    EXPECT_EQ(FromMemory(bytes, FSOUND_2D) != nullptr, c.loads) << c.path;
  }
  EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, wav.data(), FSOUND_2D | FSOUND_LOADMEMORY, 0, 0), nullptr);
  EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, nullptr, FSOUND_2D, 0, 0), nullptr);
  EXPECT_EQ(FSOUND_Sample_GetLength(FSOUND_Sample_Load(FSOUND_FREE, "wav-named.mp3", FSOUND_2D, 0, 0)), 441u);

  // Memory is decoded at once: the caller's buffer may go before the sample plays.
  std::string* buffer = new std::string(SquareWav(0.2));
  FSOUND_SAMPLE* sample = FromMemory(*buffer, FSOUND_2D);
  delete buffer;
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, sample), 0);
  // The 0.2 s sample is still sounding during this wait, so the mixer reads it after the buffer is
  // gone.
  usleep(50000);
  FSOUND_Close();
}

TEST_F(Fsound, ChannelsGoToFreeOnesAndNeverCutALoop) {
  ASSERT_TRUE(FSOUND_Init(44100, 48, 0));
  EXPECT_FALSE(FSOUND_Test_IsSilent());
  EXPECT_EQ(FSOUND_GetMaxChannels(), 48);
  // Two seconds of sound keep the non-looping channels busy while the test runs. One that ended
  // early would count as free and change the numbers expected below.
  const std::string wav = SquareWav(2.0, 100);
  FSOUND_SAMPLE* loop = FromMemory(wav, FSOUND_2D | FSOUND_LOOP_NORMAL);
  FSOUND_SAMPLE* once = FromMemory(wav, FSOUND_2D);
  FSOUND_SAMPLE* other = FromMemory(wav, FSOUND_2D);
  for (int i = 0; i < 46; ++i) ASSERT_EQ(FSOUND_PlaySound(FSOUND_FREE, loop), i);
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, once), 46);
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, other), 47);

  // All busy: the oldest non-looping sound gives way, then the next oldest.
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, other), 46);
  EXPECT_EQ(FSOUND_GetCurrentSample(46), other);
  // Channel 46 was restarted a moment ago, which makes 47 the oldest non-looping one.
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, other), 47);
  for (int i = 0; i < 46; ++i) EXPECT_EQ(FSOUND_GetCurrentSample(i), loop);

  // Only loops left: nothing is cut.
  FSOUND_Sample_SetMode(other, FSOUND_LOOP_NORMAL);
  // Naming a channel replaces what it plays. Restarting both after the mode change leaves 48 loops
  // and nothing that may be cut.
  EXPECT_EQ(FSOUND_PlaySound(46, other), 46);
  EXPECT_EQ(FSOUND_PlaySound(47, other), 47);
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, once), -1);

  EXPECT_TRUE(FSOUND_StopSound(3));
  EXPECT_FALSE(FSOUND_IsPlaying(3));
  EXPECT_EQ(FSOUND_GetCurrentSample(3), nullptr);
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, once), 3);

  // Freeing a sample stops its channels.
  FSOUND_Sample_Free(other);
  EXPECT_FALSE(FSOUND_IsPlaying(46));
  EXPECT_EQ(FSOUND_GetCurrentSample(47), nullptr);

  for (int bad : {-1, 48, 1000}) {
    EXPECT_EQ(FSOUND_GetCurrentSample(bad), nullptr);
    EXPECT_FALSE(FSOUND_StopSound(bad));
    EXPECT_FALSE(FSOUND_IsPlaying(bad));
    // -1 is FSOUND_FREE, which asks FSOUND_PlaySound for a channel of its choice, so only the
    // other calls treat it as out of range.
    if (bad != FSOUND_FREE) {
      EXPECT_EQ(FSOUND_PlaySound(bad, once), -1);
    }
  }
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, nullptr), -1);
  FSOUND_Sample_SetMode(nullptr, FSOUND_LOOP_NORMAL);
  FSOUND_Sample_Free(nullptr);
  FSOUND_Close();
}

TEST_F(Fsound, WithoutADeviceItRunsSilentAndKeepsItsBooks) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // An unknown driver does not make Init fail. It succeeds in silent mode, where loading, channel
  // numbers and end times still work.
  ASSERT_TRUE(FSOUND_Init(44100, 48, 0));
  EXPECT_TRUE(FSOUND_Test_IsSilent());
  EXPECT_EQ(FSOUND_GetMaxChannels(), 48);
  FSOUND_SAMPLE* shortOne = FromMemory(SquareWav(0.02), FSOUND_2D);
  FSOUND_SAMPLE* loop = FromMemory(SilentMp3(4), FSOUND_2D | FSOUND_LOOP_NORMAL);
  ASSERT_NE(shortOne, nullptr);
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, shortOne), 0);
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, loop), 1);
  EXPECT_TRUE(FSOUND_IsPlaying(0));
  usleep(60000);
  FSOUND_Update();
  EXPECT_FALSE(FSOUND_IsPlaying(0));  // ended on its own
  // A sound that ran out leaves its sample on the channel, unlike FSOUND_StopSound, which clears
  // it. The channel still counts as free, so the next sound gets 0 again.
  EXPECT_EQ(FSOUND_GetCurrentSample(0), shortOne);
  EXPECT_TRUE(FSOUND_IsPlaying(1));
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, loop), 0);
  // The temporary strings die at the end of this statement, before the song is played, so the song
  // cannot depend on the caller's bytes. The second string only supplies the length.
  FMUSIC_MODULE* song = FMUSIC_LoadSongEx(SquareWav(0.1).data(), 0, int(SquareWav(0.1).size()), FSOUND_LOADMEMORY,
                                          nullptr, 512);
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(FMUSIC_LoadSongEx("no song", 0, 7, FSOUND_LOADMEMORY, nullptr, 512), nullptr);
  EXPECT_TRUE(FMUSIC_PlaySong(song));
  EXPECT_FALSE(FMUSIC_IsFinished(song));
  FMUSIC_StopAllSongs();
  EXPECT_TRUE(FMUSIC_IsFinished(song));
  FSOUND_Close();
}

// Without a device nothing plays a song, so a song that does not loop ends after its length.
TEST_F(Fsound, SilentSongsEndAfterTheirLength) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_TRUE(FSOUND_Init(44100, 48, 0));
  ASSERT_TRUE(FSOUND_Test_IsSilent());
  const auto song = [](const std::string& bytes) {
    return FMUSIC_LoadSongEx(bytes.data(), 0, int(bytes.size()), FSOUND_LOADMEMORY, nullptr, 512);
  };
  FMUSIC_MODULE* longWav = song(SquareWav(5.0));
  FMUSIC_MODULE* shortWav = song(SquareWav(0.02));
  FMUSIC_MODULE* shortMp3 = song(SilentMp3(2));  // 2 x 1152 frames
  FMUSIC_MODULE* looping = song(SquareWav(0.02));
  ASSERT_TRUE(longWav && shortWav && shortMp3 && looping);
  ASSERT_TRUE(FMUSIC_SetLooping(looping, true));

  ASSERT_TRUE(FMUSIC_PlaySong(longWav));
  EXPECT_FALSE(FMUSIC_IsFinished(longWav));
  for (FMUSIC_MODULE* s : {shortWav, shortMp3, looping}) {
    ASSERT_TRUE(FMUSIC_PlaySong(s));
    // Longer than either short song: 0.02 s for the WAV and 2304 / 44100, about 0.052 s, for the
    // MP3. Only the looping one is still running afterwards.
    usleep(150000);
    EXPECT_EQ(FMUSIC_IsFinished(s), s != looping);
  }
  // Its 5 s cannot have passed, as the three waits add up to about 0.45 s.
  EXPECT_TRUE(FMUSIC_IsFinished(longWav));  // another song took over
}

TEST_F(Fsound, CloseAndStopAllAreSafeWithoutInitAndTwice) {
  FSOUND_Close();
  FMUSIC_StopAllSongs();
  FSOUND_Close();
  FMUSIC_StopAllSongs();
  EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, "x.wav", FSOUND_2D, 0, 0), nullptr);
  ASSERT_TRUE(FSOUND_Init(44100, 48, 0));
  const std::string wav = SquareWav(0.5);
  FSOUND_SAMPLE* sample = FromMemory(wav, FSOUND_2D);
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, sample), 0);
  FSOUND_Close();
  FSOUND_Close();
  FMUSIC_StopAllSongs();
  // Handles die with the output.
  ASSERT_TRUE(FSOUND_Init(44100, 48, 0));
  // This pointer comes from before the close, so it must be recognised as dead and refused.
  EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, sample), -1);
  FSOUND_Close();
  // A count or rate of 0 is a real failure and does not fall back to silent mode.
  EXPECT_FALSE(FSOUND_Init(44100, 0, 0));
  EXPECT_FALSE(FSOUND_Init(0, 48, 0));
}

TEST_F(Fsound, ThreeDChannelsFallOffWithDistanceAndPanToTheirSide) {
  ASSERT_TRUE(FSOUND_Init(44100, 48, 0));
  const std::string wav = SquareWav(2.0, 100);
  FSOUND_SAMPLE* flat = FromMemory(wav, FSOUND_2D | FSOUND_LOOP_NORMAL);
  FSOUND_SAMPLE* placed = FromMemory(wav, FSOUND_HW3D | FSOUND_LOOP_NORMAL);
  // Sets the gain to 20 / distance, with the distance held between 20 and 1000: 100 gives 0.2, 10
  // gives 1 and 5000 gives 20 / 1000 = 0.02. Pan is the sideways share of the direction, with 0
  // for a source at the listener itself.
  ASSERT_TRUE(FSOUND_Sample_SetMinMaxDistance(placed, 20.0f, 1000.0f));
  const float origin[3] = {0, 0, 0};
  const float velocity[3] = {1, 2, 3};
  FSOUND_3D_Listener_SetAttributes(origin, velocity, 0, 0, 1, 0, 1, 0);  // right is +x
  const FSOUND_TestListener l = FSOUND_Test_GetListener();
  EXPECT_EQ(l.velocity[2], 3.0f);
  EXPECT_EQ(l.forward[2], 1.0f);
  EXPECT_EQ(l.top[1], 1.0f);

  const int flatChannel = FSOUND_PlaySound(FSOUND_FREE, flat);
  const int channel = FSOUND_PlaySound(FSOUND_FREE, placed);
  struct Case {
    float x, y, z;
    float gain, pan;
  } const cases[] = {
      {10, 0, 0, 1.0f, 1.0f},    {100, 0, 0, 0.2f, 1.0f},  {-100, 0, 0, 0.2f, -1.0f},
      {0, 0, 100, 0.2f, 0.0f},   {0, 0, 0, 1.0f, 0.0f},    {5000, 0, 0, 0.02f, 1.0f},  // capped at 1000
  };
  FSOUND_TestChannel state;
  for (const Case& c : cases) {
    const float position[3] = {c.x, c.y, c.z};
    ASSERT_TRUE(FSOUND_3D_SetAttributes(channel, position, nullptr));
    ASSERT_TRUE(FSOUND_3D_SetAttributes(flatChannel, position, nullptr));
    FSOUND_Update();
    ASSERT_TRUE(FSOUND_Test_GetChannel(channel, &state));
    EXPECT_NEAR(state.gain, c.gain, 1e-5) << c.x << " " << c.z;
    EXPECT_NEAR(state.pan, c.pan, 1e-5) << c.x << " " << c.z;
    ASSERT_TRUE(FSOUND_Test_GetChannel(flatChannel, &state));
    EXPECT_EQ(state.gain, 1.0f);
    EXPECT_EQ(state.pan, 0.0f);
  }
  // The listener turns round: the source swaps sides. The master volume scales 3-D channels too.
  FSOUND_3D_Listener_SetAttributes(origin, nullptr, 0, 0, -1, 0, 1, 0);
  FSOUND_SetSFXMasterVolume(128);
  ASSERT_TRUE(FSOUND_Test_GetChannel(channel, &state));
  EXPECT_NEAR(state.pan, -1.0f, 1e-5);
  // The source still stands at 5000 from the last case, so its 0.02 is halved by volume 128 of
  // 256.
  EXPECT_NEAR(state.gain, 0.01f, 1e-5);
  EXPECT_FALSE(FSOUND_Test_GetChannel(48, &state));
  EXPECT_FALSE(FSOUND_3D_SetAttributes(-1, origin, nullptr));
  EXPECT_FALSE(FSOUND_Sample_SetMinMaxDistance(placed, 0.0f, 10.0f));
  FSOUND_Close();
}

TEST_F(Fsound, SongsPlayOneAtATime) {
  ScratchDir dir("fsound-song");
  ASSERT_TRUE(FSOUND_Init(44100, 48, 0));
  WriteFileBytes("song.wav", SquareWav(1.0, 100));
  WriteFileBytes("noise.xm", "no song");
  FMUSIC_MODULE* first = FMUSIC_LoadSong("song.wav");
  const std::string bytes = ReadFileBytes("song.wav");
  FMUSIC_MODULE* second = FMUSIC_LoadSongEx(bytes.data(), 0, int(bytes.size()), FSOUND_LOADMEMORY, nullptr, 512);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(FMUSIC_LoadSong("noise.xm"), nullptr);
  EXPECT_EQ(FMUSIC_LoadSong("missing.xm"), nullptr);

  EXPECT_TRUE(FMUSIC_IsFinished(first));
  EXPECT_TRUE(FMUSIC_SetLooping(first, true));
  EXPECT_TRUE(FMUSIC_SetMasterVolume(first, 300));
  EXPECT_TRUE(FMUSIC_PlaySong(first));
  EXPECT_FALSE(FMUSIC_IsFinished(first));
  EXPECT_TRUE(FMUSIC_PlaySong(second));
  EXPECT_TRUE(FMUSIC_IsFinished(first));
  EXPECT_FALSE(FMUSIC_IsFinished(second));
  EXPECT_TRUE(FMUSIC_StopSong(second));
  EXPECT_TRUE(FMUSIC_IsFinished(second));
  EXPECT_TRUE(FMUSIC_FreeSong(first));
  EXPECT_FALSE(FMUSIC_PlaySong(first));
  EXPECT_FALSE(FMUSIC_FreeSong(nullptr));
  EXPECT_TRUE(FMUSIC_IsFinished(nullptr));
  FSOUND_Close();
}

TEST_F(Fsound, ChunkSizesBeyondTheFileLoadTheSamplesPresent) {
  ASSERT_TRUE(FSOUND_Init(44100, 48, 0));
  // A data chunk cut after 200 frames that still claims about 3 GB (it once asked SDL for all of them).
  std::string wav = SquareWav(0.01).substr(0, 44 + 400);
  const size_t data = wav.find("data");
  ASSERT_NE(data, std::string::npos);
  // Skips the four letters of the chunk name to reach its size. The length argument keeps the zero
  // byte in the replacement.
  wav.replace(data + 4, 4, std::string("\x3A\xB2\x00\xB3", 4));
  wav.replace(4, 4, std::string("\xFF\xFF\xFF\xFF", 4));
  FSOUND_SAMPLE* sample = FromMemory(wav, FSOUND_2D);
  ASSERT_NE(sample, nullptr);
  // The 400 sample bytes that are present make 200 mono 16-bit frames, whatever the size fields
  // claim.
  EXPECT_EQ(FSOUND_Sample_GetLength(sample), 200u);
}
