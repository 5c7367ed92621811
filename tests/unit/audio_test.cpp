// The engine's audio object: indices and capacity, packs and disk, channels, 3-D, songs, its texts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>

#include "BuildConfig.h"
#include "CoreFixture.h"
#include "DaxAudio.h"
#include "DaxPackMan.h"
#include "PackWriter.h"
#include "SoundFixtures.h"

using namespace sound_fixtures;

namespace {

// Drives CDaxAudio from loading to shutdown and checks it from three sides: its own sample and
// song arrays, the channel state reported by FSOUND, and the message boxes and log text it
// produces. SetUp connects the pack manager, password and audio object to the host core and packs
// four files that also lie on disk. A test then calls SetNumberOfChannels, which must succeed
// before loads can, loads sounds to get indices, and plays them by index. Each sample entry
// remembers the channel it last played on, and many tests turn on that channel passing to another
// sound.
class Audio : public ::testing::Test {
 protected:
  Audio() : host("audio") {}

  void SetUp() override {
    // Overwrites the variable, so a test that named a driver that does not exist cannot affect the
    // next one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    packMan.Init();
    host.core.packMan = &packMan;
    // WritePack below gets the same phrase; the two must match for sounds to be read from the
    // pack.
    host.core.crypter.SetPassword(BK3_PACK_PHRASE);
    audio.Init();
    host.core.audio = &audio;
    WriteFileBytes("click.wav", SquareWav(0.05));
    WriteFileBytes("long.wav", SquareWav(2.0, 100));
    WriteFileBytes("track.mp3", SilentMp3(10));
    // A file that exists but holds no sound, to tell a decoding failure from a missing file.
    WriteFileBytes("junk.wav", "no sound in here");
    std::string error;
    ASSERT_TRUE(WritePack("Sounds.dp3",
                          {{"click.wav", "click.wav"}, {"long.wav", "long.wav"}, {"track.mp3", "track.mp3"},
                           {"junk.wav", "junk.wav"}},
                          BK3_PACK_PHRASE, &error))
        << error;
  }
  void TearDown() override {
    // This may be the second or third UnInit of a test, so the call has to accept an object that
    // is already closed.
    audio.UnInit();
    packMan.UnInit();
  }

  // What the engine log gained since the last call.
  std::string NewLog() {
    // Returns the text past logMark and moves the mark to the end. Calling it and dropping the
    // result therefore discards earlier output, so that the next call shows just what one action
    // wrote.
    const std::string all = host.EngineLog();
    const std::string added = all.substr(logMark);
    logMark = all.size();
    return added;
  }
  // A channel that is busy is not enough, because channels are reused: the sample on it must also
  // be the entry's own. The index is not checked and must lie within the array.
  bool Playing(int index) const {
    const CSample& entry = audio.samples[index];
    return FSOUND_IsPlaying(entry.channel) && FSOUND_GetCurrentSample(entry.channel) == entry.sample;
  }

  LogOnlyCore host;
  CDaxPackMan packMan{};
  CDaxAudio audio{};
  BoxRecorder boxes;
  // Length of the engine log already handed out by NewLog.
  size_t logMark = 0;
};

const char kPack[] = "Sounds.dp3";

}  // namespace

TEST_F(Audio, SamplesComeFromPacksAndDiskInLoadingOrder) {
  // The arguments are the number of channels, the sample capacity and the song capacity.
  ASSERT_TRUE(audio.SetNumberOfChannels(48, 48, 12));
  // The rows mix pack and disk, 2-D and 3-D, looping and single play, and the same file appears
  // more than once to show that repeated loads get entries of their own.
  struct Case {
    const char* file;
    bool fromPack;
    bool threeD;
    bool loop;
  } const cases[] = {
      {"click.wav", true, false, false}, {"click.wav", false, false, true}, {"track.mp3", true, false, true},
      {"track.mp3", false, false, false}, {"long.wav", true, true, true},  {"track.mp3", false, true, false},
  };
  int expected = 0;
  for (const Case& c : cases) {
    // A null pack name means the file is read from disk.
    const char* pack = c.fromPack ? kPack : nullptr;
    const int index =
        c.threeD ? audio.LoadSoundfile3D(c.file, c.loop, pack) : audio.LoadSoundfile2D(c.file, c.loop, pack);
    // 2-D and 3-D sounds share one array, so the index rises by one with each row whichever loader
    // is used.
    ASSERT_EQ(index, expected++) << c.file;
    ASSERT_NE(audio.samples[index].sample, nullptr);
    // A fresh entry holds channel 0, which is also a real channel, so the number alone does not
    // say whether the sample has been played.
    EXPECT_EQ(audio.samples[index].channel, 0);
    audio.PlaySample(index);
    EXPECT_TRUE(Playing(index)) << c.file;
    FSOUND_TestChannel state;
    ASSERT_TRUE(FSOUND_Test_GetChannel(audio.samples[index].channel, &state));
    EXPECT_EQ(state.looping, c.loop) << c.file;
  }
  EXPECT_EQ(audio.sampleCount, 6u);
  EXPECT_TRUE(boxes.Boxes().empty());

  // A replace keeps the count and returns the index.
  EXPECT_EQ(audio.ReplaceSoundfile2D(1, "long.wav", false, kPack), 1);
  EXPECT_EQ(audio.sampleCount, 6u);
  // Playing it proves that the entry holds a usable new sample and not just the old index.
  audio.PlaySample(1);
  EXPECT_TRUE(Playing(1));
}

// A replace beyond the loaded entries would put a sound that never plays where the next load goes.
TEST_F(Audio, ReplaceTakesOnlyLoadedIndices) {
  ASSERT_TRUE(audio.SetNumberOfChannels(48, 48, 12));
  ASSERT_EQ(audio.LoadSoundfile2D("click.wav", false, kPack), 0);
  ASSERT_EQ(audio.LoadMusic("track.mp3", false, kPack), 0);
  // With one entry loaded, 1 is the first index refused. 5 and 10 lie inside both arrays but are
  // not loaded, and 0x80000000 would turn negative as an int.
  for (unsigned int index : {1u, 5u, 10u, 0x80000000u}) {
    boxes.Clear();
    EXPECT_EQ(audio.ReplaceSoundfile2D(index, "long.wav", true, kPack), -1) << index;
    EXPECT_EQ(audio.ReplaceMusic(index, "track.mp3", true, kPack), -1) << index;
    ASSERT_EQ(boxes.Boxes().size(), 2u) << index;
    // An index that is not loaded gets the same text as a full array.
    EXPECT_EQ(boxes.Boxes()[0].text, "Error: FSOUND (2D): The sample-array is full!");
    EXPECT_EQ(boxes.Boxes()[1].text, "Error: FMUSIC: The sample-array is full!");
  }
  EXPECT_EQ(audio.sampleCount, 1u);
  EXPECT_EQ(audio.songCount, 1u);
  // The refused replace must not have put anything in the entry that the next load will take.
  EXPECT_EQ(audio.samples[1].sample, nullptr);
  EXPECT_EQ(audio.songs[1].module, nullptr);

  // The next loads take index 1 with their own sounds; loaded indices still replace.
  ASSERT_EQ(audio.LoadSoundfile2D("long.wav", true, kPack), 1);
  audio.PlaySample(1);
  EXPECT_TRUE(Playing(1));
  ASSERT_EQ(audio.LoadMusic("track.mp3", false, nullptr), 1);
  EXPECT_EQ(audio.ReplaceSoundfile2D(0, "long.wav", false, kPack), 0);
  EXPECT_EQ(audio.ReplaceMusic(1, "track.mp3", false, kPack), 1);
}

TEST_F(Audio, AtMostCapacityLessOneEntriesAreUsed) {
  ASSERT_TRUE(audio.SetNumberOfChannels(48, 48, 12));
  // A capacity of 48 gives the indices 0 to 46; the 48th load is refused, for 2-D and 3-D alike.
  for (int i = 0; i < 47; ++i) ASSERT_EQ(audio.LoadSoundfile2D("click.wav", false, kPack), i);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(audio.LoadSoundfile2D("click.wav", false, kPack), -1);
  EXPECT_EQ(audio.LoadSoundfile3D("click.wav", false, kPack), -1);
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Error: FSOUND (2D): The sample-array is full!");
  EXPECT_EQ(boxes.Boxes()[1].text, "Error: FSOUND (3D): The sample-array is full!");
  // A wave file serves as a song too. The song capacity of 12 gives the indices 0 to 10.
  WriteFileBytes("song.wav", SquareWav(0.05));
  for (int i = 0; i < 11; ++i) ASSERT_EQ(audio.LoadMusic("song.wav", false, nullptr), i);
  EXPECT_EQ(audio.LoadMusic("song.wav", false, nullptr), -1);
  EXPECT_EQ(boxes.Boxes().back().text, "Error: FMUSIC: The sample-array is full!");
  EXPECT_EQ(audio.sampleCount, 47u);
  EXPECT_EQ(audio.songCount, 11u);
}

TEST_F(Audio, SmallOrMissingArraysAreFull) {
  // Before the arrays exist every load is refused as full.
  EXPECT_EQ(audio.LoadSoundfile2D("click.wav", false, kPack), -1);
  EXPECT_EQ(audio.LoadMusic("track.mp3", false, nullptr), -1);
  EXPECT_EQ(audio.ReplaceSoundfile2D(0, "click.wav", false, nullptr), -1);
  EXPECT_EQ(audio.ReplaceMusic(0, "track.mp3", false, nullptr), -1);
  // Each of the four refusals shows its own box, and none of them may touch the arrays, which do
  // not exist yet.
  EXPECT_EQ(boxes.Boxes().size(), 4u);
  struct Case {
    unsigned int capacity;
    int loads;
  } const cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}};
  // One entry stays unused, so capacities 0 and 1 both hold nothing, 2 holds one sound and 3 holds
  // two. Each SetNumberOfChannels call starts with empty arrays, or the counts would carry over
  // from the round before.
  for (const Case& c : cases) {
    ASSERT_TRUE(audio.SetNumberOfChannels(48, c.capacity, c.capacity));
    // Both loops stop at five loads, so a missing limit fails the comparison instead of running
    // on.
    int loaded = 0;
    while (loaded < 5 && audio.LoadSoundfile2D("click.wav", false, nullptr) >= 0) ++loaded;
    EXPECT_EQ(loaded, c.loads) << c.capacity;
    loaded = 0;
    while (loaded < 5 && audio.LoadMusic("track.mp3", false, nullptr) >= 0) ++loaded;
    EXPECT_EQ(loaded, c.loads) << c.capacity;
  }
}

TEST_F(Audio, ErrorsShowAndLogTheirTexts) {
  ASSERT_TRUE(audio.SetNumberOfChannels(48, 48, 12));
  // 304 characters, longer than the message can hold: the expected text is cut to its first 255
  // characters, in the box and in the log.
  const std::string longName = std::string(300, 'n') + ".wav";
  // The rows run in order and build on each other. Failed loads take no index, so the first good
  // song gets 0 and the next 1; the replace rows need both, and the last row empties entry 1 for
  // the check after the loop.
  struct Case {
    const char* what;
    std::function<int()> call;
    int result;
    std::string box;     // empty: no box
    std::string logged;  // with a box: what the log gains before the box's text; without: all it gains
  } const cases[] = {
      {"2D from disk", [&] { return audio.LoadSoundfile2D("nothere.wav", false, nullptr); }, -1,
       "Error: FSOUND (2D): Cannot load nothere.wav.", ""},
      {"3D from disk", [&] { return audio.LoadSoundfile3D("nothere.wav", true, nullptr); }, -1,
       "Error: FSOUND (3D): Cannot load nothere.wav.", ""},
      {"2D not in the pack", [&] { return audio.LoadSoundfile2D("absent.wav", false, kPack); }, -1,
       "Error: FSOUND (2D): Cannot load absent.wav.", "\nERROR: Could not find absent.wav in pack file!\n"},
      {"3D from a missing pack", [&] { return audio.LoadSoundfile3D("click.wav", false, "none.dp3"); }, -1,
       "Error: FSOUND (3D): Cannot load click.wav.", "ERROR: Cannot open file!\n"},
      {"2D no sound", [&] { return audio.LoadSoundfile2D("junk.wav", true, kPack); }, -1,
       "Error: FSOUND (2D): Cannot load junk.wav.", ""},
      {"long name", [&] { return audio.LoadSoundfile2D(longName.c_str(), false, nullptr); }, -1,
       ("Error: FSOUND (2D): Cannot load " + longName).substr(0, 255), ""},
      {"replace beyond", [&] { return audio.ReplaceSoundfile2D(47, "click.wav", false, kPack); }, -1,
       "Error: FSOUND (2D): The sample-array is full!", ""},
      {"song from disk", [&] { return audio.LoadMusic("nosong.wav", false, nullptr); }, -1,
       "Error: FMUSIC: Cannot load nosong.wav.", ""},
      {"song from pack", [&] { return audio.LoadMusic("junk.wav", false, kPack); }, -1,
       "Error: FMUSIC: Cannot load junk.wav from packfile.", ""},
      {"song not in the pack", [&] { return audio.LoadMusic("absent.wav", true, kPack); }, -1,
       "Error: FMUSIC: Cannot load absent.wav from packfile.", "\nERROR: Could not find absent.wav in pack file!\n"},
      {"song replace beyond", [&] { return audio.ReplaceMusic(11, "track.mp3", false, nullptr); }, -1,
       "Error: FMUSIC: The sample-array is full!", ""},
      {"song from pack", [&] { return audio.LoadMusic("track.mp3", true, kPack); }, 0, "", "done!"},
      {"song from disk", [&] { return audio.LoadMusic("track.mp3", true, nullptr); }, 1, "", ""},
      {"song replace from pack", [&] { return audio.ReplaceMusic(1, "track.mp3", false, kPack); }, 1, "", "done!"},
      {"song replace from disk", [&] { return audio.ReplaceMusic(0, "track.mp3", false, nullptr); }, 1, "", ""},
      {"song replace, bad file", [&] { return audio.ReplaceMusic(1, "nosong.wav", false, nullptr); }, -1,
       "Error: FMUSIC: Cannot load nosong.wav.", ""},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    // Discards what earlier rows logged, so the text read after the call belongs to this row
    // alone.
    NewLog();
    EXPECT_EQ(c.call(), c.result) << c.what;
    const std::string log = NewLog();
    if (c.box.empty()) {
      EXPECT_TRUE(boxes.Boxes().empty()) << c.what;
      EXPECT_EQ(log, c.logged) << c.what;
      continue;
    }
    ASSERT_FALSE(boxes.Boxes().empty()) << c.what;
    // The last box is the one compared, so a row does not limit how many came before it.
    const RecordedBox& box = boxes.Boxes().back();
    EXPECT_EQ(box.text, c.box) << c.what;
    EXPECT_EQ(box.caption, "Critical error") << c.what;
    EXPECT_EQ(box.type, 48u) << c.what;
    // The log repeats the box's text with three exclamation marks and a blank line after it. For
    // nothere.wav the line ends in "nothere.wav.!!!", and text from the pack reader stands in
    // front.
    EXPECT_EQ(log, c.logged + c.box + "!!!\n\n") << c.what;
  }
  EXPECT_EQ(audio.songs[1].module, nullptr);  // a failed replace leaves the entry empty
}

TEST_F(Audio, StartFailureAndShutDownTexts) {
  // Zero channels makes the sound system refuse to start.
  EXPECT_FALSE(audio.SetNumberOfChannels(0, 48, 12));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Failed to init FSOUND. (FSOUND_Init)");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Critical error");
  EXPECT_EQ(boxes.Boxes()[0].type, 48u);
  EXPECT_EQ(NewLog(), "ERROR: FSOUND_Init() != TRUE !!!\n\n");
  // After a failed start there is still no array to load into.
  EXPECT_EQ(audio.LoadSoundfile2D("click.wav", false, nullptr), -1);

  // The same object can be started again after a failure.
  ASSERT_TRUE(audio.SetNumberOfChannels(48, 48, 12));
  ASSERT_EQ(audio.LoadMusic("track.mp3", true, nullptr), 0);
  // A song is left playing so that shutdown has something to stop.
  audio.PlayMusic(0);
  NewLog();
  const char kShutDown[] = "<Stopping Playback>...done!...<Deleting Arrays>...done!...<Closing FSOUND>...done!...";
  audio.UnInit();
  EXPECT_EQ(NewLog(), kShutDown);
  EXPECT_EQ(audio.samples, nullptr);
  EXPECT_EQ(audio.songs, nullptr);
  // A second shutdown meets null arrays and still logs the same steps. The fixture relies on this,
  // since TearDown calls UnInit once more.
  audio.UnInit();
  EXPECT_EQ(NewLog(), kShutDown);
}

TEST_F(Audio, StopSampleLeavesAChannelThatAnotherSoundHasTaken) {
  ASSERT_TRUE(audio.SetNumberOfChannels(48, 48, 12));
  // The same file is loaded twice, so the two entries sound alike and only their sample pointers
  // tell whose channel it is.
  const int a = audio.LoadSoundfile2D("long.wav", false, kPack);
  const int b = audio.LoadSoundfile2D("long.wav", true, kPack);

  // Played twice: two channels, only the second is remembered and stopped.
  audio.PlaySample(a);
  const int first = audio.samples[a].channel;
  // The entry has room for one channel number, so this play overwrites the first, which StopSample
  // can then no longer reach.
  audio.PlaySample(a);
  const int second = audio.samples[a].channel;
  EXPECT_NE(first, second);
  audio.StopSample(a);
  EXPECT_FALSE(FSOUND_IsPlaying(second));
  EXPECT_TRUE(FSOUND_IsPlaying(first));

  // The remembered channel now plays b: stopping a leaves it.
  FSOUND_StopSound(first);
  audio.PlaySample(a);
  const int taken = audio.samples[a].channel;
  // Stopped through FSOUND and not through the entry, so a still remembers this channel while it
  // is free for another sound.
  FSOUND_StopSound(taken);
  audio.PlaySample(b);
  // Unless b gets the very same channel, the stop below would prove nothing.
  ASSERT_EQ(audio.samples[b].channel, taken);
  audio.StopSample(a);
  EXPECT_TRUE(Playing(b));
  // The entry whose sample is on the channel can still stop it.
  audio.StopSample(b);
  EXPECT_FALSE(FSOUND_IsPlaying(taken));
}

TEST_F(Audio, BadIndicesDoNothing) {
  // Runs once without arrays and once with two samples and one song. 2 is the first sample index
  // not loaded, 47 the last sample slot and beyond the song array, and the rest lie outside both.
  // A song that does not exist counts as finished, so waiting for it cannot hang.
  const auto useBadIndices = [this] {
    for (int i : {-1, 2, 47, 1000, INT_MIN, INT_MAX}) {
      audio.PlaySample(i);
      audio.StopSample(i);
      audio.SetSoundPos(i, CVector3(1, 2, 3));
      audio.PlayMusic(i);
      audio.StopMusic(i);
      EXPECT_TRUE(audio.IsSongFinished(i)) << i;
    }
  };
  useBadIndices();  // no arrays yet
  // The calls that take no index must cope with missing arrays as well.
  audio.SetGlobalMusicVolume(100);
  audio.StopAllMusic();
  audio.Update();

  ASSERT_TRUE(audio.SetNumberOfChannels(48, 48, 12));
  ASSERT_EQ(audio.LoadSoundfile2D("long.wav", true, kPack), 0);
  ASSERT_EQ(audio.LoadSoundfile2D("long.wav", true, kPack), 1);
  ASSERT_EQ(audio.LoadMusic("track.mp3", true, kPack), 0);
  useBadIndices();
  // Two looping samples are loaded, so a bad index that reached either of them would leave a
  // channel busy.
  for (int channel = 0; channel < 48; ++channel) EXPECT_FALSE(FSOUND_IsPlaying(channel));

  // A failed replace leaves an empty entry that plays nothing.
  EXPECT_EQ(audio.ReplaceSoundfile2D(1, "nothere.wav", false, nullptr), -1);
  EXPECT_EQ(audio.samples[1].sample, nullptr);
  audio.PlaySample(1);
  audio.StopSample(1);
  for (int channel = 0; channel < 48; ++channel) EXPECT_FALSE(FSOUND_IsPlaying(channel));
  // An extreme volume must not keep a valid song from playing.
  audio.SetGlobalMusicVolume(UINT_MAX);
  audio.PlayMusic(0);
  EXPECT_FALSE(audio.IsSongFinished(0));
}

TEST_F(Audio, ListenerAndSoundPositions) {
  ASSERT_TRUE(audio.SetNumberOfChannels(48, 48, 12));
  audio.SetListenerPos(CVector3(1, 2, 3), CVector3(0, 1, 0), CVector3(0, 0, 1));
  const FSOUND_TestListener l = FSOUND_Test_GetListener();
  // The rows are position, velocity, forward and top. Forward comes back with its y negated, (0,
  // 1, 0) as (0, -1, 0), while the position keeps its y.
  const float expected[4][3] = {{1, 2, 3}, {0, 0, 0}, {0, -1, 0}, {0, 0, 1}};
  const float* got[4] = {l.position, l.velocity, l.forward, l.top};
  for (int v = 0; v < 4; ++v)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(got[v][k], expected[v][k]) << v << " " << k;

  // With the map's y downwards, +x is on the listener's right; 3-D samples fade beyond 20 units.
  audio.SetListenerPos(CVector3(0, 0, 0), CVector3(0, 1, 0), CVector3(0, 0, 1));
  const int placed = audio.LoadSoundfile3D("long.wav", true, kPack);
  const int other = audio.LoadSoundfile3D("long.wav", true, kPack);
  audio.PlaySample(placed);
  // Gain is 20 divided by the distance, at most 1: 100 units give 0.2 and 10 units give 1. Pan
  // depends on direction alone, so 10 units to the right is as far right as 100, and straight
  // ahead is centred.
  struct Case {
    CVector3 pos;
    float gain, pan;
  } const cases[] = {{CVector3(100, 0, 0), 0.2f, 1.0f},
                     {CVector3(-100, 0, 0), 0.2f, -1.0f},
                     {CVector3(0, 100, 0), 0.2f, 0.0f},
                     {CVector3(10, 0, 0), 1.0f, 1.0f}};
  FSOUND_TestChannel state;
  const int channel = audio.samples[placed].channel;
  for (const Case& c : cases) {
    audio.SetSoundPos(placed, c.pos);
    audio.Update();
    ASSERT_TRUE(FSOUND_Test_GetChannel(channel, &state));
    EXPECT_NEAR(state.gain, c.gain, 1e-5) << c.pos.x << " " << c.pos.y;
    EXPECT_NEAR(state.pan, c.pan, 1e-5) << c.pos.x << " " << c.pos.y;
  }

  // Once another sample has the channel, the old entry no longer moves it.
  FSOUND_StopSound(channel);
  audio.PlaySample(other);
  ASSERT_EQ(audio.samples[other].channel, channel);
  audio.SetSoundPos(placed, CVector3(-500, 0, 0));
  ASSERT_TRUE(FSOUND_Test_GetChannel(channel, &state));
  // The second sample was not moved and sounds at the listener, with full gain in the centre. Had
  // the call reached it, 500 units to the left would give a gain of 0.04 and a pan of -1.
  EXPECT_EQ(state.gain, 1.0f);
  EXPECT_EQ(state.pan, 0.0f);
}

TEST_F(Audio, WithoutASoundDeviceTheGameStillStarts) {
  // Has to be set before SetNumberOfChannels, which starts the sound system. The start then still
  // succeeds, silently and without a box.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_TRUE(audio.SetNumberOfChannels(48, 48, 12));
  EXPECT_TRUE(FSOUND_Test_IsSilent());
  EXPECT_TRUE(boxes.Boxes().empty());
  ASSERT_EQ(audio.LoadSoundfile2D("click.wav", false, kPack), 0);
  ASSERT_EQ(audio.LoadSoundfile2D("track.mp3", true, kPack), 1);
  audio.PlaySample(1);
  audio.PlaySample(0);
  // Channels are given out in playing order, not loading order: sample 1 was played first and has
  // channel 0.
  EXPECT_EQ(audio.samples[1].channel, 0);
  EXPECT_EQ(audio.samples[0].channel, 1);
  // Silent channels keep their state, so code that asks whether a sound is playing gets the usual
  // answers.
  EXPECT_TRUE(Playing(1));
  audio.StopSample(1);
  EXPECT_FALSE(FSOUND_IsPlaying(0));
  ASSERT_EQ(audio.LoadMusic("track.mp3", true, kPack), 0);
  audio.PlayMusic(0);
  // A looping song stays unfinished without a device too, until it is stopped.
  EXPECT_FALSE(audio.IsSongFinished(0));
  audio.StopAllMusic();
  EXPECT_TRUE(audio.IsSongFinished(0));
}
