// A battle field without a battle: a bare map that steps its roles and writes down their reports.
#pragma once

#include <map>

#include "enemies/RoleFactory.h"
#include "support/GameTest.h"

// The fixture is itself the field its roles are given, so a role's calls land in the members
// below, where a test can read them. Tests alter gate and record to shape what the next role
// finds.
class Pond : public GameTest, public BattleField {
protected:
    static constexpr int kLife = 1000;
    static constexpr int kOverkill = 100000;
    // Reaches well past the map on each side, so that it also meets roles which have not yet
    // entered.
    static constexpr engine::Rect kEverywhere{-500, -500, 2000, 2000};

    void SetUp() override {
        GameTest::SetUp();
        loadAllResources();
        // A kind wears the pictures of its own stem, which only playing it names.
        failOnMissing();
        map = scene().addChild(engine::make<engine::Node>());
        map->setContentSize({1032, 550});
        // Roles live in this layer, while the map itself also takes other nodes, such as life
        // bars.
        batch = map->addChild(engine::make<engine::Node>(), 10);
        map->schedule("step", {}, [this] {
            // Walks a copy, because a role may leave through removeNpc during its update, and
            // erasing from the list being walked would invalidate the loop.
            for (BasMultiAnimRole* role : std::vector(roles))
                role->updateAnim(engine::kStepSeconds);
        });
    }

    BasMultiAnimRole* spawn(NpcKind kind, engine::Point at = {0, 200}) {
        // The node tree holds the role; the list keeps only a plain pointer, which must be erased
        // when the role leaves.
        BasMultiAnimRole* role = roles.emplace_back(batch->addChild(createRole(kind, *this)));
        role->setInitPos(at);
        role->start();
        return role;
    }

    /// The middle of the role's part that plays this animation.
    static engine::Point middleOf(const BasMultiAnimRole& role, std::string_view animation) {
        for (const engine::Node* part : role.children()) {
            // A part's position is relative to its role, so the sum is a point on the map, as
            // getHurt expects it.
            if (part->appearance().animation == animation)
                return role.position() + part->position();
        }
        ADD_FAILURE() << "no part plays " << animation;
        return {};
    }

    /// The map box of the role's part that plays this animation.
    static engine::Rect boxOf(const BasMultiAnimRole& role, std::string_view animation) {
        for (const engine::Node* part : role.children()) {
            if (part->appearance().animation == animation)
                return part->boundingBox().movedBy(role.position());
        }
        ADD_FAILURE() << "no part plays " << animation;
        return {};
    }

    // The map's one remaining child must be the batch, so an effect left on the map fails this as
    // much as a role left in the batch.
    bool isBare() const { return map->children().size() == 1 && batch->children().empty(); }

    GameType getGameType() const override { return gate.type; }
    const GateInfo* getCurrGate() const override { return &gate; }
    // The name is ignored: whichever kind asks gets the same record, so differences between kinds
    // come from their own code.
    const NpcData* getNpcDataByName(const std::string&) const override { return &record; }
    engine::Node* getBoardBgNode() const override { return map; }
    engine::Node* getBoardBatchNode() const override { return batch; }
    engine::Rect getVisibleRect() const override { return {0, 0, 1032, 550}; }
    engine::Point getBoatPosition() const override { return {960, 280}; }
    std::optional<engine::Point> getSuitPumpKinPos(engine::Point) const override { return {}; }

    BasMultiAnimRole* addNpc(NpcKind) override {
        // Counts the call but creates nothing, so a boss's minions never join the field.
        ++told["minion"];
        return nullptr;
    }
    void removeNpc(BasMultiAnimRole* role) override {
        std::erase(roles, role);
        role->clearAll();
    }
    void getBomb(const engine::Rect& area, int) override {
        // The area is noted before the damage, so a blast that sets off another comes first in the
        // list. The amount passed in is replaced by kOverkill.
        blasts.push_back(area);
        for (BasMultiAnimRole* role : roles) {
            if (role->isLive()) role->getBombHurt(area, kOverkill);
        }
    }

    void stealTreasure(int amount, bool) override { told["stolen"] += amount; }
    // Taking everything counts as 100, which stands apart from the 5 of an ordinary theft.
    void stealAllTreasure() override { told["stolen"] += 100; }
    void blowupAllTreasure() override { told["stolen"] += 100; }
    void addGameRecordKilled(NpcKind, int) override { ++told["kill"]; }
    void addGameRecordHeadKilled(NpcKind, int) override { ++told["head kill"]; }
    void addGameRecordBombKilled(NpcKind, int) override { ++told["bomb kill"]; }
    void addGameRecordBurnKilled(NpcKind, int) override { ++told["burn kill"]; }
    // Reports with an empty body leave no entry in told, so they do not disturb tests that compare
    // the whole map.
    void addGameRecordFreeze() override {}
    void addGameRecordRoundGold(int gold) override { told["gold"] += gold; }
    void addBossDiamond(int count) override { told["diamonds"] += count; }
    void addEvilDiamod(int) override {}
    void addShootEffect(engine::Point) override {}
    void addHeadExplode(engine::Point) override {}
    void addBodyExplode(engine::Point) override {}
    void addScreenBlood(engine::Point) override {}
    void addGoldStarFromWorldPos(engine::Point) override {}
    void shakeBoard(int) override {}

    GateInfo gate;
    /// Serves every kind, and the boats.
    NpcData record{.life = kLife, .speed = 60, .steal = 5, .give = 10};
    engine::Node* map = nullptr;
    engine::Node* batch = nullptr;
    std::vector<BasMultiAnimRole*> roles;
    std::vector<engine::Rect> blasts;
    // Reading a missing key with brackets inserts it with 0, so a test that compares the whole map
    // must not read single keys first.
    std::map<std::string, int> told;
};
