/*
 * Reads a whole file into a string under a size limit, turning each kind of failure into a phrase
 * for the caller's message.
 */
#include "engine/platform/TextFile.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

std::string SizeText(std::size_t bytes)
{
    // A larger unit is used only when it divides evenly: 65536 becomes "64 KiB", but 1536 stays
    // "1536 bytes".
    constexpr std::size_t KIB = 1024, MIB = 1024 * 1024;
    if (bytes >= MIB && bytes % MIB == 0) {
        return std::to_string(bytes / MIB) + " MiB";
    }
    if (bytes >= KIB && bytes % KIB == 0) {
        return std::to_string(bytes / KIB) + " KiB";
    }
    return std::to_string(bytes) + " bytes";
}

} // namespace

std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes, std::string& outWhy)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested before error, which may also be set for a missing path and would give the vaguer
    // message.
    if (status.type() == std::filesystem::file_type::not_found) {
        outWhy = "does not exist";
        return std::nullopt;
    }
    if (error) {
        outWhy = "cannot be read (" + error.message() + ")";
        return std::nullopt;
    }
    if (std::filesystem::is_directory(status)) {
        outWhy = "is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        outWhy = "cannot be read";
        return std::nullopt;
    }
    std::string text;
    std::array<char, 65536> buffer{};
    while (file) {
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually comes up short and sets the fail bit, yet its gcount bytes still
        // belong to the text. Checking the limit after each chunk stops an endless device at most
        // one buffer past maxBytes.
        text.append(buffer.data(), static_cast<std::size_t>(file.gcount()));
        if (text.size() > maxBytes) {
            outWhy = "is larger than " + SizeText(maxBytes);
            return std::nullopt;
        }
    }
    if (file.bad()) {
        outWhy = "cannot be read";
        return std::nullopt;
    }
    return text;
}

} // namespace engine
