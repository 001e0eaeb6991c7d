// The words of one script line, read from left to right. A word that is absent or of the wrong
// kind throws `BadScript`.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "drive/Errors.h"
#include "drive/Screen.h"

namespace drive {

class Arguments {
public:
    explicit Arguments(std::string line) : m_rest(std::move(line)) { skipSpace(); }

    bool isEmpty() const { return m_rest.empty(); }
    bool isAtNumber() const;

    /// Spaces between double quotes stay in the word, and so do the quotes.
    std::string word();
    /// All that is left, without the quotes around it if it has any.
    std::string text();
    int integer();
    float seconds();
    float seconds(float fallback) { return isEmpty() ? fallback : seconds(); }
    engine::Point point();
    Target target() { return word(); }

    template <class Value>
    Value oneOf(std::initializer_list<std::pair<const char*, Value>> choices) {
        const std::string chosen = word();
        for (const auto& [name, value] : choices) {
            if (chosen == name) return value;
        }
        throw BadScript(chosen + " is not one of the choices");
    }

private:
    float number();
    void skipSpace();

    std::string m_rest;
};

}  // namespace drive
