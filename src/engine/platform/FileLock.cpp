#include "engine/platform/FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

// The process id the holder wrote into the file, digits only; empty when it holds none.
std::string ReadHolder(int descriptor)
{
    char text[24] = {};
    const ssize_t count = pread(descriptor, text, sizeof(text) - 1, 0);
    std::string holder;
    for (ssize_t i = 0; i < count && text[i] >= '0' && text[i] <= '9'; ++i) {
        holder += text[i];
    }
    return holder;
}

void WriteHolder(int descriptor)
{
    const std::string text = std::to_string(getpid()) + "\n";
    if (ftruncate(descriptor, 0) == 0) {
        // Only a courtesy for the message of a refused copy: the lock holds whether or not it is written.
        [[maybe_unused]] const ssize_t written = pwrite(descriptor, text.data(), text.size(), 0);
    }
}

} // namespace

FileLock::~FileLock()
{
    if (descriptor >= 0) {
        close(descriptor); // drops the lock
    }
}

std::unique_ptr<FileLock> FileLock::TryTake(const std::string& path, Outcome& outOutcome,
                                            std::string& outHolder, std::string& outWhy)
{
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        outOutcome = Outcome::UNAVAILABLE;
        outWhy = std::strerror(errno);
        return nullptr;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            outOutcome = Outcome::HELD_ELSEWHERE;
            outHolder = ReadHolder(descriptor);
        } else {
            outOutcome = Outcome::UNAVAILABLE;
            outWhy = std::strerror(error);
        }
        close(descriptor);
        return nullptr;
    }
    WriteHolder(descriptor);
    outOutcome = Outcome::TAKEN;
    return std::unique_ptr<FileLock>(new FileLock(descriptor));
}

} // namespace engine
