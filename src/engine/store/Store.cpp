/*
 * Keeps the profile as text values in memory, backed by a SQLite file. The constructor reads the
 * file once and tests whether saving can work; setters change m_values and note the key in
 * m_changedKeys, and flush writes those keys in one transaction. A file that is damaged or foreign
 * is renamed, not overwritten. One that cannot be read or moved sets m_untouchable, which makes
 * flush refuse from then on, while reads and sets go on in memory.
 */
#include "engine/store/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Row = std::vector<std::string>;

constexpr char kUnread[] = "the one that is there could not be read";
constexpr char kNoFile[] = "it is not a regular file";

/// A connection that does nothing more after its first error. Closing it undoes an open
/// transaction.
class Database {
public:
    explicit Database(const std::string& path) : m_status(sqlite3_open(path.c_str(), &m_handle)) {
        constexpr int kPatienceMs = 500;
        // Waits up to 500 ms for a lock held by another connection before giving up.
        sqlite3_busy_timeout(m_handle, kPatienceMs);
    }
    ~Database() { sqlite3_close(m_handle); }
    Database(const Database&) = delete;

    // Callers may chain statements and test isOk once at the end; an empty result alone does not
    // tell a failure from a query without rows.
    std::vector<Row> run(const char* sql, const Row& arguments = {}) {
        sqlite3_stmt* statement = nullptr;
        if (isOk()) m_status = sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr);
        if (!isOk()) return {};
        int index = 0;
        // SQLITE_STATIC makes no copy, which works because the arguments outlive the statement,
        // finalized below. Parameters count from 1.
        for (const std::string& text : arguments)
            sqlite3_bind_text(statement, ++index, text.data(), text.size(), SQLITE_STATIC);
        std::vector<Row> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(readRow(statement));
        // Finalizing hands back the error of a failed step, which the loop above takes for the end
        // of the rows.
        m_status = sqlite3_finalize(statement);
        return rows;
    }

    bool isOk() const { return m_status == SQLITE_OK; }
    // Other errors, such as a lock or a failed read, say nothing about the content, so load leaves
    // the file in place.
    bool isDamaged() const {
        return m_status == SQLITE_CORRUPT || m_status == SQLITE_NOTADB || m_status == SQLITE_ERROR;
    }
    const char* error() const { return sqlite3_errstr(m_status); }

private:
    static Row readRow(sqlite3_stmt* statement) {
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The text is fetched before the byte count, so the count is that of the text. A NULL
            // value has 0 bytes and becomes an empty string.
            const unsigned char* text = sqlite3_column_text(statement, column);
            row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
        }
        return row;
    }

    // Has to stay above m_status: members are initialized in this order, and sqlite3_open, called
    // for m_status, writes the handle, which a later null initializer would wipe.
    sqlite3* m_handle = nullptr;
    int m_status;
};

/// The profile holds our one table and its key index, or nothing yet. Anything else is somebody
/// else's database, or ours damaged: every save would fail on it, or add a table to it.
bool isOurs(Database& database) {
    const std::vector<Row> objects =
        database.run("SELECT type, name FROM sqlite_master ORDER BY name");
    if (objects.empty()) return true;
    const std::vector<Row> ourObjects{{"table", "kv"}, {"index", "sqlite_autoindex_kv_1"}};
    // Has to match the CREATE TABLE in flush, where value has no type.
    const std::vector<Row> ourColumns{{"key", "TEXT", "0", "1"}, {"value", "", "0", "0"}};
    return objects == ourObjects &&
           database.run("SELECT name, type, \"notnull\", pk FROM pragma_table_info('kv')") ==
               ourColumns &&
           database.run("SELECT strict FROM pragma_table_list('kv')") == std::vector<Row>{{"0"}};
}

/// Only a plain file, or a link to one, can be a profile: a pipe would hold the game up at the
/// first read or write, and a device such as /dev/null would swallow every save.
bool isNoFile(const fs::path& profile) {
    std::error_code ignored;
    const fs::file_status status = fs::status(profile, ignored);
    return fs::exists(status) && !fs::is_regular_file(status);
}

/// A save needs a folder that takes new files (the journal), and a profile that may be written.
/// Empty when both hold, else what is in the way.
std::string whyNotWritable(const fs::path& profile) {
    std::error_code ignored;
    fs::create_directories(profile.parent_path(), ignored);
    if (isNoFile(profile)) return kNoFile;
    const std::string scratch = profile.string() + "-probe";
    const int file = open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return std::strerror(errno);
    close(file);
    unlink(scratch.c_str());
    if (!fs::exists(profile, ignored)) return {};
    // Opened without O_CREAT or O_TRUNC, so the test leaves the profile's content as it is.
    const int existing = open(profile.c_str(), O_WRONLY | O_CLOEXEC);
    if (existing < 0) return std::strerror(errno);
    close(existing);
    return {};
}

}  // namespace

Store::Store() : m_path(writablePath() + "profile.db") {
    std::error_code error;
    if (isNoFile(m_path)) {
        m_untouchable = kNoFile;
    } else if (fs::exists(m_path, error)) {
        load();
    }
    // Tested after load, which may have moved the old file away.
    const std::string why = whyNotWritable(m_path);
    m_keepsProgress = m_untouchable.empty() && why.empty();
    if (!why.empty())
        logLine("cannot write the profile ", m_path, ": ", why, "; progress will not be kept");
}

void Store::load() {
    Database database(m_path);
    const bool sound = database.run("PRAGMA integrity_check") == std::vector<Row>{{"ok"}};
    const bool ours = sound && isOurs(database);
    std::vector<Row> rows;
    // A database without tables passes isOurs, but reading kv from it would be an error and get it
    // taken for damaged.
    if (ours && !database.run("SELECT 1 FROM sqlite_master WHERE name = 'kv'").empty())
        rows = database.run("SELECT key, value FROM kv");

    // Rows are taken over only when the last read succeeded too, so a half-read profile does not
    // pass for a whole one.
    if (database.isOk() && ours) {
        for (const Row& row : rows) m_values[row[0]] = row[1];
    } else if (database.isOk() || database.isDamaged()) {
        moveAside(sound ? "is not the game's" : "is damaged");
    } else {
        logLine("cannot read the profile ", m_path, ": ", database.error());
        m_untouchable = kUnread;
    }
}

void Store::moveAside(const char* why) {
    std::error_code error;
    std::string keptAs = m_path + ".damaged";
    // Tries profile.db.damaged, then profile.db.damaged2, profile.db.damaged3 and so on, to keep
    // files set aside earlier.
    for (int n = 2; fs::exists(keptAs, error); ++n) keptAs = concat(m_path, ".damaged", n);
    fs::rename(m_path, keptAs, error);
    if (error) {
        m_untouchable = kUnread;
        return logLine("the profile ", m_path, " ", why, " and cannot be moved aside");
    }
    logLine("the profile ", why, "; starting a new one and keeping the old as ", keptAs);
}

std::optional<std::string> Store::find(const std::string& key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return std::nullopt;
    return found->second;
}

bool Store::getBool(const std::string& key, bool fallback) const {
    const std::string text = getString(key);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return fallback;
}

int Store::getInt(const std::string& key, int fallback) const {
    return parseInt(getString(key)).value_or(fallback);
}

float Store::getFloat(const std::string& key, float fallback) const {
    return parseFloat(getString(key)).value_or(fallback);
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    return find(key).value_or(fallback);
}

void Store::setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

void Store::setInt(const std::string& key, int value) {
    setString(key, concat(value));
}

void Store::setFloat(const std::string& key, float value) {
    setString(key, concat(value));
}

void Store::setString(const std::string& key, const std::string& value) {
    // A missing key compares unequal to any text, so storing an empty one is still noted.
    if (find(key) == value) return;
    m_values[key] = value;
    m_changedKeys.insert(key);
}

bool Store::flush() {
    if (m_changedKeys.empty()) return true;
    if (!m_untouchable.empty()) {
        logLine("cannot save the profile ", m_path, ": ", m_untouchable);
        return m_keepsProgress = false;
    }
    std::error_code ignored;
    fs::create_directories(fs::path(m_path).parent_path(), ignored);

    Database database(m_path);
    // Scripted runs need not wait for the disk: only a power cut could tell the difference.
    if (director().settings().repeatable) database.run("PRAGMA synchronous = OFF");
    // Takes the write lock at the start. If the second of three inserts fails, the third and the
    // COMMIT do nothing, and closing the database undoes the first.
    database.run("BEGIN IMMEDIATE");
    database.run("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)");
    for (const std::string& key : m_changedKeys)
        database.run("INSERT OR REPLACE INTO kv VALUES(?, ?)", {key, m_values[key]});
    database.run("COMMIT");

    // The changed keys stay noted after a failure, so the next flush tries them again.
    if (!database.isOk()) {
        logLine("cannot save the profile ", m_path, ": ", database.error());
        return m_keepsProgress = false;
    }
    m_changedKeys.clear();
    return m_keepsProgress = true;
}

}  // namespace engine
