/*
 * Reads the text tables into one map by id and writes them out again as XML or as plain text. The
 * constructor does all the checking, so the other methods work on ids that are unique, and the map
 * makes them run in rising order of id.
 */
#include "text/Strings.h"

#include "support/BakeError.h"
#include "support/Text.h"
#include "svg/Typefaces.h"

namespace bake {
namespace {

std::string stringElement(int id, const std::string& text) {
    // An id with no text in one language is left out of that language's list alone.
    if (text.empty()) return "";
    return "<string num=\"" + std::to_string(id) + "\">" + escapeXml(text) + "</string>\n";
}

}  // namespace

Strings::Strings(const fs::path& folder) {
    for (const fs::path& table : filesBelow(folder, ".txt")) {
        for (const Row& row : readTable(table, 3, 1)) {
            blame(row.place, [&] {
                // A cell holds a line break as a backslash and an n, since a row is one line.
                const Entry entry{replaceAll(row.cells[1], "\\n", "\n"),
                                  replaceAll(row.cells[2], "\\n", "\n"), row.place};
                requireGlyphs(entry.english + entry.chinese);
                // `emplace` leaves an id that is already there untouched, so `first` is then the
                // earlier row.
                const auto [first, isNew] = m_entries.emplace(toNumber(row.cells[0]), entry);
                if (!isNew)
                    throw BakeError("the id " + row.cells[0] + " is also in " +
                                    first->second.place);
            });
        }
    }
}

std::string Strings::toXml() const {
    std::string english, chinese;
    for (const auto& [id, entry] : m_entries) {
        english += stringElement(id, entry.english);
        chinese += stringElement(id, entry.chinese);
    }
    return std::string(kXmlHeader) + "<languages>\n<lang name=\"english\">\n" + english +
           "</lang>\n<lang name=\"chinese\">\n" + chinese + "</lang>\n</languages>\n";
}

std::string Strings::textOf(int firstId, int lastId) const {
    std::string text;
    // Both ends of the range count, and ids without an entry are passed over.
    for (const auto& [id, entry] : m_entries)
        if (id >= firstId && id <= lastId) text += entry.english + entry.chinese;
    return text;
}

}  // namespace bake
