/*
 * Loads a file's commands into a queue before the first is handed out, or takes standard input one
 * command at a time; both ways go through `readCommand`, which leaves the line in hand in
 * `m_current` for `place` to quote.
 */
#include "drive/Script.h"

#include <fstream>
#include <iostream>

#include "drive/Errors.h"
#include "engine/base/Strings.h"

namespace drive {

void Script::open() {
    if (m_path == "-") return;
    std::ifstream file(m_path);
    while (readCommand(file)) m_waiting.push_back(m_current);
    // Back to line zero, so that `place` names the bare path until `next` hands out a command.
    m_current = {};
    if (!file.eof()) throw BadScript("cannot read the script");
}

// Lines without a command are passed over but still counted, so the numbers match the file.
bool Script::readCommand(std::istream& input) {
    for (std::string text; std::getline(input, text);) {
        m_current = {m_current.number + 1, text};
        m_current.command = parseCommand(text);
        if (m_current.command) return true;
    }
    return false;
}

Command Script::next() {
    if (m_path == "-") return readCommand(std::cin) ? m_current.command : nullptr;
    if (m_waiting.empty()) return nullptr;
    m_current = m_waiting.front();
    m_waiting.pop_front();
    return m_current.command;
}

std::string Script::place() const {
    if (m_current.number == 0) return m_path;
    return engine::concat(m_path, ":", m_current.number, ": ", m_current.text);
}

}  // namespace drive
