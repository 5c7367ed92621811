// The engine's and the host's text logs.
#include "DaxLog.h"

#include <cstdio>

#include "DaxCore.h"
#include "DaxNumberText.h"
#include "DaxVideo.h"
#include "win32.h"

namespace {

// The engine window once it exists; boxes before that have no owner.
HWND BoxOwner() {
  if (g_core && g_core->video) return g_core->video->GetWindowHandle();
  return nullptr;
}

// digits counts significant digits, not decimals: with 8 of them 0.5 shows as "0.5" and 3 as "3.",
// since the formatter keeps the point.
void ShowNumber(double value, int digits, const char* caption, unsigned int type) {
  char text[kDaxNumberTextSize];
  DaxFormatGeneral(value, digits, text, sizeof text);
  MessageBoxA(BoxOwner(), text, caption, type);
}

// The signed integer overloads of Msg widen to long long, which keeps value and sign, so one
// format serves them. The longest text is 20 characters with its sign, well within the buffer.
void ShowSigned(long long value, const char* caption, unsigned int type) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld", value);
  MessageBoxA(BoxOwner(), text, caption, type);
}

void ShowUnsigned(unsigned long long value, const char* caption, unsigned int type) {
  char text[32];
  std::snprintf(text, sizeof text, "%llu", value);
  MessageBoxA(BoxOwner(), text, caption, type);
}

}  // namespace

bool CDaxLog::Init(const char* name) {
  fileName = name;
  // With a null name nothing is deleted, and Write then drops every text, which turns file logging
  // off.
  if (fileName) DeleteFileA(fileName);  // every run starts a fresh log; a missing file is no error
  return true;
}

bool CDaxLog::UnInit() { return true; }

// The file is closed after every piece, so text already logged is handed to the system even if the
// program dies later. The price is one open per piece: a chain of three << operators opens the
// file three times.
void CDaxLog::Write(const char* text) {
  if (!fileName || !text) return;
  std::FILE* file = std::fopen(fileName, "a");
  if (!file) return;  // an unwritable log drops the text; the program goes on
  std::fputs(text, file);
  std::fclose(file);
}

CDaxLog& CDaxLog::operator<<(const char* text) {
  Write(text);
  return *this;
}

// A char is logged as a number, not as a letter: 'A' gives "65". Going through signed char makes
// byte 0xFF give "-1" whether or not the platform's plain char is signed.
CDaxLog& CDaxLog::operator<<(char value) { return *this << int(static_cast<signed char>(value)); }

CDaxLog& CDaxLog::operator<<(unsigned char value) { return *this << static_cast<unsigned int>(value); }

CDaxLog& CDaxLog::operator<<(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  Write(text);
  return *this;
}

CDaxLog& CDaxLog::operator<<(unsigned int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%u", value);
  Write(text);
  return *this;
}

// Widening exposes the float's rounding error, 0.1f becoming 0.10000000149, but the eight digits
// used for double round it back to "0.1".
CDaxLog& CDaxLog::operator<<(float value) { return *this << static_cast<double>(value); }

CDaxLog& CDaxLog::operator<<(double value) {
  char text[kDaxNumberTextSize];
  // Eight significant digits: 1234567890 has exponent 9, above the limit of 7 for the fixed form,
  // and is logged as "1.2345679e+009".
  DaxFormatGeneral(value, 8, text, sizeof text);
  Write(text);
  return *this;
}

void CDaxLog::Msg(const char* text, const char* caption, unsigned int type) {
  MessageBoxA(BoxOwner(), text, caption, type);
}
void CDaxLog::Msg(std::string text, const char* caption, unsigned int type) {
  MessageBoxA(BoxOwner(), text.c_str(), caption, type);
}
void CDaxLog::Msg(char value, const char* caption, unsigned int type) {
  ShowSigned(static_cast<signed char>(value), caption, type);
}
void CDaxLog::Msg(short value, const char* caption, unsigned int type) { ShowSigned(value, caption, type); }
void CDaxLog::Msg(unsigned short value, const char* caption, unsigned int type) {
  ShowUnsigned(value, caption, type);
}
void CDaxLog::Msg(int value, const char* caption, unsigned int type) { ShowSigned(value, caption, type); }
void CDaxLog::Msg(long value, const char* caption, unsigned int type) { ShowSigned(value, caption, type); }
void CDaxLog::Msg(unsigned long value, const char* caption, unsigned int type) {
  ShowUnsigned(value, caption, type);
}
void CDaxLog::Msg(unsigned int value, const char* caption, unsigned int type) {
  ShowUnsigned(value, caption, type);
}
void CDaxLog::Msg(float value, const char* caption, unsigned int type) { ShowNumber(value, 8, caption, type); }
// Thirty digits go beyond what a double can distinguish, so the box shows the stored binary value:
// 0.1 appears as 0.1000000000000000055 and further digits.
void CDaxLog::Msg(double value, const char* caption, unsigned int type) {
  ShowNumber(value, 30, caption, type);
}
void CDaxLog::Msg(long double value, const char* caption, unsigned int type) {
  // The value is narrowed to double first, so extra long double precision is lost; 62 is the most
  // digits DaxFormatGeneral accepts.
  ShowNumber(static_cast<double>(value), 62, caption, type);
}
