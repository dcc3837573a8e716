#pragma once

#include <jni.h>

#include <cstdio>
#include <string>

namespace jnitest {

// The test process's JVM, started on first use on the calling thread (the tests' main thread) with
// -Xcheck:jni and the stand-in's classes; null when it cannot start. A process has only one.
JavaVM* TestJvm();
JNIEnv* TestEnv();

// Takes whatever the process writes to standard output (where -Xcheck:jni reports) until Finish.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    std::string Finish();

private:
    int saved = -1;
    std::FILE* file = nullptr;
};

} // namespace jnitest
