# The Java compiler and the native interface of the same kit, which need not be the system's default.
# The Java side serves the phone's host and its tests; without the kit the desktop game is built
# alone, and VORGLE_JAVA is off.

find_package(Java 17 COMPONENTS Runtime Development)
set(VORGLE_JAVA OFF)
if(NOT Java_FOUND)
    message(STATUS "No Java 17 kit: building the game without its Java side")
    return()
endif()
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} compiler)
string(REGEX REPLACE "/bin/javac$" "" JAVA_HOME ${compiler})
find_package(JNI REQUIRED COMPONENTS JVM)
set(VORGLE_JAVA ON)

include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS -Xlint:all -Werror -encoding UTF-8)
