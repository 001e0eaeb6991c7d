// What the shop's tests share: a purse, a host that takes notes, and taps by theme key.
#pragma once

#include <gmock/gmock.h>

#include "core/Resources.h"
#include "core/SysHelper.h"
#include "data/GateMgr.h"
#include "engine/base/Log.h"
#include "engine/host/HostBridge.h"
#include "shop/Catalogue.h"
#include "support/UiTest.h"

inline Price operator+(Price a, Price b) {
    return {a.gold + b.gold, a.diamonds + b.diamonds};
}

// GoogleTest finds this by its argument's type, so it must stay in the namespace of `Price`. A
// failed comparison then reads like "30 gold, 5 diamonds".
inline void PrintTo(const Price& price, std::ostream* out) {
    *out << price.gold << " gold, " << price.diamonds << " diamonds";
}

class ShopTest : public UiTest {
protected:
    /// Keeps each call as its method and arguments, with spaces between.
    struct Host : engine::HostBridge {
        bool call(const std::string&, const std::string& method,
                  const std::vector<engine::HostArgument>& arguments) override {
            // A method `pay` with the arguments 3 and `gold` is kept as "pay 3 gold". The
            // reference holds because nothing joins `calls` during the loop.
            std::string& line = calls.emplace_back(method);
            for (const auto& argument : arguments) {
                std::visit([&](const auto& value) { line += engine::concat(" ", value); },
                           argument);
            }
            return true;
        }

        std::vector<std::string> calls;
    };

    // `SetUp` builds the run from `settings`, so the host has to be in place by the end of
    // construction.
    ShopTest() { settings.host = host; }

    void SetUp() override {
        UiTest::SetUp();
        loadMenuResources();
        // Comes last, so that only what is missing after the loading fails a test.
        failOnMissing();
    }

    static Price purse() { return {wallet().getCurrGold(), wallet().getCurrCoin()}; }
    static void setPurse(Price money) {
        // Buys the difference, which is negative when the purse has to shrink: from 100 gold to 30
        // it buys -70.
        wallet().buyCoin(money.diamonds - purse().diamonds);
        wallet().buyGold(money.gold - purse().gold);
    }

    engine::Node* findThemed(const std::string& key) const { return findPicture(themeImage(key)); }
    void tapPicture(const std::string& name) {
        const engine::Node* node = findPicture(name);
        // On failure this leaves only `tapPicture`, before `tapOn` can read a null node; the
        // calling test goes on.
        ASSERT_TRUE(node) << name;
        tapOn(node);
    }
    void tapThemed(const std::string& key) { tapPicture(themeImage(key)); }

    static void finishVideo(int result = SysHelper::kVideoWatched) {
        SysHelper::videoFinished(result);
        step(2);
    }

    std::shared_ptr<Host> host = std::make_shared<Host>();
};
