// Arrays indexed from 1, as the model's per-channel arrays and the pending
// slots are; every access is range-checked.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace z9k {

template <class T, std::size_t N>
class OneBased {
 public:
  T& operator[](std::size_t i) { return items_[check(i)]; }
  const T& operator[](std::size_t i) const { return items_[check(i)]; }
  static constexpr std::size_t size() { return N; }
  void fill(const T& v) { items_.fill(v); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t check(std::size_t i) {
    if (i < 1 || i > N) throw std::out_of_range("one-based index out of range");
    return i - 1;
  }
  std::array<T, N> items_{};
};

}  // namespace z9k
