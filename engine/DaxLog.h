// A text log file that every write opens in append mode and closes again.
#pragma once

#include <string>

#include "DaxExport.h"

class DAX_API CDaxLog {
 public:
  const char* fileName;  // not copied: the caller's string outlives the log

  bool Init(const char* fileName);
  bool UnInit();

  CDaxLog& operator<<(const char* text);
  CDaxLog& operator<<(char value);
  CDaxLog& operator<<(unsigned char value);
  CDaxLog& operator<<(int value);
  CDaxLog& operator<<(unsigned int value);
  CDaxLog& operator<<(float value);
  CDaxLog& operator<<(double value);

  // Message boxes owned by the engine window; nothing goes to the file.
  void Msg(const char* text, const char* caption, unsigned int type);
  void Msg(std::string text, const char* caption, unsigned int type);
  void Msg(char value, const char* caption, unsigned int type);
  void Msg(short value, const char* caption, unsigned int type);
  void Msg(unsigned short value, const char* caption, unsigned int type);
  void Msg(int value, const char* caption, unsigned int type);
  void Msg(long value, const char* caption, unsigned int type);
  void Msg(unsigned long value, const char* caption, unsigned int type);
  void Msg(unsigned int value, const char* caption, unsigned int type);
  void Msg(float value, const char* caption, unsigned int type);
  void Msg(double value, const char* caption, unsigned int type);
  void Msg(long double value, const char* caption, unsigned int type);

 private:
  void Write(const char* text);
};
