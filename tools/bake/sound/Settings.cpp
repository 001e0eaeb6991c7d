/*
 * Splits a table cell into bare words, named values and one quotation, then hands the values out
 * as text, numbers or glides. `text` notes each name it is asked for in `m_read`, and the other
 * readers get their values through it. `requireAllRead` compares that record with the cell, so it
 * has to be called after the last read.
 */
#include "sound/Settings.h"

#include <algorithm>
#include <cmath>

#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {

// Moves by equal ratios between points: for 800>200>400 a progress of 0.25 is halfway to 200, 800
// * 0.25^0.5 = 400. Needs at least one point and a progress from 0 to 1.
double Glide::at(double progress) const {
    const double place = progress * (points.size() - 1);
    const size_t from = place, to = std::min(from + 1, points.size() - 1);
    return points[from] * std::pow(points[to] / points[from], place - from);
}

Settings::Settings(std::string cell) {
    // Taken out first, so that spaces and equals signs inside the quotes are not split. A lone
    // quote mark stays in the cell.
    if (const size_t open = cell.find('"'), close = cell.rfind('"'); open != close) {
        m_quotation = cell.substr(open + 1, close - open - 1);
        cell.erase(open, close - open + 1);
    }
    for (const std::string& token : tokens(cell, " \t")) {
        if (const size_t sign = token.find('='); sign != token.npos)
            m_values[token.substr(0, sign)] = token.substr(sign + 1);
        else
            m_words.push_back(token);
    }
}

std::string Settings::word(size_t index) const {
    return index < m_words.size() ? m_words[index] : "";
}

std::string Settings::text(const std::string& name, const std::string& fallback) {
    m_read.insert(name);
    return has(name) ? m_values.at(name) : fallback;
}

double Settings::number(const std::string& name, double fallback) {
    return has(name) ? toNumber(text(name)) : fallback;
}

double Settings::positive(const std::string& name, double fallback) {
    const double value = number(name, fallback);
    if (value <= 0) throw BakeError(name + " must be above 0");
    return value;
}

Glide Settings::glide(const std::string& name) {
    const Glide glide{toNumbers(replaceAll(text(name), ">", " "))};
    if (glide.points.empty() || std::ranges::min(glide.points) <= 0)
        throw BakeError(name + " needs frequencies above 0");
    return glide;
}

std::pair<double, double> Settings::pair(const std::string& name) {
    const auto numbers = toNumbers(text(name, "0,0"));
    if (numbers.size() != 2) throw BakeError(name + " takes two numbers");
    return {numbers[0], numbers[1]};
}

void Settings::requireAllRead() const {
    for (const auto& [name, value] : m_values)
        if (!m_read.contains(name)) throw BakeError("\"" + name + "\" means nothing here");
}

}  // namespace bake
