// A host's whole start-up and shut-down of the engine, as the game does it: the engine log byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "SoundFixtures.h"
#include "BuildConfig.h"
#include "DaxEngine.h"
#include "PackWriter.h"
#include "TexCore.h"
#include "TestSupport.h"

namespace {

// Runs the engine through one complete life and compares the log it leaves with a fixed text. The
// test first writes its own font, sound and pack files, then initialises the engine, opens the
// window, loads from the packs, plays a sample and shuts down. The log is read only after UnInit,
// because its last lines are written during shut-down. A change to a log message or to the order
// of the subsystems therefore fails the test.
CDaxCore engine;  // zeroed, as the host keeps it

const std::string kRule(77, '-');

// Transparent white with an opaque diagonal: index i * 256 + i is the pixel at column i of row i.
TestImage FontImage() {
  TestImage img{256, 256, std::vector<Rgba>(256 * 256, Rgba{255, 255, 255, 0})};
  for (int i = 0; i < 256; ++i) img.pixels[size_t(i * 256 + i)] = Rgba{255, 255, 255, 255};
  return img;
}

}  // namespace

TEST(EngineStartUp, CompleteEngineLog) {
  ScratchDir dir("engine-startup");
  WriteFileBytes("Font01.tga", TgaBytes(FontImage(), 32, false));
  WriteFileBytes("Button.wav", sound_fixtures::SquareWav(0.1));
  std::string error;
  ASSERT_TRUE(WritePack("Graphics.dp3", {{"Font01.tga", "Font01.tga"}}, BK3_PACK_PHRASE, &error)) << error;
  ASSERT_TRUE(WritePack("SoundFX.dp3", {{"Button.wav", "Button.wav"}}, BK3_PACK_PHRASE, &error)) << error;
  // 2048 bytes make 512 four-byte values, all zero.
  WriteFileBytes("Fontwidth_std.fwf", std::string(2048, '\0'));

  // The calls below go through the engine's video, texMan and audio pointers, so a failed Init has
  // to end the test here.
  ASSERT_TRUE(engine.Init());
  ASSERT_TRUE(engine.video->CreateWindowGL(1024, 768, 32, 0xC000000B, "Bulwark 3", true));
  engine.video->InitGL();
  EXPECT_TRUE(engine.video->InitExtensions());
  EXPECT_TRUE(engine.texMan->SetNumberOfTextures(256));
  EXPECT_TRUE(engine.audio->SetNumberOfChannels(48, 48, 12));
  // This must be the phrase the packs were written with, and it is set before the first load from
  // them.
  engine.crypter.SetPassword(BK3_PACK_PHRASE);
  EXPECT_TRUE(engine.video->text.LoadFontFile("Font01.tga", "Graphics.dp3"));
  EXPECT_TRUE(engine.video->text.LoadFontWidthFile("Fontwidth_std.fwf", nullptr));
  // The result is the sound's index, 0 for the first one loaded, which PlaySample then takes.
  EXPECT_EQ(engine.audio->LoadSoundfile2D("Button.wav", false, "SoundFX.dp3"), 0);
  engine.audio->PlaySample(0);
  EXPECT_NE(engine.video->GetWindowHandle(), nullptr);
  EXPECT_TRUE(engine.UnInit());

  // Between the two rules only the extension override and the 256 texture slots leave a message;
  // setting the channels, loading the font and playing the sound add nothing. Shut-down runs in
  // the reverse order of start-up, with no line for the Crypter, and the text ends at the Log
  // entry without a "done!".
  const std::string expected =
      "This is the DaxEngine log file\nThis engine's build number is 0.0.224\n\n"
      " -> Initializing SDL and OpenGL...\n   -> Initializing SDL:  SDL_Init(SDL_INIT_VIDEO)..."
      "done!\n   -> Setting SDL exit function:  atexit(SDL_Quit)...done!\n"
      "   -> Leaving Init-function (return value TRUE)\ndone!\n\n"
      " -> Initializing InputHandler...\n   -> Initializing variables:  Setting all keystates and pointers..."
      "done!\n   -> Setting quit flag:  FALSE...done!\n   -> Leaving Init-function (return value TRUE)\n"
      "done!\n\n"
      " -> Initializing Crypter...done!\n\n"
      " -> Initializing Texture manager...\n   -> Initializing DevIL:  ilInit() and iluInit()...done!\n"
      "   -> Leaving Init-function (return value TRUE)\ndone!\n\n"
      " -> Initializing Audio manager...done!\n\n"
      " -> Initializing Timer...done!\n\n"
      " -> Initializing Pack manager...done!\n\n"
      "\nEngine setup is done. Game loop messages start here:\n" + kRule + "\n\n" +
      "\n   -> Overriding extension check!"
      "\n   -> Creating arrays:  Allocating memory for 256 slots...done!\n"
      "   -> Setting variables:  FALSE...done!\n   -> Leaving Init-function (return value TRUE)\n"
      "\n\n" + kRule + "\nGame loop messages end here. Engine deinitialization starts here:\n\n"
      "\n\n <- Deinitializing Pack manager...done!\n"
      "\n\n <- Deinitializing Timer...done!\n"
      "\n\n <- Deinitializing Audio manager..."
      "<Stopping Playback>...done!...<Deleting Arrays>...done!...<Closing FSOUND>...done!...done!\n"
      "\n\n <- Deinitializing Texture manager...done!\n"
      "\n\n <- Deinitializing InputHandler...done!\n"
      "\n <- Deinitializing SDL and OpenGL...done!\n"
      " <- Deinitializing Log...";
  EXPECT_EQ(ReadFileBytes("logEngine.txt"), expected);
}
