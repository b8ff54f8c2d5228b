// DebugLog: the engine's debug console. Lines go to stderr (unless muted) and to every sink, so
// tests can assert what was logged.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class DebugLog {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static void Info(const std::string& line) { Write(LogLevel::Info, line); }
  static void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
  static void Error(const std::string& line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, const std::string& line);
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Stderr echo on/off (tests mute it to keep output short).
  static void SetEcho(bool on);
};

// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return _lines; }
  bool Contains(const std::string& text) const;
  void Clear() { _lines.clear(); }

 private:
  int _id;
  std::vector<std::string> _lines;
};

}  // namespace engine
