// A figure on the water: an invisible sprite whose children are its animated parts. This half of an
// enemy knows who it is, what it is made of, and which of the three deaths a damage leads to.
// `BasMultiAnimRole` is the half that moves and fights.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/BasAnimSprite.h"
#include "enemies/BasRoleAttr.h"
#include "enemies/BattleField.h"
#include "enemies/LifeBar.h"
#include "enemies/RoleTraits.h"
#include "engine/base/Color.h"
#include "engine/base/Strings.h"
#include "engine/drawing/Shader.h"
#include "engine/scene/OncePerDrawing.h"

class BasAnimRole : public engine::Sprite, public BasRoleAttr {
public:
    /// Takes the kind's record and the stem that the names of its own pictures begin with, and
    /// builds its parts.
    void setUpAs(NpcKind kind, std::string looks);
    /// Stops everything and removes what the role has put on the map. Comes before every removal.
    void clearAll();

    NpcKind getAnimId() const { return m_animId; }
    int getGiveGold() const { return m_npcData.give; }
    int getStealGold() const { return m_npcData.steal; }
    /// The gold that a kill by the sweep pays.
    int getAnimPackSize() const { return m_npcData.steal; }

    /// Also keeps the depth, lower roles in front, and the life bar over the head.
    void setPosition(engine::Point position) override;
    /// Goes to the parts.
    void setOpacity(int opacity) override;
    /// How the figure is drawn, apart from what happens to it: a tint, and a shader in place of
    /// the ordinary one (none for that).
    struct Look {
        engine::Color tint = engine::color::kWhite;
        std::shared_ptr<engine::Shader> shader;
    };
    /// Goes to the parts, and to every part that the figure takes on later, so that a look lasts
    /// through the kind's changes of picture.
    void setFigureLook(Look look);
    /// Where its figure stands from its position, in its own space: the parts it has, and every
    /// part it takes on later, stand so far aside, and it is hit where they are drawn.
    engine::Point figureShift() const { return m_figureShift; }
    /// What its parts and what it carries draw, in the world, without the stand-in picture of
    /// the role itself, which draws nothing where the role stands, away from a figure set aside.
    engine::Rect shownFigure() const;

    /// One of the four taunts, in a bubble.
    void showVorgleWord(int word, float seconds);
    /// Around the taunt's bubble while it shows, in the world.
    std::optional<engine::Rect> tauntBox() const;

    /// Where the life bar shows over the head, in the map, before any lift; none while it is
    /// hidden or the role is dead. A bar tucked away has its box all the same.
    std::optional<engine::Rect> lifeBarBox() const;
    /// Where the emptied bar of a fallen role shows for its moment, in the map; none else.
    std::optional<engine::Rect> fallenLifeBarBox() const;
    /// The middle of the life bar's own place over the head, in the map, as if the view had no
    /// edge: where the bar stands before it is drawn in to be seen whole, or lifted.
    engine::Point lifeBarHome() const { return position() + m_lifeOffset; }
    /// The life bar while it shows over the live role, else null.
    const LifeBar* shownLifeBar() const;
    LifeBar* shownLifeBar() { return const_cast<LifeBar*>(std::as_const(*this).shownLifeBar()); }
    /// The words of the taunt that shows over the role, if one does.
    std::vector<engine::Node*> shownTauntWords() const;
    /// Moves the life bar so far from its own place, so that in a crowd it clears another's, or
    /// along its role's outline clear of what it must not cover.
    void moveLifeBar(engine::Point by);
    /// Keeps the life bar out of sight for now, or lets it show again.
    void tuckLifeBar(bool tucked);

    /// Children that are effects on the figure, not parts of it.
    enum Tag { kLightningTag = 777, kWindTag = 888, kBubbleTag = 999, kCoverTag };

    /// A point of a part, given in fractions of its size.
    static engine::Point worldPointOf(const engine::Node& part, engine::Point fractions);

protected:
    using Part = engine::Ref<BasAnimSprite>;

    static constexpr float kLifeShowSeconds = 5;

    BasAnimRole(BattleField& field, const RoleTraits& traits);

    /// Takes the kind's record. Each kind goes on to build its parts.
    virtual void initById(NpcKind kind);
    /// One of the kind's own pictures: its stem and then these pieces, as "_body" or "_dead",
    /// ".png". A kind modelled on another wears its own pictures so, and none of the other's.
    template <class... Pieces>
    std::string look(const Pieces&... rest) const {
        return engine::concat(m_looks, rest...);
    }

    // Parts. Those in the part list make up the outline that is shot at, frozen and sunk.

    /// A looping animation on the role, in the part list.
    BasAnimSprite* addPart(const std::string& animation, engine::Point at, int z = 0);
    /// A looping animation on the role or on a part, outside the list. On the role, `at` is taken
    /// from where the figure stands.
    BasAnimSprite* attach(engine::Node& to, const std::string& animation, engine::Point at,
                          int z = 0);
    /// Puts another looping animation in the part's place.
    void swapPart(Part& part, const std::string& animation, engine::Point shift = {});
    void removePart(Part& part);
    void removeAnim(BasAnimSprite* part);
    /// Restarts the loops of the main parts, so that they run in step.
    void startAllAnim();
    /// Takes a part off the role and leaves it where it is, on the water.
    void setAdrift(BasAnimSprite& part, int z = 0);
    /// Adds a node to the map that goes when the role does.
    template <class T>
    T* leaveOnMap(T* node, int z) {
        m_leftBehind.emplace_back(node);
        return m_field.getBoardBgNode()->addChild(node, z);
    }
    /// The union of the listed parts' boxes, in the role's space.
    engine::Rect partsOutline() const;
    static void setFigureOpacity(engine::Node& part, int opacity);

    engine::Point toMap(engine::Point world) const {
        return m_field.getBoardBgNode()->toLocal(world);
    }

    // Damage

    void hurtBoat(int damage);
    void hurtBody(int damage);
    void hurtHead(int damage);
    virtual void hurtByBomb(int damage);
    /// A bomb that leaves the boat alone and shows the life bar.
    void hurtRiderByBomb(int damage);

    /// The wounds below half life, tried at every hit until they take.
    virtual void changeHead() = 0;
    virtual void changeBody() {}

    /// Comes before each death: ends what only the living do.
    virtual void onKilled();
    virtual void dieForHp() = 0;
    virtual void dieForBoat() = 0;
    virtual void dieForBomb() = 0;
    enum class Death { ForHp, ForBoat, ForBomb };
    void die(Death death);

    void showLifeShow(float seconds);
    void hideLifeShow();
    /// Puts the life bar over the head again, as after turning round.
    void placeLifeBar();
    /// Where the bar goes for one wanted there, in the map.
    engine::Point inSight(engine::Point bar) const;
    /// Where the life bar stands over a role at `position`, in sight and lifted clear of a crowd.
    engine::Point lifeBarPlace(engine::Point position) const;
    /// Moves the bubble off whatever covers the map there.
    void keepInTheOpen(engine::Sprite& bubble) const;
    /// Where a bubble rests over the speaking part, in the role.
    static engine::Point bubbleHome(const BasAnimSprite& speaker);
    /// Sets the figure so far aside, the parts that it has now included.
    void shiftFigure(engine::Point shift);
    /// Turns the bubble's tail to the corner that faces the speaker's head, wherever the bubble
    /// has had to go.
    static void pointTheTail(engine::Sprite& bubble, const BasAnimSprite& speaker);
    /// Draws the bubble again over what passes in front of it on the water, solid, its frame and
    /// its words, as it stands in front of what lies behind it: a bubble is a plate to be read,
    /// not a window, and nothing shows through it as a ghost.
    void drawTheBubbleOverPassers();
    /// Whether anything on the water is drawn over the bubble.
    bool bubblePassedOver() const;
    /// That, once a drawing: the frame's echo and the words' both ask.
    bool bubblePassedOverNow() const;
    virtual int depthAt(engine::Point position) const;

    BattleField& m_field;
    const RoleTraits m_traits;
    NpcData m_npcData;
    Part m_body;
    Part m_head;
    Part m_boat;
    Part m_spray;
    /// The loot, of the kinds that carry it as a part of its own.
    Part m_gold;
    std::vector<Part> m_parts;
    Look m_figureLook;
    engine::Point m_figureShift;

private:
    void wear(BasAnimSprite& part) const;
    void hurt(int damage, void (BasAnimRole::*wound)());
    /// The head, else the body.
    BasAnimSprite* topPart() const { return m_head ? m_head : m_body; }
    /// Where the life bar stands on the part, in the world.
    engine::Point topOf(const BasAnimSprite& part) const;

    NpcKind m_animId = NpcKind::None;
    std::string m_looks;
    int m_boatHp = 20;
    engine::Weak<LifeBar> m_lifeBar;
    /// The taunt being shown.
    engine::Weak<engine::Sprite> m_bubble;
    /// Made with the first taunt, for all of them.
    engine::Weak<engine::Node> m_bubbleAgain;
    engine::OncePerDrawing<bool> m_bubblePassed;
    engine::Point m_lifeOffset;
    engine::Point m_lifeMove;
    std::vector<engine::Weak<engine::Node>> m_leftBehind;
};
