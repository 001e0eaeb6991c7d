// The description file of one frame animation: which frames it has and how they are timed.
#pragma once

#include <string>
#include <vector>

#include "core/BasXmlSetting.h"

class FrameSetting : public BasXmlSetting {
public:
    struct Frames {
        int start = 0;
        /// Inclusive.
        int end = 0;
        std::string prefix;
        std::string postfix;
        float frameTime = 0;
        int loops = 0;
        float scale = 1;

        std::string name(int number) const { return engine::concat(prefix, number, postfix); }
    };

    Frames loadFrame() const;
    /// The frame that a sprite shows before it plays: "firstFrame", or else frame `start`.
    std::string firstFrame() const;

    /// In ascending order of the keys.
    std::vector<std::string> getKeysBeginWith(const std::string& prefix) const;
    std::vector<std::string> getValuesBeginWith(const std::string& prefix) const;
    std::vector<int> getIntsBeginWith(const std::string& prefix) const;
};
