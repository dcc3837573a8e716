#pragma once

#include <memory>
#include <string>

namespace engine {

// An exclusive lock on a small file beside something only one process may use at a time (the
// player's profile), held for the lock's life. The system drops it when the process ends, however it
// ends, so a killed copy never leaves it held. Readers that do not take it (--dump-store) are not kept
// out.
class FileLock
{
public:
    enum class Outcome
    {
        TAKEN,
        HELD_ELSEWHERE, // another process holds it
        UNAVAILABLE     // the lock file cannot be made (a read-only folder); nothing is locked
    };

    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Tries once, without waiting. On HELD_ELSEWHERE outHolder names the holder's process id when the
    // lock file says it; on UNAVAILABLE outWhy says why.
    static std::unique_ptr<FileLock> TryTake(const std::string& path, Outcome& outOutcome,
                                             std::string& outHolder, std::string& outWhy);

private:
    explicit FileLock(int descriptor) : descriptor(descriptor) {}
    int descriptor = -1;
};

} // namespace engine
