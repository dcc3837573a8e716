/*
 * Keeps each written line in memory, copies it to a file while one is open and working, and echoes
 * errors to standard error. Debug forwards to the current engine's log. The first file failure is
 * held in `fileError` until CloseFile reports it or OpenFile clears it.
 */
#include "engine/core/Log.h"

#include "engine/core/EngineCore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

namespace engine {

void Log::Write(LogLevel level, std::string text)
{
    const char* prefix = level == LogLevel::ERROR ? "[error] " : "[info] ";
    // After one failed write the file gets no more lines, which preserves the first reason; the
    // lines in memory go on.
    if (file.is_open() && fileError.empty()) {
        file << prefix << text << '\n';
        file.flush();
        if (!file) {
            fileError = std::strerror(errno);
        }
    }
    if (level == LogLevel::ERROR && echoErrors) {
        std::cerr << prefix << text << '\n';
    }
    lines.push_back({level, std::move(text)});
}

bool Log::OpenFile(const std::string& path)
{
    fileError.clear();
    file.open(path, std::ios::out | std::ios::trunc);
    return file.is_open();
}

bool Log::CloseFile(std::string& outWhy)
{
    if (!file.is_open()) {
        return true;
    }
    file.close();
    // Closing flushes what is still buffered and can fail too, but an earlier reason takes
    // precedence.
    if (fileError.empty() && file.fail()) {
        fileError = std::strerror(errno);
    }
    outWhy = fileError;
    return fileError.empty();
}

bool Log::Contains(const std::string& text) const
{
    return Count(text) > 0;
}

int Log::Count(const std::string& text) const
{
    // Matches whole lines, unlike ErrorCount, which searches inside them.
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) { return line.text == text; }));
}

int Log::ErrorCount(const std::string& fragment) const
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) {
        return line.level == LogLevel::ERROR && line.text.find(fragment) != std::string::npos;
    }));
}

void Debug::Log(std::string text)
{
    if (EngineCore::HasCurrent()) {
        EngineCore::Current().log.Write(LogLevel::INFO, std::move(text));
    }
}

void Debug::LogError(std::string text)
{
    // With no engine, errors still reach standard error, while Debug::Log drops its text.
    if (EngineCore::HasCurrent()) {
        EngineCore::Current().log.Write(LogLevel::ERROR, std::move(text));
    } else {
        std::cerr << "[error] " << text << '\n';
    }
}

} // namespace engine
