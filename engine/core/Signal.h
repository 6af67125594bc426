#pragma once
// A notification with owner-bound subscribers. A subscriber whose owner has gone (its life token
// expired, as a component's does when it is marked for destroy) is skipped and dropped, so a
// destroyed component never receives a call even though it never unsubscribed.
#include <functional>
#include <memory>
#include <vector>

namespace engine {
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  void Connect(std::weak_ptr<void> owner, Handler handler) {
    subscribers_.push_back({std::move(owner), std::move(handler)});
  }
  // Subscribers added while emitting are called from the next emission on.
  void Emit(Args... args) {
    const std::size_t count = subscribers_.size();
    for (std::size_t i = 0; i < count && i < subscribers_.size(); ++i) {
      if (subscribers_[i].owner.expired()) continue;
      Handler h = subscribers_[i].handler;  // a handler may connect others and reallocate the list
      h(args...);
    }
    std::erase_if(subscribers_, [](const Sub& s) { return s.owner.expired(); });
  }
  std::size_t LiveCount() const {
    std::size_t n = 0;
    for (auto& s : subscribers_)
      if (!s.owner.expired()) ++n;
    return n;
  }
  void Clear() { subscribers_.clear(); }

 private:
  struct Sub {
    std::weak_ptr<void> owner;
    Handler handler;
  };
  std::vector<Sub> subscribers_;
};
}  // namespace engine
