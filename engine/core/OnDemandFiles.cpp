#include "engine/core/OnDemandFiles.h"

#include "engine/core/Changes.h"
#include "engine/core/Log.h"
#include "engine/core/Timers.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace engine {
namespace {
enum class State { NotAsked, Queued, Fetching, Local, Failed };
struct Entry {
  OnDemandFile file;
  State state = State::NotAsked;
};
struct Files {
  FileSource* source = nullptr;
  std::map<std::string, Entry, std::less<>> entries;
  std::deque<std::string> now, ahead;  // queued: asked by drawing, asked ahead
  int inFlight = 0;
  std::set<std::string> reported;  // failures already in the log
  int generation = 0;              // retries scheduled before a Reset do nothing
};
Files& F() {
  static Files f;
  return f;
}

Entry* Lookup(const std::string& path) {
  auto it = F().entries.find(path);
  return it == F().entries.end() ? nullptr : &it->second;
}

void Pump() {
  Files& f = F();
  while (f.source && f.inFlight < OnDemandFiles::kInFlight && (!f.now.empty() || !f.ahead.empty())) {
    auto& queue = f.now.empty() ? f.ahead : f.now;
    const std::string path = std::move(queue.front());
    queue.pop_front();
    Entry* e = Lookup(path);
    if (!e || e->state != State::Queued) continue;
    e->state = State::Fetching;
    ++f.inFlight;
    f.source->Fetch(e->file);  // may answer at once, which pumps again: the loop re-checks
  }
}

void Finish(Entry& e, State to) {
  if (e.state != State::Fetching) return;  // an answer nobody waits for (after a Reset, twice)
  e.state = to;
  --F().inFlight;
}

// Whether the file can be read now; asks for a file not asked for yet into `queue`.
bool Ask(const std::string& path, bool drawing) {
  Files& f = F();
  if (!f.source) return true;
  Entry* e = Lookup(path);
  if (!e) return true;  // not fetched on demand: a file of the assets themselves
  switch (e->state) {
    case State::Local:
      return true;
    case State::Fetching:
    case State::Failed:
      return false;
    case State::Queued:
      // Wanted ahead, now on screen: it goes before the rest of what was asked ahead.
      if (drawing) {
        if (auto it = std::find(f.ahead.begin(), f.ahead.end(), path); it != f.ahead.end()) {
          f.ahead.erase(it);
          f.now.push_back(path);
        }
      }
      return false;
    case State::NotAsked:
      e->state = State::Queued;
      (drawing ? f.now : f.ahead).push_back(path);
      Pump();
      return e->state == State::Local;
  }
  return false;
}
}  // namespace

void OnDemandFiles::Use(FileSource* source, std::vector<OnDemandFile> index) {
  Reset();
  F().source = source;
  for (auto& file : index) {
    std::string path = file.path;
    F().entries[path] = Entry{std::move(file), State::NotAsked};
  }
}

const OnDemandFile* OnDemandFiles::Find(const std::string& path) {
  const Entry* e = Lookup(path);
  return e ? &e->file : nullptr;
}

bool OnDemandFiles::Ready(const std::string& path) { return Ask(path, true); }
bool OnDemandFiles::Want(const std::string& path) { return Ask(path, false); }

std::size_t OnDemandFiles::Waiting() {
  return static_cast<std::size_t>(F().inFlight) + F().now.size() + F().ahead.size();
}

void OnDemandFiles::Arrived(const std::string& path) {
  Entry* e = Lookup(path);
  if (!e) return;
  Finish(*e, State::Local);
  Changes::Mark();
  Pump();
}

void OnDemandFiles::Failed(const std::string& path, const std::string& why) {
  Entry* e = Lookup(path);
  if (!e || e->state != State::Fetching) return;
  Finish(*e, State::Failed);
  if (F().reported.insert(path).second)
    Log::Warning("cannot fetch " + path + " (" + why +
                 "); its placeholder shows until it arrives, tried again every few seconds");
  // Asked again when drawn after the pause; where no timer runs, at the next ask.
  auto retry = [path, generation = F().generation] {
    if (generation != F().generation) return;
    if (Entry* again = Lookup(path); again && again->state == State::Failed) again->state = State::NotAsked;
    Changes::Mark();
  };
  if (Timers::Available())
    Timers::After(kRetrySeconds, retry);
  else
    retry();
  Pump();
}

void OnDemandFiles::Reset() {
  const int generation = F().generation + 1;
  F() = Files{};
  F().generation = generation;
}
}  // namespace engine
