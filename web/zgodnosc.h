// SPDX-License-Identifier: GPL-3.0-or-later
// Fills in what the C++ library of Debian's Emscripten (libc++ 14) lacks of
// C++20, for the core's sources built into the page; included before each of
// them. Newer libraries have these, and then this header adds nothing.
#pragma once

#include <memory>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std {
template <class T, class = enable_if_t<is_unbounded_array_v<T>>>
unique_ptr<T> make_unique_for_overwrite(size_t n) {
  return unique_ptr<T>(new remove_extent_t<T>[n]);
}
}  // namespace std
#endif
