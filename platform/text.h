#pragma once

// Small helpers for labels and messages.

#include <concepts>
#include <string>
#include <string_view>

namespace morva {

/// The text without the blanks at its two ends.
[[nodiscard]] std::string_view trimmed(std::string_view text);

[[nodiscard]] inline bool is_blank(std::string_view text) { return trimmed(text).empty(); }

/// The text cut, or filled with blanks, to `width` characters.
[[nodiscard]] std::string padded(std::string_view text, int width);

[[nodiscard]] inline std::string to_text(std::string_view text) { return std::string(text); }
[[nodiscard]] std::string to_text(double value);
[[nodiscard]] std::string to_text(std::integral auto value) { return std::to_string(value); }

/// Joins texts and numbers into a message: `join("frame ", 3, " is ", 0.5, " m high")`.
template <class... Pieces>
[[nodiscard]] std::string join(const Pieces&... pieces) {
  std::string message;
  ((message += to_text(pieces)), ...);
  return message;
}

}  // namespace morva
