// The reward pages on the baked resources, played by touch, with a host whose network can go down.
#pragma once

#include "core/Resources.h"
#include "data/GameResultRecord.h"
#include "data/GateMgr.h"
#include "engine/base/Log.h"
#include "engine/host/HostBridge.h"
#include "support/UiTest.h"

class RewardsTest : public UiTest {
protected:
    struct Network : engine::HostBridge {
        std::optional<bool> ask(const std::string&, const std::string&) override { return up; }

        bool up = true;
    };

    RewardsTest() { settings.host = network; }

    void SetUp() override {
        UiTest::SetUp();
        loadAllResources();
        failOnMissing();
    }

    /// Waits until it has moved in.
    template <class Page, class... Args>
    Page* open(Args... args) {
        auto* page = engine::make<Page>(root, args...);
        page->show();
        wait(1.6f);
        return page;
    }

    /// By theme key, or by the name of the picture.
    engine::Node* shown(const std::string& name) const {
        return findPicture(name.ends_with(".png") ? name : themeImage(name));
    }
    void tapOn(const std::string& name) const {
        const engine::Node* node = shown(name);
        ASSERT_TRUE(node) << name;
        UiTest::tapOn(node);
    }

    static void setThew(int thew) { wallet().addCurrThew(thew - wallet().getCurrThew()); }
    static void setDiamonds(int diamonds) { wallet().buyCoin(diamonds - wallet().getCurrCoin()); }
    static GameResultRecord& record() { return *GameResultRecord::getInstance(); }

    std::shared_ptr<Network> network = std::make_shared<Network>();
};
