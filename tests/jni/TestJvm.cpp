/*
 * Starts the JVM for the test process and hands out its env, and diverts standard output into a
 * temporary file. The capture works on the file descriptor, so it also catches output that
 * bypasses this program's stdio.
 */
#include "TestJvm.h"

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace jnitest {

JavaVM* TestJvm()
{
    // Runs once per process; a failed start is kept as null and not tried again.
    static JavaVM* const vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + GRIDLIGHT_STANDIN_JAR;
        std::string checks = "-Xcheck:jni";
        std::string noPerfFiles = "-XX:-UsePerfData";
        // The options point into the three strings, which must live until JNI_CreateJavaVM
        // returns.
        std::vector<JavaVMOption> options = {
            {classPath.data(), nullptr}, {checks.data(), nullptr}, {noPerfFiles.data(), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_10;
        args.nOptions = static_cast<jint>(options.size());
        args.options = options.data();
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        return JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) == JNI_OK ? created
                                                                                           : nullptr;
    }();
    return vm;
}

JNIEnv* TestEnv()
{
    JavaVM* vm = TestJvm();
    JNIEnv* env = nullptr;
    // GetEnv fails on a thread not attached to the JVM, so such a thread gets null.
    if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10) != JNI_OK) {
        return nullptr;
    }
    return env;
}

StdoutCapture::StdoutCapture()
{
    // Text buffered earlier belongs to the old output and must leave before the switch.
    std::fflush(stdout);
    file = std::tmpfile();
    saved = dup(STDOUT_FILENO);
    dup2(fileno(file), STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture()
{
    Finish();
}

// A second call, such as the destructor's after an explicit one, finds no file and returns empty
// text.
std::string StdoutCapture::Finish()
{
    if (!file) {
        return {};
    }
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string text;
    // The duplicated descriptor shares its position with file, which stands at the end after the
    // writes.
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, n);
    }
    std::fclose(file);
    file = nullptr;
    return text;
}

} // namespace jnitest
