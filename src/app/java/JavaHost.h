// The bridge to a Java host: the game's host calls become calls of static Java methods. A method
// that is missing or that throws leaves no exception pending. It belongs to the thread that runs
// the game.
#pragma once

#include <jni.h>

#include "engine/host/HostBridge.h"

class JavaHost : public engine::HostBridge {
public:
    explicit JavaHost(JNIEnv& env) : m_env(env) {}

    bool call(const std::string& hostClass, const std::string& method,
              const std::vector<engine::HostArgument>& arguments) override;
    std::optional<bool> ask(const std::string& hostClass, const std::string& method) override;

private:
    JNIEnv& m_env;
};
