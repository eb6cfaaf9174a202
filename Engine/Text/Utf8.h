#pragma once

#include <string_view>
#include <vector>

namespace Engine::Utf8 {

/// Cuts a text into characters by their lead bytes. Any bytes are taken: a stray one is a character of its own.
std::vector<std::string_view> split(std::string_view text);
/// The code point of one character; U+FFFD for a malformed one.
char32_t decode(std::string_view character);

} // namespace Engine::Utf8
