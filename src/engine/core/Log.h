#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel
{
    INFO,
    ERROR
};

struct LogLine
{
    LogLevel level;
    std::string text;
};

// The debug log: information and error lines, kept in memory for tests to read and optionally
// written to a file. Error lines also go to standard error.
class Log
{
public:
    void Write(LogLevel level, std::string text);
    bool OpenFile(const std::string& path);
    // Flushes and closes the log file. False, with outWhy, when any line could not be written to it.
    bool CloseFile(std::string& outWhy);
    void SetEchoErrors(bool echo) { echoErrors = echo; }

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;
    // Error lines that hold the fragment somewhere (every error line for an empty fragment).
    int ErrorCount(const std::string& fragment = "") const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    std::ofstream file;
    std::string fileError; // why the first line that did not reach the file failed
    bool echoErrors = true;
};

// The game's entry points to the log of the running engine.
struct Debug
{
    static void Log(std::string text);
    static void LogError(std::string text);
};

} // namespace engine
