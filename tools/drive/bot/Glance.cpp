/*
 * Turns one screen into a `Glance`. `Signs` maps picture names to what they mean in a battle, and
 * `Reader` goes through the sights once, asking the bestiary first and the signs second. Crosshair
 * strokes, "x0" labels and interruptions are only collected on the way, because what they change
 * may come later in the list; `finish` must therefore run after the last sight.
 */
#include "drive/bot/Glance.h"

#include <unordered_map>

#include "core/Resources.h"
#include "data/GameTypeTable.h"
#include "engine/base/Instance.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace drive {
namespace {

// Several pictures may share a sign; `Meaning::which` tells them apart where that matters.
enum class Sign {
    Victory,
    Defeat,
    Goal,
    Fog,
    Pumpkin,
    FireButton,
    Crosshair,
    InHand,
    Slot,
    Interruption,
    Prompt,
    Offer,
};

/// What the pictures of a battle mean, in the language of this launch.
class Signs {
public:
    struct Meaning {
        Sign sign;
        /// The game type, or the weapon.
        int which = 0;
    };

    Signs() {
        add(Sign::Victory, {"npcbutton.png"});
        for (const GameTypeRow& row : gameTypes::rows()) {
            add(Sign::Defeat, {localizedPicture(row.failText)});
        }
        add(Sign::Defeat, {localizedPicture("blowuptext")});
        // A defeat that came while nobody played has shown its words before the bot looks; the
        // offers it then declines lead to the shop.
        add(Sign::Defeat, {kShop});
        for (const GameTypeRow& row : gameTypes::rows()) {
            // The goal's sign carries the game type, which `readSign` turns back into a
            // `GameType`.
            add(Sign::Goal, {themeImage(row.signs.type)}, static_cast<int>(row.type));
        }
        add(Sign::Fog, {"vorgle/bg/scenefog.png", "vorgle/bg/fog1.png", "vorgle/bg/fog2.png"});
        add(Sign::Pumpkin, {"pumpkin1.png", "pumpkin2.png", "pumpkin3.png"});
        add(Sign::FireButton, {"firebutton.png"});
        add(Sign::Crosshair, {"beadline.png"});
        add(Sign::Interruption, {"fat_body", "vorgle/bg/wonpage.png"});
        add(Sign::Prompt, {"flarebox", themeImage("okbutton")});
        add(Sign::Offer, {themeImage("closebutton")});
        addWeapons();
    }

    // The table does not change after the constructor, so the pointer stays good as long as the
    // table does. Null means that the picture says nothing about the battle.
    const Meaning* find(const std::string& name) const {
        const auto found = m_meanings.find(name);
        return found == m_meanings.end() ? nullptr : &found->second;
    }

private:
    void add(Sign sign, std::initializer_list<std::string> names, int which = 0) {
        // `emplace` keeps an entry that is already there: if two signs claim the same picture, the
        // one added first wins.
        for (const std::string& name : names) m_meanings.emplace(name, Meaning{sign, which});
    }

    // A weapon has an icon for its slot, and a firearm also has an animation that shows it in the
    // hand.
    void addWeapons() {
        for (const WeaponType type : GameCoreStatus::kLoadoutTypes) {
            for (const WeaponId id : GameCoreStatus::getWeaponRange(type).ids()) {
                add(Sign::Slot, {GameCoreStatus::getWeaponIcon(id)}, static_cast<int>(id));
                if (weapon::isFirearm(id))
                    add(Sign::InHand, {GameCoreStatus::getWeaponAnim(id)}, static_cast<int>(id));
            }
        }
    }

    std::unordered_map<std::string, Meaning> m_meanings;
};

/// Sorts the sights of one screen into a glance.
class Reader {
public:
    Reader(Glance& glance, SeaView view) : m_glance(glance), m_view(view) {}

    void read(const Sight& sight) {
        // An animation goes by its own name, and the frame's name counts only for a picture that
        // is not animated.
        const std::string& name = sight.animation.empty() ? sight.picture : sight.animation;
        const Point place = m_view.toSea(sight.box.center());
        // Tested before the names, since here the text decides and not the picture.
        if (sight.text == "x0") {
            m_zeros.push_back(place);
        } else if (const Species* species = speciesOf(name)) {
            readFigure(sight, *species, place);
        } else if (const Signs::Meaning* meaning = m_signs.find(name)) {
            readSign(sight, *meaning, place);
        }
    }

    void finish() {
        // Without a fire button `Fighter` stops playing and turns to the prompts, which is what an
        // interruption needs.
        if (m_interrupted) m_glance.fireButton.reset();
        // The crosshair is drawn in strokes, and their common middle is its place. Strokes at x 90
        // and 110 put it at 100. With no strokes it stays unset.
        if (!m_strokes.empty()) m_glance.crosshair = boundsOf(m_strokes).center();
        for (Glance::Slot& slot : m_glance.slots) {
            // The count stands above its button. For a slot at (200, 600) an "x0" counts from x
            // 160 to 240 and from y 520 to 600.
            const Rect aboveButton{slot.place - Point{40, 80}, {80, 80}};
            slot.isEmpty = std::ranges::any_of(
                m_zeros, [&](Point zero) { return aboveButton.contains(zero); });
        }
    }

private:
    void readFigure(const Sight& sight, const Species& species, Point place) {
        // Only the sinking are cut off by the water line.
        if (sight.isClipped) return;
        // Only x is turned over for a mirrored picture. An aim of (22, 32) on one at (300, 200)
        // gives (322, 232), or (278, 232) when mirrored.
        const Point aim{sight.isMirrored ? -species.aim.x : species.aim.x, species.aim.y};
        m_glance.figures.push_back({&species, place + aim, sight.isMirrored});
    }

    void readSign(const Sight& sight, Signs::Meaning meaning, Point place) {
        switch (meaning.sign) {
            case Sign::Victory: m_glance.outcome = Outcome::Won; break;
            case Sign::Defeat: m_glance.outcome = Outcome::Lost; break;
            case Sign::Goal: m_glance.goal = GameType{meaning.which}; break;
            case Sign::Fog: m_glance.isFoggy = true; break;
            case Sign::FireButton: m_glance.fireButton = place; break;
            case Sign::Crosshair: m_strokes.push_back(place); break;
            case Sign::InHand: m_glance.inHand = WeaponId{meaning.which}; break;
            case Sign::Interruption: m_interrupted = true; break;
            case Sign::Pumpkin:
                if (!sight.isClipped) m_glance.pumpkins.push_back(place);
                break;
            case Sign::Slot:
                // The same icon may show where it cannot be tapped, and then it is no slot.
                if (sight.isButton) m_glance.slots.push_back({WeaponId{meaning.which}, place});
                break;
            case Sign::Prompt:
            case Sign::Offer:
                if (!sight.isButton) break;
                // Place and kind are set together, so with several prompts on the screen both
                // belong to the last one read.
                m_glance.prompt = place;
                m_glance.isOffer = meaning.sign == Sign::Offer;
                break;
        }
    }

    Glance& m_glance;
    SeaView m_view;
    // Shared between glances, so the table is not built again for each look.
    const Signs& m_signs = instance<Signs>();
    std::vector<Point> m_strokes;
    std::vector<Point> m_zeros;
    bool m_interrupted = false;
};

}  // namespace

Glance::Glance(const Player& player) : time(player.seconds()) {
    Reader reader(*this, SeaView(player));
    // Kept in a variable so that the screen outlives the loop over its sights.
    const Screen screen = player.look();
    for (const Sight& sight : screen.sights()) reader.read(sight);
    reader.finish();
}

}  // namespace drive
