// Notifying<T>: a field that reads and writes like a plain value (`button->interactable = false`)
// and calls its owner back when an assignment changes it, so the owner reacts to the change
// instead of checking every frame.
#pragma once

#include <functional>
#include <utility>

namespace engine {

template <class T>
class Notifying {
 public:
  // The owner passes the reaction; it runs after the value has changed, never for an equal value.
  Notifying(T value, std::function<void()> onChange) : _value(std::move(value)), _onChange(std::move(onChange)) {}
  // The reaction belongs to one owner: a copy would call back an object it does not belong to.
  Notifying(const Notifying&) = delete;

  Notifying& operator=(T value) {
    if (value == _value) return *this;
    _value = std::move(value);
    if (_onChange) _onChange();
    return *this;
  }
  Notifying& operator=(const Notifying& other) { return *this = other._value; }

  operator const T&() const { return _value; }
  const T& get() const { return _value; }

 private:
  T _value;
  std::function<void()> _onChange;
};

}  // namespace engine
