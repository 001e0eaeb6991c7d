// The functions that the Java side calls. Only `play` is tied to a thread: the one that calls it
// becomes the game's main thread.
#include <jni.h>

#include "app/WindowedGame.h"
#include "app/java/JavaHost.h"
#include "core/SysHelper.h"

using namespace engine;

namespace {

/// From texts that each end in a zero byte.
std::vector<char*> splitArguments(std::string& bytes) {
    std::vector<char*> arguments;
    for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != bytes.npos;
         start = end + 1) {
        arguments.push_back(&bytes[start]);
    }
    return arguments;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_vq_tarrow3_Game_play(JNIEnv* env, jclass, jbyteArray commandLine) {
    std::string bytes(env->GetArrayLength(commandLine), '\0');
    env->GetByteArrayRegion(commandLine, 0, bytes.size(), reinterpret_cast<jbyte*>(bytes.data()));
    std::vector<char*> arguments = splitArguments(bytes);
    return WindowedGame::main(arguments.size(), arguments.data(), std::make_shared<JavaHost>(*env));
}

JNIEXPORT void JNICALL Java_com_vq_tarrow3_JniTestHelper_videoFinished(JNIEnv*, jclass,
                                                                       jint result) {
    SysHelper::videoFinished(result);
}

/// Returning at all shows the Java side that the library is there.
JNIEXPORT void JNICALL Java_com_vq_tarrow3_JniTestHelper_testJavaCall(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_vq_tarrow3fendle_JniTestHelper_exitGame(JNIEnv*, jclass) {
    postToMainThread([] { director().end(); });
}

}  // extern "C"
