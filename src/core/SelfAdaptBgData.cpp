/*
 * Files a picture under its area's index: "center" becomes 4, while an unknown name becomes 9,
 * which the range check ignores.
 */
#include "core/SelfAdaptBgData.h"

#include <algorithm>

void SelfAdaptBgData::setAreaData(std::string_view areaName, const std::string& file) {
    setAreaData(std::ranges::find(kAreaNames, areaName) - kAreaNames.begin(), file);
}

void SelfAdaptBgData::setAreaData(int index, const std::string& file) {
    if (index >= 0 && index < std::ssize(m_areas)) m_areas[index] = file;
}
