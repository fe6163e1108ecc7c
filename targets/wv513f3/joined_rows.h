// One constexpr array of rows from the arrays that families of rows are
// generated into, in their order.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace wv513f3 {

template <class Row, size_t... N>
constexpr std::array<Row, (N + ...)> joined(const std::array<Row, N>&... parts) {
  std::array<Row, (N + ...)> a{};
  size_t i = 0;
  ((std::copy(parts.begin(), parts.end(), a.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
  return a;
}

}  // namespace wv513f3
