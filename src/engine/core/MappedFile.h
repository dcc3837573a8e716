#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A whole file's bytes, read-only. Mapped where the platform can, so only the pages that are read
// (a font's tables and the glyphs drawn) take memory; read into memory where it cannot.
class MappedFile
{
public:
    // Null when the file cannot be opened or is empty.
    static std::unique_ptr<MappedFile> Open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* Data() const { return data; }
    std::size_t Size() const { return size; }

private:
    MappedFile() = default;

    const unsigned char* data = nullptr;
    std::size_t size = 0;
    bool isMapped = false;
    std::vector<unsigned char> copy; // the bytes when they could not be mapped
};

} // namespace engine
