// The game's logging facade. The shipped build writes nothing through it; configure with
// VOYAGE_LOG_FACADE=ON to see its lines on stderr. Lines that must always reach the console
// belong in the engine's debug log, not here.
#pragma once

#include <string_view>

// A colour for highlighted debug lines, RGBA components in 0..1.
struct LogColor {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
};

class Log {
 public:
  Log() = delete;

  static void Debug(std::string_view text);
  static void Debug(std::string_view text, LogColor colour);
  static void Info(std::string_view text);
  static void Error(std::string_view text);
};
