// A linked pair of shaders in the current GL context. The vertex shader is always the same.
#pragma once

#include <string>

namespace engine {

class Program {
public:
    enum Attribute { kPosition, kColor, kTexCoord, kSlot };

    /// The ordinary fragment shader for a batch with this many textures, 0 being a plain colour.
    static std::string ordinarySource(std::size_t textureCount);

    /// A source that does not compile costs one line in the log.
    explicit Program(const std::string& fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool isValid() const { return m_valid; }
    void use() const;

private:
    unsigned m_name;
    bool m_valid = false;
};

}  // namespace engine
