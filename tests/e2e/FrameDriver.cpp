// End-to-end runs of the real game under Xvfb.
#include "FrameDriver.h"

#include <GL/gl.h>
#include <SDL.h>
#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/GameApp.h"
#include "win32.h"

namespace {

const int kWidth = 1024;
const int kHeight = 768;

// The fixed clock: the counter in nanoseconds, the tick count in milliseconds.
int64_t g_counterNs = 0;
// A counter of 33,400,000 ns gives 1033 ticks. The division drops the fraction, so the ticks can
// lag the counter by just under a millisecond.
uint32_t FixedTicks() { return uint32_t(1000 + g_counterNs / 1000000); }
bool FixedCounter(int64_t* count) {
  *count = g_counterNs;
  return true;
}
// One count is one nanosecond, the unit of g_counterNs, so a 16 ms step is 16,000,000 counts or
// 0.016 s.
bool FixedFrequency(int64_t* frequency) {
  *frequency = 1000000000;
  return true;
}
const Win32Clock kFixedClock = {FixedTicks, FixedCounter, FixedFrequency};

// Where the swap observer puts its frames.
std::vector<Frame>* g_captureAll = nullptr;
// A request for one frame: the swap that fills it also clears it.
Frame* g_captureNext = nullptr;

Frame ReadFrame() {
  Frame frame;
  frame.rgba.resize(size_t(kWidth) * kHeight * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
  return frame;
}

// Runs on each buffer swap once the constructor has registered it. The two targets are
// independent: one collects all swaps, the other takes the first swap after it was set, so a
// second swap in the same pass cannot overwrite it.
void CaptureBeforeSwap() {
  if (g_captureAll) g_captureAll->push_back(ReadFrame());
  if (g_captureNext) {
    *g_captureNext = ReadFrame();
    g_captureNext = nullptr;
  }
}

void Push(SDL_Event& event) { SDL_PushEvent(&event); }

// A button event at the pointer's position.
void PushButton(int button, bool down) {
  // The event takes its position from SDL's own pointer state, so MoveMouse must have finished
  // before a button is pushed.
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = Uint8(button);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = Uint16(x);
  e.button.y = Uint16(y);
  Push(e);
}

void PushKey(unsigned int key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = SDLKey(key);
  Push(e);
}

// The command's exit code, or -1 when the shell was ended by a signal or could not be started.
int Run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keeps spaces and $ in a path from being interpreted by the shell. The string itself must hold no
// single quote, which would end the quoting early.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

std::string BuildDir() { return BK3_BINARY_DIR; }

// Screen row 0 is the last row of the buffer, as y = 0 reads row 767. An empty frame or a point
// outside it gives black, so a test looking for black should check Empty() first.
Rgb Frame::At(int x, int y) const {
  if (Empty() || x < 0 || y < 0 || x >= kWidth || y >= kHeight) return {0, 0, 0};
  const uint8_t* p = &rgba[(size_t(kHeight - 1 - y) * kWidth + size_t(x)) * 4];
  return {p[0], p[1], p[2]};
}

bool Frame::SavePng(const std::string& path) const {
  if (Empty()) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kHeight; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < kWidth; ++x) {
      const Rgb c = At(x, y);
      row[x] = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    }
  }
  // The pixels were written behind cairo's back; it has to be told before it reads the surface
  // again.
  cairo_surface_mark_dirty(surface);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

// The folder is emptied and prepared before it becomes the working directory. An empty Folder()
// afterwards means that the change of directory failed.
FrameDriver::FrameDriver(const std::string& name) {
  folder_ = BuildDir() + "/e2e/" + name;
  Run("rm -rf " + Quoted(folder_) + " && mkdir -p " + Quoted(folder_));
  Run(std::string(BK3_SOURCE_DIR) + "/scripts/prepare-run " + Quoted(BuildDir()) + " " + Quoted(folder_) +
      " > /dev/null");
  char cwd[4096];
  previousDir_ = getcwd(cwd, sizeof cwd) ? cwd : ".";
  if (chdir(folder_.c_str()) != 0) folder_.clear();
  g_counterNs = 0;
  Win32_SetClock(&kFixedClock);
  SetSwapObserver(CaptureBeforeSwap);
}

// The capture globals can point into this object's members, so the observer and both pointers are
// cleared before those members go.
FrameDriver::~FrameDriver() {
  SetSwapObserver(nullptr);
  g_captureAll = nullptr;
  g_captureNext = nullptr;
  Win32_SetClock(nullptr);
  if (chdir(previousDir_.c_str()) != 0) {
  }
}

std::string FrameDriver::RunPath(const std::string& file) const { return folder_ + "/" + file; }

void FrameDriver::CopyData(const std::string& file) {
  const std::string path = RunPath("data/" + file);
  // The entry in data/ may be a link to the generated file. Removing it first makes a separate
  // copy instead of writing through the link.
  Run("cp --remove-destination " + Quoted(BuildDir() + "/data/" + file) + " " + Quoted(path));
}

void FrameDriver::RemoveData(const std::string& file) { std::remove(RunPath("data/" + file).c_str()); }

void FrameDriver::WriteData(const std::string& file, const std::string& bytes) {
  const std::string path = RunPath("data/" + file);
  // As in CopyData, the link goes first; opening it with trunc would empty the generated file that
  // other runs share.
  std::remove(path.c_str());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string FrameDriver::ReadRunFile(const std::string& file) const {
  std::ifstream in(RunPath(file), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FrameDriver::StartUp() {
  startUpFrames_.clear();
  g_captureAll = &startUpFrames_;
  const bool ok = GameStartUp();
  g_captureAll = nullptr;
  return ok;
}

// Rounds each step to whole nanoseconds: 16.0 ms adds 16,000,000.
void FrameDriver::AdvanceClock(float ms) { g_counterNs += int64_t(std::llround(double(ms) * 1e6)); }

void FrameDriver::RunFrames(int n, float ms) {
  for (int i = 0; i < n; ++i) {
    AdvanceClock(ms);
    // Reading pixels back is slow, so just the last pass asks for its frame.
    if (i == n - 1) g_captureNext = &lastFrame_;
    GameLoopPass();
  }
  // If the last pass did not swap, the request is still open. It is dropped here so that a later
  // swap cannot fill lastFrame_, which then keeps its earlier picture.
  g_captureNext = nullptr;
}

void FrameDriver::DrawFrame(const std::function<void()>& draw) {
  draw();
  g_captureNext = &lastFrame_;
  SwapGameBuffers();
  g_captureNext = nullptr;
}

// The condition is tested before each pass, so nothing runs if it already holds; the final test
// catches one met by the last pass.
bool FrameDriver::RunUntil(const std::function<bool()>& done, int maxFrames, float ms) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    RunFrames(1, ms);
  }
  return done();
}

int FrameDriver::ShutDown() { return GameShutDown(); }

void FrameDriver::MoveMouse(int x, int y) {
  SDL_WarpMouse(Uint16(x), Uint16(y));
  // The X server reports a warp some time later, so this waits up to 400 times 5 ms, about two
  // seconds of real time. The game clock stands still meanwhile, and a timeout is not reported.
  for (int i = 0; i < 400; ++i) {
    SDL_PumpEvents();
    int mx = -1, my = -1;
    SDL_GetMouseState(&mx, &my);
    if (mx == x && my == y) return;
    usleep(5000);
  }
}

void FrameDriver::ButtonDown(int button) { PushButton(button, true); }

void FrameDriver::ButtonUp(int button) { PushButton(button, false); }

// Press and release are both queued before the next pass, which therefore sees them together.
void FrameDriver::Click(int x, int y, int button) {
  MoveMouse(x, y);
  ButtonDown(button);
  ButtonUp(button);
}

void FrameDriver::KeyDown(unsigned int key) { PushKey(key, true); }

void FrameDriver::KeyUp(unsigned int key) { PushKey(key, false); }

// Both events reach the same pass. For a key that must stay down during a pass, use KeyDown,
// RunFrames and KeyUp separately.
void FrameDriver::Key(unsigned int key) {
  KeyDown(key);
  KeyUp(key);
}

void FrameDriver::Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
}

void FrameDriver::SetActive(bool active) {
  SDL_Event e{};
  e.type = SDL_ACTIVEEVENT;
  e.active.gain = active ? 1 : 0;
  e.active.state = SDL_APPINPUTFOCUS;
  Push(e);
}

// The environment text goes unquoted into the command, so it may hold several assignments
// separated by spaces. runFolder must be absolute, because the shell has already changed into it
// when it opens the error file. With --preserve-status a timed-out program still yields its own
// exit code rather than timeout's 124.
ProgramRun RunGameProgram(const std::string& runFolder, const std::string& environment, int timeoutSeconds) {
  const std::string errFile = runFolder + "/stderr.txt";
  const std::string command = "cd " + Quoted(runFolder) + " && env " + environment +
                              " timeout --preserve-status -s TERM " + std::to_string(timeoutSeconds) + " " +
                              Quoted(BuildDir() + "/Bulwark3") + " > /dev/null 2> " + Quoted(errFile);
  ProgramRun result;
  result.exitCode = Run(command);
  std::ifstream in(errFile, std::ios::binary);
  result.standardError.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return result;
}
