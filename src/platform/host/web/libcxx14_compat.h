#pragma once

// What the engine uses of C++20 and C++17 that emscripten's libc++ 14 does not have yet: the
// browser build includes this before every file. Once libc++ has them, this adds nothing.
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace pellora::compat {

// The shortest text that reads back as the same value, as the standard asks.
template <class Float>
std::to_chars_result ShortestToChars(char* first, char* last, Float value) {
  char text[40] = {};
  int length = 0;
  for (int digits = 1; digits <= std::numeric_limits<Float>::max_digits10; ++digits) {
    length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::isnan(value) || static_cast<Float>(std::strtod(text, nullptr)) == value) break;
  }
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(length));
  return {first + length, std::errc()};
}

}  // namespace pellora::compat

namespace std {

// This clang-format lays a requires-clause out badly.
// clang-format off
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
To bit_cast(const From& from) noexcept {
  // clang-format on
  To to{};
  memcpy(&to, &from, sizeof(To));
  return to;
}

inline to_chars_result to_chars(char* first, char* last, float value) {
  return pellora::compat::ShortestToChars(first, last, value);
}

inline to_chars_result to_chars(char* first, char* last, double value) {
  return pellora::compat::ShortestToChars(first, last, value);
}

// Decimal or exponent notation, as the general format reads it.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  const string text(first, last);
  if (text.empty() || text[0] == '+' || isspace(static_cast<unsigned char>(text[0])))
    return {first, errc::invalid_argument};
  char* end = nullptr;
  errno = 0;
  const double read = strtod(text.c_str(), &end);
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, errc::invalid_argument};
  if (errno == ERANGE) return {stop, errc::result_out_of_range};
  value = read;
  return {stop, errc()};
}

}  // namespace std

#endif
