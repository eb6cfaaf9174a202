#pragma once

#include "Classes/Records/Record.h"

/// A story in the device's language. Its text and its picture names are lists of pages.
class Sentence final : public Record<Sentence> {
public:
    static constexpr auto TABLE = CsvConstants::FileName::SENTENCE;

    static Ptr<Sentence> createWithSentenceId(const std::string& id) { return createWithId(id); }
    // Kept for callers: nothing calls it here.
    bool initWithSentenceId(const std::string& id) { return initWithId(id); }

    std::string getText() const { return getValue(CsvConstants::Keys::Sentence::TEXT); }
    std::string getFileName() const { return getValue(CsvConstants::Keys::Sentence::FILENAME); }
};
