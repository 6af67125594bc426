/*
 * Sends each log entry to the registered sinks, one after another, on the thread that logs. One
 * mutex guards the list and is held while the sinks write, so all of them receive entries in the
 * same order. A sink's Write must therefore not call Log itself: the mutex is not recursive.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
std::mutex& SinksMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::shared_ptr<LogSink>>& Sinks() {
  static std::vector<std::shared_ptr<LogSink>> s;
  return s;
}
}  // namespace

void CaptureSink::Write(const LogEntry& entry) {
  // Entries and Clear do not go through Log's mutex, so the sink needs a lock of its own.
  std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}
std::vector<LogEntry> CaptureSink::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}
void CaptureSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

std::string FormatLogLine(const LogEntry& entry) {
  std::string line = entry.level == LogLevel::Info      ? "info: "
                     : entry.level == LogLevel::Warning ? "warning: "
                                                        : "error: ";
  line += entry.message;
  return line;
}

LineSink::LineSink(std::FILE* file, bool owned) : file_(file), owned_(owned) {}
LineSink::~LineSink() {
  // The stderr sink is made with owned false, so destroying it leaves the stream open for the rest
  // of the process.
  if (owned_ && file_) std::fclose(file_);
}
std::shared_ptr<LineSink> LineSink::Stderr() { return std::make_shared<LineSink>(stderr, false); }
std::shared_ptr<LineSink> LineSink::File(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) return nullptr;
  return std::make_shared<LineSink>(f, true);
}
void LineSink::Write(const LogEntry& entry) {
  std::string line = FormatLogLine(entry);
  line += '\n';
  // The newline is already joined to the text, so an entry goes out in one call; the flush then
  // keeps it if the process dies soon after.
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Write(LogLevel level, std::string_view message) {
  LogEntry entry{level, std::string(message)};
  std::lock_guard lock(SinksMutex());
  for (auto& sink : Sinks()) sink->Write(entry);
}
void Log::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(SinksMutex());
  Sinks().push_back(std::move(sink));
}
void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(SinksMutex());
  auto& s = Sinks();
  // Compares pointers, so a sink added twice loses both places, and one never added changes
  // nothing.
  s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}
void Log::ClearSinks() {
  std::lock_guard lock(SinksMutex());
  Sinks().clear();
}

}  // namespace engine
