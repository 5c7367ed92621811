// End-to-end runs of the real game under Xvfb: the program's own start-up, main-loop pass and
// shut-down, with a fixed clock and input events put into SDL's event queue, and the frames read
// back just before their buffer swap.
//
// One driver per process (the game is a set of globals). The X display comes from DISPLAY
// (scripts/test starts Xvfb); sound runs on SDL's dummy driver unless SDL_AUDIODRIVER is set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// One frame as read before its swap: 1024 x 768 RGBA, rows bottom-up as OpenGL gives them.
struct Frame {
  std::vector<uint8_t> rgba;
  bool Empty() const { return rgba.empty(); }
  // Screen pixel, origin top-left.
  Rgb At(int x, int y) const;
  bool SavePng(const std::string& path) const;
};

class FrameDriver {
 public:
  // Makes a fresh run folder build/e2e/<name>/ with data/ linked to the generated data of the
  // build tree, makes it the working directory and fixes the clock (ticks and counter) at 1000 ms.
  explicit FrameDriver(const std::string& name);
  ~FrameDriver();

  // Path of a file in the run folder ("data/BK3Config.cfg", "logGame.txt").
  std::string RunPath(const std::string& file) const;
  // data/<file> as a real copy of the generated file (a test may then change it), removed, or written.
  void CopyData(const std::string& file);
  void RemoveData(const std::string& file);
  void WriteData(const std::string& file, const std::string& bytes);
  std::string ReadRunFile(const std::string& file) const;

  // The game's start-up; every swap on the way is captured (StartUpFrames).
  bool StartUp();
  const std::vector<Frame>& StartUpFrames() const { return startUpFrames_; }
  // n passes of the main loop; the clock moves by ms before each; the last pass's frame is kept.
  void RunFrames(int n, float ms);
  // Passes until done() holds (true) or maxFrames passed (false).
  bool RunUntil(const std::function<bool()>& done, int maxFrames, float ms);
  // The game's shut-down: its exit code.
  int ShutDown();

  // Input, handled by the next pass's event pump.
  void MoveMouse(int x, int y);  // SDL_WarpMouse, pumped until SDL reports the new position
  void Click(int x, int y, int button = 1);  // move, press, release
  void ButtonDown(int button);
  void ButtonUp(int button);
  void Key(unsigned int key);  // press and release of an SDL key symbol (27 ESC, 'a', ...)
  void KeyDown(unsigned int key);
  void KeyUp(unsigned int key);
  void Quit();                  // SDL_QUIT, as the window's close button sends it
  void SetActive(bool active);  // the window gains or loses the focus
  // Moves the clock without a pass (time spent elsewhere).
  void AdvanceClock(float ms);
  // One frame drawn by draw() in place of a pass, for a part of a screen that no pass reaches yet;
  // read before its swap and kept as the last frame.
  void DrawFrame(const std::function<void()>& draw);

  // The frame of the last pass, read just before its swap.
  const Frame& LastFrame() const { return lastFrame_; }
  Rgb ReadPixel(int x, int y) const { return lastFrame_.At(x, y); }
  bool Screenshot(const std::string& pngPath) const { return lastFrame_.SavePng(pngPath); }

  std::string GameLog() const { return ReadRunFile("logGame.txt"); }
  std::string EngineLog() const { return ReadRunFile("logEngine.txt"); }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  std::string previousDir_;
  std::vector<Frame> startUpFrames_;
  Frame lastFrame_;
};

// The exit code and standard error of the real program started in a run folder, with extra
// environment assignments ("SDL_VIDEODRIVER=dummy"). The program must end by itself within
// timeoutSeconds, else it gets SIGTERM (SDL's quit) once that time is up.
struct ProgramRun {
  int exitCode;
  std::string standardError;
};
ProgramRun RunGameProgram(const std::string& runFolder, const std::string& environment, int timeoutSeconds);

// The build tree (holding Bulwark3 and data/).
std::string BuildDir();
