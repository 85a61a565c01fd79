#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of handlers called in the order they were added. Handlers added or removed while the
// event is being raised take effect from the next raise.
template <typename... Args>
class Event {
  public:
    // Identifies one added handler, for removal.
    using Id = int;

    // Adds a handler and returns its id.
    Id Add(std::function<void(Args...)> fn) {
        handlers_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    // Removes the handler with the given id.
    void Remove(Id id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.id == id; });
    }
    // Removes every handler.
    void Clear() { handlers_.clear(); }
    // Calls every handler.
    void Invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& h : copy) h.fn(args...);
    }
    // Number of handlers.
    size_t Count() const { return handlers_.size(); }

  private:
    struct Handler {
        Id id;
        std::function<void(Args...)> fn;
    };
    std::vector<Handler> handlers_;
    Id lastId_ = 0;
};

}  // namespace engine
