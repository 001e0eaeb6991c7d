/*
 * Finds a static Java method by class, name and signature for each host call, converts the
 * arguments and calls it. Nothing is cached: `call` and `ask` look the method up anew each time,
 * inside a `LocalFrame` that drops the class and string references on return. A missing method or
 * a thrown exception gives false from `call` and none from `ask`.
 */
#include "app/java/JavaHost.h"

#include "engine/base/Strings.h"

using namespace engine;

namespace {

/// Frees the references that one call makes. Java would do so only when the game returns.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : m_env(env) { m_env.PushLocalFrame(kCapacity); }
    ~LocalFrame() { m_env.PopLocalFrame(nullptr); }

private:
    static constexpr int kCapacity = 8;

    JNIEnv& m_env;
};

struct StaticMethod {
    jclass owner;
    jmethodID id;
};

std::optional<StaticMethod> findMethod(JNIEnv& env, const std::string& hostClass,
                                       const std::string& name, const std::string& signature) {
    if (jclass owner = env.FindClass(hostClass.c_str())) {
        if (jmethodID id = env.GetStaticMethodID(owner, name.c_str(), signature.c_str())) {
            return StaticMethod{owner, id};
        }
    }
    // Either failed lookup leaves a Java exception pending, and most JNI calls are not allowed
    // until it is cleared.
    env.ExceptionClear();
    return std::nullopt;
}

/// Whether the call that has just returned threw; the exception is printed and cleared.
bool threw(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    // Describing the exception also clears it.
    env.ExceptionDescribe();
    return true;
}

// An int followed by a text gives "(ILjava/lang/String;)V". The Java method must declare exactly
// these types and return void, or it is not found.
std::string voidSignature(const std::vector<HostArgument>& arguments) {
    std::string types;
    for (const HostArgument& argument : arguments) {
        types += std::holds_alternative<int>(argument) ? "I" : "Ljava/lang/String;";
    }
    return "(" + types + ")V";
}

// Not `NewStringUTF`, whose form of UTF-8 has no four-byte characters.
jstring toJavaString(JNIEnv& env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t character : decodeUtf8(text)) {
        if (character <= 0xFFFF) {
            units.push_back(character);
        } else {
            // Beyond 0xFFFF a character takes two units. For 0x1F600 the first is 0xD800 + (0xF600
            // >> 10) = 0xD83D and the second 0xDC00 + 0x200 = 0xDE00. The second needs no
            // subtraction, as 0x10000 leaves the low ten bits alone.
            units.push_back(0xD800 + ((character - 0x10000) >> 10));
            units.push_back(0xDC00 + (character & 0x3FF));
        }
    }
    return env.NewString(units.data(), units.size());
}

jvalue toJava(JNIEnv& env, const HostArgument& argument) {
    if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.l = toJavaString(env, std::get<std::string>(argument))};
}

}  // namespace

bool JavaHost::call(const std::string& hostClass, const std::string& method,
                    const std::vector<HostArgument>& arguments) {
    const LocalFrame frame(m_env);
    const auto found = findMethod(m_env, hostClass, method, voidSignature(arguments));
    if (!found) return false;
    std::vector<jvalue> values;
    for (const HostArgument& argument : arguments) values.push_back(toJava(m_env, argument));
    m_env.CallStaticVoidMethodA(found->owner, found->id, values.data());
    return !threw(m_env);
}

std::optional<bool> JavaHost::ask(const std::string& hostClass, const std::string& method) {
    const LocalFrame frame(m_env);
    const auto found = findMethod(m_env, hostClass, method, "()Z");
    if (!found) return std::nullopt;
    const bool answer = m_env.CallStaticBooleanMethod(found->owner, found->id);
    // The answer means nothing if the method threw, so it is dropped then.
    return threw(m_env) ? std::nullopt : std::optional(answer);
}
