/*
 * Gives read-only access to a file's bytes through one pointer and size, however they were
 * obtained. Where mmap exists, Open tries a mapping first; a regular file that cannot be mapped is
 * read whole into the object's own vector instead. Only a mapping needs explicit release in the
 * destructor.
 */
#include "engine/core/MappedFile.h"

#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define GRIDLIGHT_HAS_MMAP 1
#endif

namespace engine {

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path)
{
    std::unique_ptr<MappedFile> file(new MappedFile());
#ifdef GRIDLIGHT_HAS_MMAP
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info
    {
    };
    // A folder can be opened read-only too, and mmap rejects a length of zero, so both end in
    // null.
    const bool isFile = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    if (isFile) {
        // The mapping outlives the descriptor, so fd can be closed straight after.
        void* mapped = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) {
            file->data = static_cast<const unsigned char*>(mapped);
            file->size = static_cast<std::size_t>(info.st_size);
            file->isMapped = true;
        }
    }
    ::close(fd);
    if (!isFile) {
        return nullptr;
    }
    if (file->isMapped) {
        return file;
    }
#endif
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so tellg is the size. A failed open counts as 0 and a
    // failed tellg as -1; both give null.
    const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : std::streamoff(0);
    if (length <= 0) {
        return nullptr;
    }
    file->copy.resize(static_cast<std::size_t>(length));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(file->copy.data()), length)) {
        return nullptr;
    }
    file->data = file->copy.data();
    file->size = file->copy.size();
    return file;
}

MappedFile::~MappedFile()
{
#ifdef GRIDLIGHT_HAS_MMAP
    if (isMapped) {
        ::munmap(const_cast<unsigned char*>(data), size);
    }
#endif
}

} // namespace engine
