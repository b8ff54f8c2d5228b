// Lifetime tokens: a Ref<T> to a node or component turns null once the object is destroyed, so a
// stale scene reference reads as "none" instead of dangling.
#pragma once

#include <memory>

namespace engine {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : _life(std::make_shared<LifeToken>()) {}
  virtual ~Object() { _life->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::weak_ptr<LifeToken> lifeToken() const { return _life; }
  bool alive() const { return _life->alive; }

 protected:
  void MarkDead() { _life->alive = false; }

 private:
  std::shared_ptr<LifeToken> _life;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : _ptr(p) {  // NOLINT: implicit on purpose, like a pointer
    if (p) _life = p->lifeToken();
  }
  T* get() const {
    auto l = _life.lock();
    return l && l->alive ? _ptr : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<LifeToken> _life;
};

}  // namespace engine
