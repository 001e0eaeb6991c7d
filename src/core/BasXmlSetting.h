// Key/value pairs from a flat XML file, each element's name being the key. Values are kept as text
// and converted when read; a key keeps the first value it was given.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Xml.h"
#include "engine/base/Strings.h"

class BasXmlSetting {
public:
    void loadFromXmlFile(const std::string& path);
    void loadFromXmlMemory(std::string_view text);
    /// Takes the element's children, even one named "text".
    void loadFromNode(XmlElement parent);

    std::optional<std::string> getValue(const std::string& key) const;
    int getValue(const std::string& key, int fallback) const;
    float getValue(const std::string& key, float fallback) const;
    /// The fallback also for anything but "true", "TRUE", "false" and "FALSE".
    bool getValue(const std::string& key, bool fallback) const;

    void addValue(const std::string& key, const std::string& value);
    void addValue(const std::string& key, const char* value) { addValue(key, std::string(value)); }
    void addValue(const std::string& key, int value) { addValue(key, engine::concat(value)); }
    void addValue(const std::string& key, float value);
    void addValue(const std::string& key, bool value) { addValue(key, value ? "true" : "false"); }
    void removeValue(const std::string& key) { m_values.erase(key); }

protected:
    const std::map<std::string, std::string>& values() const { return m_values; }

private:
    void loadDoc(const XmlDocument& document);

    std::map<std::string, std::string> m_values;
};
