/*
 * Cuts UTF-8 text into characters and decodes them one at a time. The pieces from `split` are
 * views into the caller's text, which must outlive them.
 */
#include "Engine/Text/Utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

std::size_t lengthOf(char lead)
{
    const int ones = std::countl_one(static_cast<unsigned char>(lead));
    // The leading one bits give the length: 0xE3 is 11100011, so three bytes.
    return ones >= 2 && ones <= 4 ? ones : 1;
}

} // namespace

std::vector<std::string_view> split(std::string_view text)
{
    std::vector<std::string_view> characters;
    // A character cut off by the end of the text comes out short, and `decode` then rejects it by
    // its size.
    for (; !text.empty(); text.remove_prefix(characters.back().size()))
        characters.push_back(text.substr(0, lengthOf(text.front())));
    return characters;
}

char32_t decode(std::string_view character)
{
    constexpr char32_t MALFORMED = 0xfffd;
    if (character.empty() || character.size() != lengthOf(character.front()))
        return MALFORMED;
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1)
        return lead < 0x80 ? lead : MALFORMED;
    char32_t code = lead & (0x7f >> character.size());
    for (const char byte : character.substr(1)) {
        if ((byte & 0xc0) != 0x80)
            return MALFORMED;
        // For C3 A9, the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
        code = code << 6 | (byte & 0x3f);
    }
    return code;
}

} // namespace Engine::Utf8
