// The little play that opens the main menu: the foes close in out of the dark, two help gods talk
// Zarn's courage up and fade, and then the stage is free for the menu's buttons and the game's
// name.
#pragma once

#include <vector>

#include "engine/drawing/Sprite.h"
#include "ui/Widgets.h"

class MenuShow : public engine::Object {
public:
    /// Puts the figures on the stage, whose first layout starts the play. Zarn's ship moors beside
    /// `mooring`. The listener hears when the talking is over.
    MenuShow(uilib::BasWidget& stage, const uilib::BasWidget& mooring, float stageWidth,
             engine::CallBackDef<> onFinale);

    const uilib::BasWidget& ship() const { return *m_ship; }
    /// The game's name, once it has come in, stands aside while a board is up over the menu: the
    /// board would leave only a few of its letters, which read as a misprint.
    void giveWay(bool boardUp);

    /// The sparks of something that has slammed into place. They fly out from behind it, at `z`
    /// below its own, so that its words stay readable while they fly.
    static void addBurst(engine::Node& parent, engine::Point at, int z);

private:
    using Figure = uilib::BasNodeDelegateWidget;
    /// In the order of drawing.
    enum Actor { kSkull, kIron, kMermaid, kOctopus, kTree, kFrost };
    /// A bubble, the point of its tail, and where on the speaker that point goes.
    struct Mouth {
        const char* bubble;
        engine::Point tail;
        engine::Point at;
    };
    static const Mouth kOverHead;
    static const Mouth kTreeMouth;

    float fit(float wide, float narrow) const { return std::lerp(wide, narrow, m_narrowness); }
    void addActors();
    void addHero(const uilib::BasWidget& mooring);
    void bringIn(std::size_t turn);
    void startTalking();
    void say(std::size_t line);
    engine::Sprite* addBubble(Actor speaker, const std::string& key, const Mouth& mouth);
    void dismissGods();
    void finale();
    void showLogo();

    uilib::BasWidget& m_stage;
    engine::CallBackDef<> m_onFinale;
    /// From 0 on a wide stage to 1 on a narrow one.
    float m_narrowness;
    std::vector<Figure*> m_actors;
    Figure* m_ship = nullptr;
    Figure* m_cry = nullptr;
    Figure* m_blaze = nullptr;
    bool m_titled = false;
    bool m_boardUp = false;
};
