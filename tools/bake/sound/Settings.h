#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace bake {

// A value that glides through its points, as pitch is heard: "800>200>400".
struct Glide {
    std::vector<double> points;

    double at(double progress) const;
};

// One cell of a sound table: some bare words, `name=value` pairs, and perhaps "a quotation".
class Settings {
public:
    explicit Settings(std::string cell);

    // Empty beyond the last.
    std::string word(size_t index) const;
    const std::string& quotation() const { return m_quotation; }

    bool has(const std::string& name) const { return m_values.contains(name); }
    std::string text(const std::string& name, const std::string& fallback = "");
    double number(const std::string& name, double fallback);
    double positive(const std::string& name, double fallback);
    Glide glide(const std::string& name);

    // "rate,depth" and the like; zeros when absent.
    std::pair<double, double> pair(const std::string& name);

    // Throws for a setting that nothing has asked for, which is a slip of the pen.
    void requireAllRead() const;

private:
    std::vector<std::string> m_words;
    std::string m_quotation;
    std::map<std::string, std::string> m_values;
    std::set<std::string> m_read;
};

}  // namespace bake
