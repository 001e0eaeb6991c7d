#include "engine/store/Store.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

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
    const std::string text = std::string("海盗 '\";\n") + '\0' + "end";
    store().setString("text", text);
    store().setString("empty", "");
    store().setInt("int", -7);
    store().setFloat("float", 0.1f);
    store().setBool("bool", false);
    ASSERT_TRUE(store().flush());
    store().setInt("int", 8);
    relaunch();

    EXPECT_EQ(store().getString("text"), text);
    EXPECT_EQ(store().getString("empty", "x"), "");
    EXPECT_EQ(store().getInt("int"), -7);
    EXPECT_EQ(store().getFloat("float"), 0.1f);
    EXPECT_FALSE(store().getBool("bool", true));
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
    const std::pair<std::string, const char*> cases[] = {
        {"This is no database, whatever its name says.", ".damaged"},
        {good.substr(0, good.size() / 2), ".damaged2"},
        {std::string(good).replace(good.size() - 4096, 300, 300, 'x'), ".damaged3"}};
    for (const auto& [bytes, keptAs] : cases) {
        std::ofstream(profile(), std::ios::binary) << bytes;
        relaunch();
        EXPECT_EQ(store().getInt("key1", -1), -1);
        EXPECT_TRUE(readFile(profile() + keptAs) == bytes) << keptAs;
        EXPECT_TRUE(logged(keptAs));
        store().setInt("gold", 5);
        EXPECT_TRUE(store().flush());
    }
}

TEST_F(StoreTest, ADatabaseThatIsNotOurTableIsKeptAsideAndGetsNoTable) {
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
    const rlimit full{1 << 16, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool flushed = store().flush();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(flushed);
    EXPECT_FALSE(store().keepsProgress());
    EXPECT_TRUE(logged("cannot save"));
    EXPECT_EQ(Store().getInt("gold"), 1);
    EXPECT_TRUE(store().flush());
    EXPECT_TRUE(store().keepsProgress());
    EXPECT_EQ(Store().getInt("gold"), 2);
}

TEST_F(StoreTest, AProfileThatCouldNotBeOpenedIsNeverOverwritten) {
    std::filesystem::create_directory(profile());
    store().setInt("gold", 0);
    EXPECT_TRUE(logged("cannot read"));
    std::filesystem::remove(profile());
    EXPECT_FALSE(store().flush());
}

}  // namespace
}  // namespace engine
