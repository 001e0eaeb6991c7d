/*
 * Reads the animation's description out of the inherited text map at each call, with a default for
 * every missing key. Nothing is cached, so a value added or removed later shows in the next
 * `loadFrame`.
 */
#include "core/FrameSetting.h"

FrameSetting::Frames FrameSetting::loadFrame() const {
    return {.start = getValue("start", 0),
            .end = getValue("end", 0),
            .prefix = getValue("prefix").value_or(""),
            .postfix = getValue("postfix").value_or(""),
            .frameTime = getValue("frameTime", 0.0f),
            .loops = getValue("loops", 0),
            .scale = getValue("scale", 1.0f)};
}

std::string FrameSetting::firstFrame() const {
    const Frames frames = loadFrame();
    // With prefix "run_", start 3 and postfix ".png" the name is "run_3.png"; the number gets no
    // leading zeros.
    return getValue("firstFrame").value_or(frames.name(frames.start));
}

// The map orders its keys as text, so "item10" comes before "item2"; numbered keys need equal
// width to come out in numeric order. An empty prefix matches every key.
std::vector<std::string> FrameSetting::getKeysBeginWith(const std::string& prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values()) {
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> FrameSetting::getValuesBeginWith(const std::string& prefix) const {
    std::vector<std::string> texts;
    // `at` cannot fail here, as the keys were just taken from the same map.
    for (const auto& key : getKeysBeginWith(prefix)) texts.push_back(values().at(key));
    return texts;
}

std::vector<int> FrameSetting::getIntsBeginWith(const std::string& prefix) const {
    std::vector<int> numbers;
    for (const auto& key : getKeysBeginWith(prefix)) numbers.push_back(getValue(key, 0));
    return numbers;
}
