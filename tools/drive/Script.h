// A script and the place that it has got to, for messages. A file is checked whole before it runs;
// standard input is run line by line, so that another program can hold a conversation with the
// game.
#pragma once

#include <deque>
#include <istream>
#include <string>

#include "drive/Commands.h"

namespace drive {

class Script {
public:
    /// "-" is standard input.
    explicit Script(std::string path) : m_path(std::move(path)) {}

    /// Both throw `BadScript`.
    void open();
    /// Empty at the end.
    Command next();

    /// Such as "shop.drive:12: tap buybutton".
    std::string place() const;

private:
    struct Line {
        int number = 0;
        std::string text;
        Command command;
    };

    bool readCommand(std::istream& input);

    std::string m_path;
    std::deque<Line> m_waiting;
    Line m_current;
};

}  // namespace drive
