// SPDX-License-Identifier: GPL-3.0-or-later
// Fills in what the C++ library of Debian's Emscripten (libc++ 14) lacks of
// C++20, for the core's sources built into the page; included before each of
// them. Newer libraries have these, and then this header adds nothing.
#pragma once

#include <memory>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#include <algorithm>
#include <iterator>

namespace std {
template <class T, class = enable_if_t<is_unbounded_array_v<T>>>
unique_ptr<T> make_unique_for_overwrite(size_t n) {
  return unique_ptr<T>(new remove_extent_t<T>[n]);
}

// The range forms of the algorithms the core uses, over a whole range with
// the default projection.
namespace ranges {
inline constexpr struct {
  template <class Zakres, class Warunek>
  constexpr bool operator()(Zakres&& zakres, Warunek warunek) const {
    return std::all_of(std::begin(zakres), std::end(zakres), warunek);
  }
} all_of;
inline constexpr struct {
  template <class Zakres, class T>
  constexpr auto operator()(Zakres&& zakres, const T& wartosc) const {
    return std::find(std::begin(zakres), std::end(zakres), wartosc);
  }
} find;
}  // namespace ranges
}  // namespace std
#endif
