// Event<Args...>: the multicast delegate of the engine. Handlers are added and removed by the id
// Add returns; invoking is safe while handlers add or remove handlers (they see the next Invoke).
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler h) {
    auto list = std::make_shared<List>(*_list);
    list->push_back({++_nextId, std::move(h)});
    _list = std::move(list);
    return _nextId;
  }
  void Remove(int id) {
    auto list = std::make_shared<List>();
    for (auto& e : *_list)
      if (e.id != id) list->push_back(e);
    _list = std::move(list);
  }
  void RemoveAll() { _list = std::make_shared<List>(); }
  size_t count() const { return _list->size(); }
  bool empty() const { return _list->empty(); }

  void Invoke(Args... args) const {
    auto snapshot = _list;  // handlers changing the list do not disturb this call
    for (auto& e : *snapshot) e.handler(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  using List = std::vector<Entry>;
  std::shared_ptr<const List> _list = std::make_shared<List>();
  int _nextId = 0;
};

}  // namespace engine
