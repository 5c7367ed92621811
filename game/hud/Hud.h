// The heads-up display of the game view, the timed radio messages and the bilingual text table.
#pragma once

#include <cstdint>
#include <vector>

// One timed radio message, from a MSG line of an operation file.
struct CRadioMessage {
  float x;          // left edge of the text; the portrait is drawn 140 pixels left of it
  float y;          // first line of the text; the frame runs from y - 20 to y + 150
  float clock;      // own clock in units of 10 ms, 0 when added
  float start;      // fully shown from this clock value on (fades in over the 50 units before)
  float duration;   // units from start until the end (fades out over the last 50)
  int32_t portrait;  // 0 to 3: index into radioImages
  char text[256];    // 0xAE breaks the line
  bool soundPlayed;  // "Message.wav" has been played for it
};

class CHud {
 public:
  int32_t statBarEmpty;   // "StatBarE.bmp"
  int32_t statBarFull;    // "StatBarF.bmp"
  int32_t hqBarLow;       // "HQHealthBarLow.bmp"
  int32_t hqBarUp;        // "HQHealthBarUp.bmp"
  int32_t radioImages[4];  // "RadioImg01.bmp" .. "RadioImg04.bmp"
  int32_t checkOn;        // "CheckOn.tga"
  int32_t checkOff;       // "CheckOff.tga"
  std::vector<CRadioMessage> messages;  // in the order they were added

  // Every texture slot -1 until Init loads it.
  CHud();
  // Loads the ten textures; false at the first that fails.
  bool Init();
  void Draw();
  // Advances the radio messages (clock units of 0.1 per ms).
  void Update(float ms);
  void ClearMessages();
  // Appends a message with its clock at 0 and its sound not yet played; the text is cut at 255 bytes.
  void AddMessage(float x, float y, float start, float duration, int32_t portrait, const char* text);
  // The text of an id in the language of gameConfig.english; "" for ids outside the table.
  const char* GetText(int id);
  // Texture slot as an axis-aligned quad with its top-left corner at (x, y); wrap modes set to clamp.
  void DrawImage(float x, float y, unsigned int slot, float w, float h);
  // A square of side size centred on (x, y), turned by angle degrees.
  void DrawImageRotated(float x, float y, float angle, unsigned int slot, float size);
  // The box behind a radio message; only y is used.
  void DrawMessageFrame(float x, float y);
};

// The alpha a radio message is drawn with at its clock (0..1); false while it is not drawn yet.
bool RadioMessageAlpha(const CRadioMessage& message, float* alpha);

extern CHud hud;
