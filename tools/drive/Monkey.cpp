/*
 * Drives a Player by chance until the time is up. A round may first hand the battle to a bot, then
 * does one random act, and last checks that the game is open and its door not stuck. Touches are
 * aimed by a fresh look at the screen and made through the player, whose steps move game time on.
 * The monkey's choices all come from one Random, so adding, dropping or reordering a draw changes
 * what a seed plays.
 */
#include "drive/Monkey.h"

#include <nlohmann/json.hpp>

#include "drive/Census.h"
#include "drive/Errors.h"
#include "drive/Reports.h"
#include "drive/Wayfinding.h"
#include "drive/bot/Fighter.h"
#include "engine/base/Random.h"
#include "engine/input/TextInput.h"

using namespace engine;

namespace drive {
namespace {

constexpr char kQuitButton[] = "menuquit";
constexpr int kPercentOnButtons = 70;
// Differs from the -1 that Player::tap uses and the 0 that drag uses, so this finger can stay down
// during either.
constexpr int kSecondFinger = 1;
constexpr float kPartnersLongestTurn = 12;
constexpr const char* kKeystrokes[] = {"a", "W",  " ",    "7",    ",",
                                       "'", "海", "🦦", "\xFF", "a long name"};

class Monkey {
public:
    Monkey(Player& player, int seed) : m_player(player), m_random(seed) {}

    /// Every other time, and only in a running battle.
    void letFight(const Skill& partner) {
        if (m_random.below(2) == 0 && Glance(m_player).fireButton)
            Fighter(m_player, partner).fightFor(m_random.unit() * kPartnersLongestTurn);
    }

    // While no door shows, the mark follows the clock; once one has shown at every check for more
    // than 30 seconds, the run fails.
    void watchDoor() {
        if (!isDoorShowing(m_player)) m_lastWithoutDoor = m_player.seconds();
        if (m_player.seconds() - m_lastWithoutDoor > Player::kPatience)
            throw Failure("the door stays shut");
    }

    void actOnce() {
        struct Habit {
            int percent;
            void (Monkey::*act)();
        };
        // The shares must add up to 100, or the search below could run off the end of the table.
        constexpr Habit kHabits[] = {{45, &Monkey::tap},           {10, &Monkey::drum},
                                     {12, &Monkey::tapTwice},      {20, &Monkey::drag},
                                     {11, &Monkey::useTwoFingers}, {2, &Monkey::switchAway}};
        // A roll of 50 less 45 leaves 5, and less 10 is negative, so it picks drum.
        int roll = m_random.below(100);
        const Habit* habit = kHabits;
        while ((roll -= habit->percent) >= 0) ++habit;
        (this->*habit->act)();
        while (textInput().isActive() && m_random.below(8) > 0) type();
        pause(0.5f);
    }

private:
    void pause(float longest) { m_player.wait(m_random.unit() * longest); }

    Point anywhere() {
        const Rect view = m_player.letterbox().viewport();
        // Drawn in a statement of its own: the order in which arguments are evaluated is not
        // fixed, and a seed must give the same point.
        const float x = m_random.unit();
        return view.origin + view.size.at(x, m_random.unit());
    }

    /// Buttons drawn later are likelier: they are those of the dialog in front.
    Point buttonOrAnywhere(const Screen& screen) {
        std::vector<Point> buttons;
        for (const Sight& sight : screen.sights()) {
            if (sight.isButton) buttons.push_back(sight.center);
        }
        if (buttons.empty() || m_random.below(100) >= kPercentOnButtons) return anywhere();
        // The higher of two draws: with two buttons the later one is chosen three times in four.
        const int first = m_random.below(buttons.size());
        return buttons[std::max(first, m_random.below(buttons.size()))];
    }

    /// A button is larger than its picture while it is pressed, and it may be on the move.
    static bool mightQuit(const Screen& screen, Point point) {
        return std::ranges::any_of(screen.findAll(kQuitButton), [point](const Sight& quit) {
            return Rect::around(quit.box.center(), quit.box.size * 1.5f).contains(point);
        });
    }

    // Retries fall anywhere rather than on a button, so the loop gets away even when the quit
    // button is the only one.
    Point pickPoint() {
        const Screen screen = m_player.look();
        Point point = buttonOrAnywhere(screen);
        while (mightQuit(screen, point)) point = anywhere();
        return point;
    }

    void tap() { m_player.tap(pickPoint()); }

    void tapTwice() {
        const Point point = pickPoint();
        m_player.tap(point);
        pause(0.1f);
        // The first tap may have brought the quit button under the same point, hence the second
        // look.
        if (!mightQuit(m_player.look(), point)) m_player.tap(point);
    }

    /// Button after button, before the screen has answered the first.
    void drum() {
        for (int left = 2 + m_random.below(10); left > 0; --left) {
            tap();
            pause(0.05f);
        }
    }

    void drag() {
        const Point from = pickPoint();
        const Point to = anywhere();
        m_player.drag(from, to, m_random.unit());
    }

    void useTwoFingers() {
        m_player.press(kSecondFinger, pickPoint());
        m_random.below(2) == 0 ? tap() : drag();
        pause(1);
        m_player.release(kSecondFinger);
    }

    void switchAway() {
        // The finger goes down first, as Player::press does nothing in the background.
        if (m_random.below(2) == 0) m_player.press(kSecondFinger, pickPoint());
        m_player.app().enterBackground();
        pause(1);
        m_player.app().enterForeground();
    }

    void type() {
        // With ten keystrokes the roll runs from 0 to 12: up to 9 it types one, 10 presses return,
        // 11 and 12 backspace.
        const int roll = m_random.below(std::size(kKeystrokes) + 3);
        if (roll < std::ssize(kKeystrokes)) return textInput().type(kKeystrokes[roll]);
        roll == std::ssize(kKeystrokes) ? textInput().pressReturn() : textInput().pressBackspace();
    }

    Player& m_player;
    Random m_random;
    double m_lastWithoutDoor = m_player.seconds();
};

}  // namespace

void playLikeAMonkey(Player& player, float seconds, int seed, const Skill& partner) {
    Monkey monkey(player, seed);
    Census census;
    const double start = player.seconds();
    // Checked only between rounds, so a run can last longer than asked; the result gives the true
    // length.
    while (player.seconds() < start + seconds) {
        if (partner.fights) monkey.letFight(partner);
        monkey.actOnce();
        if (!player.app().isOpen()) throw Failure("the game has quit");
        monkey.watchDoor();
        census.take();
    }
    printResult(
        {{"monkey_seconds", std::lround(player.seconds() - start)}, {"saw", census.appearances()}});
}

}  // namespace drive
