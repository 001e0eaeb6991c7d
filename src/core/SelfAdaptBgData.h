// The nine pictures of a background that stretches: corners, edges and centre.
#pragma once

#include <array>
#include <string>
#include <string_view>

class SelfAdaptBgData {
public:
    /// Row by row from the top left.
    static constexpr std::array<std::string_view, 9> kAreaNames{
        "lt", "top", "rt", "left", "center", "right", "lb", "bottom", "rb"};
    using Areas = std::array<std::string, kAreaNames.size()>;

    explicit SelfAdaptBgData(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& getName() const { return m_name; }
    /// An unknown area changes nothing.
    void setAreaData(std::string_view areaName, const std::string& file);
    void setAreaData(int index, const std::string& file);
    const Areas& getAreaData() const { return m_areas; }

private:
    std::string m_name;
    Areas m_areas;
};
