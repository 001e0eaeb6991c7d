# The Java compiler and the native interface of the same kit, which need not be the system's default.

find_package(Java 17 REQUIRED COMPONENTS Runtime Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} compiler)
string(REGEX REPLACE "/bin/javac$" "" JAVA_HOME ${compiler})
find_package(JNI REQUIRED COMPONENTS JVM)

include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS -Xlint:all -Werror -encoding UTF-8)
