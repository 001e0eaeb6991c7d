// System settings. The game ships no settings file, so its own instance answers the defaults.
#pragma once

#include <string>

#include "core/BasXmlSetting.h"
#include "engine/base/Instance.h"

class SysSetting : public BasXmlSetting {
public:
    struct MapRange {
        int minimum;
        int maximum;
    };

    static SysSetting* getInstance() { return &engine::instance<SysSetting>(); }

    MapRange getMapInfo() const { return {getValue("minmap", 1), getValue("maxmap", 3)}; }
    /// Language names, split by vertical bars.
    std::string getSupportLanguage() const { return getValue("language").value_or("english"); }
};
