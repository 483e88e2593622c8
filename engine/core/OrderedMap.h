/*
 * Keeps the pairs in a vector, in insertion order, beside a hash index from key to position; a
 * change of keys has to update both. References and pointers from operator[] and Find point into
 * the vector, so an insertion or Erase can invalidate them. Keys must not be changed while
 * iterating, since the index would not follow.
 */
#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map that iterates in insertion order; re-assigning a key keeps its place.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;

  V& operator[](const K& key) {
    auto it = index_.find(key);
    if (it != index_.end()) return items_[it->second].second;
    index_.emplace(key, items_.size());
    items_.emplace_back(key, V{});
    return items_.back().second;
  }
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  bool Contains(const K& key) const { return index_.count(key) != 0; }
  bool Erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    size_t at = it->second;
    index_.erase(it);
    items_.erase(items_.begin() + at);
    // Later items have moved down by one, so their positions follow: erasing position 1 of 4 turns
    // 2 and 3 into 1 and 2. This makes Erase linear in the map's size.
    for (auto& [k, i] : index_)
      if (i > at) --i;
    return true;
  }
  void Clear() {
    items_.clear();
    index_.clear();
  }
  size_t Size() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<value_type> items_;
  std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace engine
