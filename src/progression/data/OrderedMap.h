// OrderedMap: a dictionary that enumerates its entries in the order they were first added.
// The data tables rely on it: events, achievements and counters are listed in table order.
// Entries are never removed, so references to values stay valid while more are added.
#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <utility>

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<const K, V>;
  using iterator = typename std::deque<value_type>::iterator;
  using const_iterator = typename std::deque<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(const OrderedMap&) = default;
  OrderedMap(OrderedMap&&) noexcept = default;
  // By value and swap: the stored pairs have a const key, so they cannot be assigned one by one.
  OrderedMap& operator=(OrderedMap other) noexcept {
    _entries.swap(other._entries);
    _index.swap(other._index);
    return *this;
  }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  bool contains(const K& key) const { return _index.count(key) != 0; }

  // The value under `key`, or nullptr when there is none.
  V* find(const K& key) {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
  }
  const V* find(const K& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
  }

  // Throws std::out_of_range when `key` is absent.
  V& at(const K& key) {
    if (V* v = find(key)) return *v;
    throw std::out_of_range("OrderedMap: no such key");
  }
  const V& at(const K& key) const {
    if (const V* v = find(key)) return *v;
    throw std::out_of_range("OrderedMap: no such key");
  }

  // Adds a default value at the end when `key` is absent.
  V& operator[](const K& key) {
    if (V* v = find(key)) return *v;
    return append(key, V{});
  }

  // Adds `value` at the end; returns false and changes nothing when `key` is already present.
  bool insert(const K& key, V value) {
    if (contains(key)) return false;
    append(key, std::move(value));
    return true;
  }

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

 private:
  V& append(const K& key, V value) {
    _entries.emplace_back(key, std::move(value));
    _index.emplace(key, _entries.size() - 1);
    return _entries.back().second;
  }

  std::deque<value_type> _entries;
  std::unordered_map<K, std::size_t> _index;
};
