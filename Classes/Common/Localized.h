#pragma once

#include "Classes/Common/EngineTypes.h"

/// Japanese is the game's first language: its texts and pictures are in the layouts, and the others replace them.
inline bool isJapanese()
{
    return deviceLanguage() == Language::Japanese;
}

/// One text in each of the game's languages.
struct Localized {
    std::string ja, en, ko;

    const std::string& inDeviceLanguage() const
    {
        const auto language = deviceLanguage();
        return language == Language::Japanese ? ja : language == Language::Korean ? ko : en;
    }
};

/// The Japanese text on a Japanese device, the English one on any other: the gadgets' texts come in such pairs.
inline const char* japaneseOrEnglish(const char* japanese, const char* english)
{
    return isJapanese() ? japanese : english;
}
