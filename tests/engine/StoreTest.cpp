/*
 * Drives the key-value store against a real SQLite profile on disk, checking what survives a
 * restart and what happens when the file is damaged, foreign, locked, unwritable or not a plain
 * file. Most tests set values, flush, tamper with the profile directly, then call relaunch() so
 * that the next reads depend on the file. Where a fresh Store() is built beside the fixture's
 * store(), it shows what reached the disk rather than what the running store remembers.
 */
#include "engine/store/Store.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class StoreTest : public EngineTest {
protected:
    std::string profile() const { return settings.dataDir + "/profile.db"; }
};

TEST_F(StoreTest, KeepsWhatWasFlushedAndNothingElse) {
    // The quote, semicolon and newline would break SQL built by pasting text together, and the NUL
    // before "end" would cut the value short if it were handled as a C string.
    const std::string text = std::string("海盗 '\";\n") + '\0' + "end";
    store().setString("text", text);
    store().setString("empty", "");
    store().setInt("int", -7);
    store().setFloat("float", 0.1f);
    store().setBool("bool", false);
    ASSERT_TRUE(store().flush());
    // Set after the flush and never flushed itself, so the relaunch must bring back -7, not 8.
    store().setInt("int", 8);
    relaunch();

    EXPECT_EQ(store().getString("text"), text);
    EXPECT_EQ(store().getString("empty", "x"), "");
    EXPECT_EQ(store().getInt("int"), -7);
    EXPECT_EQ(store().getFloat("float"), 0.1f);
    EXPECT_FALSE(store().getBool("bool", true));
    // Text that is no number, an empty value and a missing key all give the caller's default.
    for (const char* malformed : {"text", "empty", "absent"}) {
        EXPECT_EQ(store().getInt(malformed, 3), 3);
        EXPECT_EQ(store().getFloat(malformed, 3), 3);
        EXPECT_TRUE(store().getBool(malformed, true));
    }
}

TEST_F(StoreTest, EveryDamagedProfileIsKeptAndANewOneBegins) {
    for (int i = 0; i < 500; ++i) store().setInt(concat("key", i), i);
    store().flush();
    const std::string good = *readFile(profile());
    // Three kinds of damage: no database at all, a file cut in half with its header intact, and
    // one of the right length with 300 bytes overwritten, starting 4096 before its end. Earlier
    // kept copies stay in place, so the suffix counts up from round to round.
    const std::pair<std::string, const char*> cases[] = {
        {"This is no database, whatever its name says.", ".damaged"},
        {good.substr(0, good.size() / 2), ".damaged2"},
        {std::string(good).replace(good.size() - 4096, 300, 300, 'x'), ".damaged3"}};
    for (const auto& [bytes, keptAs] : cases) {
        std::ofstream(profile(), std::ios::binary) << bytes;
        relaunch();
        EXPECT_EQ(store().getInt("key1", -1), -1);
        // Compared inside EXPECT_TRUE so that a failure prints the suffix rather than the binary
        // contents.
        EXPECT_TRUE(readFile(profile() + keptAs) == bytes) << keptAs;
        EXPECT_TRUE(logged(keptAs));
        store().setInt("gold", 5);
        EXPECT_TRUE(store().flush());
    }
}

TEST_F(StoreTest, ADatabaseThatIsNotOurTableIsKeptAsideAndGetsNoTable) {
    // In turn: a table whose extra NOT NULL column would reject a plain key and value, a view
    // named kv, a strict table that takes only integers, and a database without kv. The first
    // three hold a readable gold of 7, so getting -1 below shows it was not used.
    const char* schemas[] = {
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value, owner TEXT NOT NULL);"
        "INSERT INTO kv VALUES('gold', 7, 'me')",
        "CREATE TABLE t(k, v); INSERT INTO t VALUES('gold', 7);"
        "CREATE VIEW kv AS SELECT k AS key, v AS value FROM t",
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER) STRICT;"
        "INSERT INTO kv VALUES('gold', 7)",
        "CREATE TABLE recipes(name TEXT, steps TEXT); INSERT INTO recipes VALUES('gold', 'stir')",
    };
    for (const char* schema : schemas) {
        // With the last round's copy gone, each round's file is kept under the same unnumbered
        // name.
        std::filesystem::remove(profile() + ".damaged");
        std::filesystem::remove(profile());
        sqlite3* database = nullptr;
        sqlite3_open(profile().c_str(), &database);
        ASSERT_EQ(sqlite3_exec(database, schema, nullptr, nullptr, nullptr), SQLITE_OK) << schema;
        sqlite3_close(database);
        const std::string bytes = *readFile(profile());

        relaunch();
        EXPECT_EQ(store().getInt("gold", -1), -1) << schema;
        EXPECT_TRUE(readFile(profile() + ".damaged") == bytes) << schema;
        EXPECT_TRUE(logged("not the game's")) << schema;
        store().setInt("gold", 5);
        EXPECT_TRUE(store().flush()) << schema;
        EXPECT_EQ(Store().getInt("gold"), 5) << schema;
    }
}

TEST_F(StoreTest, AFullDiskLeavesTheLastProfileAndTheNextFlushCatchesUp) {
    store().setInt("gold", 1);
    store().flush();
    store().setInt("gold", 2);
    store().setString("hoard", std::string(1 << 20, 'x'));

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops, to 65536 bytes, far below the 1048576 of the hoard. Keeping the
    // hard limit lets the process raise the soft one again.
    const rlimit full{1 << 16, roomy.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool flushed = store().flush();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(flushed);
    EXPECT_FALSE(store().keepsProgress());
    EXPECT_TRUE(logged("cannot save"));
    EXPECT_EQ(Store().getInt("gold"), 1);
    // Nothing is set again in between, so the failed flush must have left its changes pending.
    EXPECT_TRUE(store().flush());
    EXPECT_TRUE(store().keepsProgress());
    EXPECT_EQ(Store().getInt("gold"), 2);
}

TEST_F(StoreTest, AProfileThatCouldNotBeOpenedIsNeverOverwritten) {
    store().setInt("gold", 1);
    store().flush();
    sqlite3* holder = nullptr;
    sqlite3_open(profile().c_str(), &holder);
    // The open exclusive transaction keeps the relaunched store from reading the profile.
    sqlite3_exec(holder, "BEGIN EXCLUSIVE; UPDATE kv SET value = 2", nullptr, nullptr, nullptr);
    relaunch();
    store().setInt("gold", 0);
    EXPECT_TRUE(logged("cannot read"));
    // Closing rolls back the uncommitted 2 and frees the lock, so the flush below is refused even
    // though the file could now be written.
    sqlite3_close(holder);
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(Store().getInt("gold"), 1);
}

// Only a plain file, or a link to one, can be a profile. Anything else is refused before it is
// opened, since a pipe would hold the game up and a device swallow every save, and the game plays
// on without saving.
TEST_F(StoreTest, AProfileThatIsNoPlainFileIsRefusedInOneLineAndNeverWritten) {
    namespace fs = std::filesystem;
    const std::string refusal = concat("cannot write the profile ", profile(),
                                       ": it is not a regular file; progress will not be kept");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"pipe", [&] { ASSERT_EQ(mkfifo(profile().c_str(), 0600), 0); }},
        {"link to /dev/null", [&] { fs::create_symlink("/dev/null", profile()); }},
        {"folder", [&] { fs::create_directory(profile()); }},
    };
    for (const auto& [name, makeProfile] : cases) {
        SCOPED_TRACE(name);
        makeProfile();
        log.clear();
        // A hang fails the test rather than holding it up.
        alarm(20);
        relaunch();
        store().setInt("gold", 1);
        ASSERT_FALSE(store().keepsProgress());
        EXPECT_FALSE(store().flush());
        alarm(0);
        // Exactly one line, although a set and a flush followed the refused opening.
        EXPECT_EQ(std::ranges::count(log, refusal), 1);
        // Removes the link itself, not the device it points to.
        fs::remove(profile());
    }

    // Nothing has created kept.db yet, so the link dangles until the store makes its target.
    const std::string elsewhere = settings.dataDir + "/kept.db";
    fs::create_symlink(elsewhere, profile());
    relaunch();
    store().setInt("gold", 3);
    EXPECT_TRUE(store().keepsProgress());
    EXPECT_TRUE(store().flush());
    relaunch();
    EXPECT_EQ(store().getInt("gold"), 3);
    EXPECT_TRUE(fs::is_symlink(profile()));
    EXPECT_TRUE(fs::is_regular_file(elsewhere));
}

}  // namespace
}  // namespace engine
