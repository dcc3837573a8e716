# Finds a JDK for the JNI host bridge: jni.h, libjvm for tests that start a JVM, and javac for the
# tests' Java stand-in. Sets GRIDLIGHT_HAS_JDK. JAVA_HOME picks one; else the JDK behind javac on the
# PATH (Debian's openjdk-17-jdk-headless).
find_package(Java 17 COMPONENTS Development QUIET)
if(Java_FOUND AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac_path)
    cmake_path(GET javac_path PARENT_PATH java_bin)
    cmake_path(GET java_bin PARENT_PATH JAVA_HOME)
endif()
if(Java_FOUND)
    find_package(JNI COMPONENTS JVM QUIET)
endif()
if(Java_FOUND AND JNI_FOUND)
    set(GRIDLIGHT_HAS_JDK ON)
    message(STATUS "JNI host bridge: JDK ${Java_VERSION_STRING} at ${JAVA_HOME}")
else()
    set(GRIDLIGHT_HAS_JDK OFF)
    message(STATUS "JNI host bridge: no JDK found (openjdk-17-jdk-headless); the bridge and its tests are left out")
endif()
