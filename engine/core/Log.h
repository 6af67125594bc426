#pragma once
// The one log of a run, fanned out to sinks: the stderr sink always, the --log file when given, a
// capturing sink in tests. Levels:
//   info, error  the app's own entries (progress and failures of its components);
//   warning      what the engine and the services survived and report themselves: a caught
//                exception, a bad file kept aside, a missing picture or sound.
// Each sink receives whole entries; stderr and file sinks write "LEVEL: MESSAGE", one a line.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
  friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

// Keeps every entry, for tests.
class CaptureSink final : public LogSink {
 public:
  void Write(const LogEntry& entry) override;
  std::vector<LogEntry> Entries() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

// Writes one line per entry to a stream (stderr) or a file opened for appending.
class LineSink final : public LogSink {
 public:
  static std::shared_ptr<LineSink> Stderr();
  static std::shared_ptr<LineSink> File(const std::string& path);  // nullptr when it cannot open
  explicit LineSink(std::FILE* file, bool owned);
  ~LineSink() override;
  LineSink(const LineSink&) = delete;
  LineSink& operator=(const LineSink&) = delete;
  void Write(const LogEntry& entry) override;

 private:
  std::FILE* file_;
  bool owned_;
};

std::string FormatLogLine(const LogEntry& entry);

class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);
  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
  static void ClearSinks();
};

}  // namespace engine
