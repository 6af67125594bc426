#pragma once
// The source behind a service: replaced on the main thread, read from any thread. The slot is never
// destroyed: a source's worker must not outlive the main-thread queue at exit, so the app releases
// the source itself (Use(nullptr)) instead of leaving it to static destruction. The old source is
// let go outside the lock, since letting go of one may join its worker thread.
#include <memory>
#include <mutex>
#include <utility>

namespace services {
template <class Source>
class SourceSlot {
 public:
  static SourceSlot& Instance() {
    static auto* slot = new SourceSlot;
    return *slot;
  }
  void Use(std::shared_ptr<Source> source) {
    std::shared_ptr<Source> old;
    {
      std::lock_guard lock(mutex_);
      old = std::exchange(source_, std::move(source));
    }
  }  // `old` is let go here, outside the lock
  std::shared_ptr<Source> Current() const {
    std::lock_guard lock(mutex_);
    return source_;
  }

 private:
  SourceSlot() = default;
  mutable std::mutex mutex_;
  std::shared_ptr<Source> source_;
};
}  // namespace services
