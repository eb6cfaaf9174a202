/*
 * Maps a whole file for reading on construction and unmaps it on destruction. A failure on the way
 * leaves the null pointer and zero size of an empty file.
 */
#include "Engine/Storage/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

MappedFile::MappedFile(const std::filesystem::path& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    struct stat status { };
    // A folder can be opened for reading too, and `mmap` fails on a length of zero, so both are
    // ruled out first.
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        // The mapping outlives the descriptor.
        if (void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0); data != MAP_FAILED) {
            _data = static_cast<const std::byte*>(data);
            _size = size;
        }
    }
    ::close(file);
}

MappedFile::~MappedFile()
{
    if (_data)
        ::munmap(const_cast<std::byte*>(_data), _size);
}

} // namespace Engine
