/*
 * Takes words off the front of a script line, with `m_rest` as the only state. Each read also
 * removes the space after the word, so what is left is either empty or starts with a word.
 */
#include "drive/Arguments.h"

#include "engine/base/Strings.h"

using namespace engine;

namespace drive {
namespace {

constexpr std::string_view kSpace = " \t\r";
constexpr float kLongestWait = 1e7;

}  // namespace

void Arguments::skipSpace() {
    m_rest.erase(0, m_rest.find_first_not_of(kSpace));
}

std::string Arguments::word() {
    if (isEmpty()) throw BadScript("an argument is missing");
    // An unquoted word is searched for its end from 0, a quoted one from its closing quote: in `"a
    // b" 5` that is position 4, so the space inside is passed over.
    const std::size_t closingQuote = m_rest.starts_with('"') ? m_rest.find('"', 1) : 0;
    if (closingQuote == m_rest.npos) throw BadScript("a quote is not closed");
    std::string word = m_rest.substr(0, m_rest.find_first_of(kSpace, closingQuote));
    m_rest.erase(0, word.size());
    skipSpace();
    return word;
}

std::string Arguments::text() {
    if (isEmpty()) throw BadScript("the text is missing");
    std::string text = std::exchange(m_rest, {});
    text.erase(text.find_last_not_of(kSpace) + 1);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

bool Arguments::isAtNumber() const {
    // Reads from a copy, so the word stays in place for the caller.
    return !isEmpty() && parseFloat(Arguments(*this).word());
}

float Arguments::number() {
    const std::string text = word();
    if (const auto value = parseFloat(text)) return *value;
    throw BadScript(text + " is not a number");
}

int Arguments::integer() {
    const std::string text = word();
    if (const auto value = parseInt(text)) return *value;
    throw BadScript(text + " is not a whole number");
}

float Arguments::seconds() {
    const float value = number();
    // Both 0 and the longest wait itself are allowed.
    if (value < 0 || value > kLongestWait) throw BadScript(concat(value, " is not a duration"));
    return value;
}

Point Arguments::point() {
    const float x = number();
    return {x, number()};
}

}  // namespace drive
