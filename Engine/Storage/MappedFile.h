#pragma once

#include <cstddef>
#include <filesystem>

namespace Engine {

/// A file's bytes, read-only, mapped into memory rather than copied: only the parts that are read take memory, and
/// the system may let them go again when it runs short.
class MappedFile {
public:
    /// Empty when the file is absent, empty or cannot be mapped.
    explicit MappedFile(const std::filesystem::path& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const std::byte* data() const { return _data; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

private:
    const std::byte* _data = nullptr;
    std::size_t _size = 0;
};

} // namespace Engine
