// The actions that wait, call, or arrange other actions in time.
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Takes no time, so its work is all in finish. Run on its own it fires at the node's next step,
// not inside run.
class Call : public Motion {
public:
    explicit Call(std::function<void(Node&)> function)
        : Motion(0), m_function(std::move(function)) {}
    void finish(Playback& playback) override { m_function(*playback.node); }

private:
    std::function<void(Node&)> m_function;
};

double totalDuration(const std::vector<Action>& members) {
    double total = 0;
    for (const Action& member : members) total += member->duration();
    return total;
}

double longestDuration(const std::vector<Action>& members) {
    double longest = 0;
    for (const Action& member : members) longest = std::max(longest, member->duration());
    return longest;
}

/// Only ever goes on to the next member, never back, which is what makes each call fire once. An
/// easing that overshoots is played out in the last member that takes time: the calls behind it
/// wait for the real end.
class Sequence : public Motion {
public:
    // The base is built first, so the durations are read before the members are moved away.
    explicit Sequence(std::vector<Action> members)
        : Motion(totalDuration(members)), m_members(std::move(members)) {
        // In delay, call, move, call this is 2, the move. It stays 0 when no member takes time.
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            if (m_members[i]->duration() > 0) m_lastTimed = i;
        }
    }

    // Starts the first member alone. The others start when their turn comes, so that each reads
    // the state its forerunners left. There must be at least one member, which the function
    // sequence sees to.
    void start(Playback& playback) override {
        m_index = 0;
        m_current = m_members.front().get();
        m_memberStart = 0;
        current().start(playback);
    }

    // Passes every member that is over by now, then shows the moment within the current one. With
    // delay(1), a call, moveBy of 0.5 and a second call, second 1 ends the delay, fires the first
    // call and starts the move at its 0. The second call is left to finish.
    void seek(Playback& playback, double seconds) override {
        while (m_index < m_lastTimed && isOver(seconds)) {
            if (!advance(playback)) return;
        }
        const double local = seconds - m_memberStart;
        // Time before a later member's start belongs to members already ended, so it is held at 0.
        // At the very beginning an easing may still swing below 0.
        current().seek(playback, m_memberStart > 0 ? std::max(local, 0.0) : local);
    }

    // The condition does the work: it ends the current member, then starts and ends each one left,
    // in order, until the last or a stop.
    void finish(Playback& playback) override {
        while (advance(playback)) {
        }
    }

private:
    Motion& current() { return *m_current; }

    // Negative time counts as 0, so a call at the head is over even while an easing swings
    // backwards. The slack keeps a duration a hair over a whole number of steps from costing one
    // more.
    bool isOver(double seconds) {
        return std::max(seconds, 0.0) + kSlack >= m_memberStart + current().duration();
    }

    /// Ends the current member and starts the next; false when there is no going on.
    bool advance(Playback& playback) {
        current().finish(playback);
        // The finish may have run a callback that stopped this action, and then the next member
        // must not start.
        if (playback.stopped || m_index + 1 == m_members.size()) return false;
        // Adds the nominal length, not the time really reached, so lateness does not build up from
        // member to member.
        m_memberStart += current().duration();
        m_current = m_members[++m_index].get();
        current().start(playback);
        return true;
    }

    std::vector<Action> m_members;
    std::size_t m_lastTimed = 0;
    std::size_t m_index = 0;
    /// The member at `m_index`, at hand for every step without a look into the list.
    Motion* m_current = nullptr;
    double m_memberStart = 0;
};

// Plays its members side by side on one clock. The flags in m_ended let each finish once a round,
// and are reset in start because a repeat plays the same object again.
class Together : public Motion {
public:
    explicit Together(std::vector<Action> members)
        : Motion(longestDuration(members)), m_members(std::move(members)) {}

    void start(Playback& playback) override {
        m_ended.assign(m_members.size(), false);
        for (const Action& member : m_members) member->start(playback);
    }

    void seek(Playback& playback, double seconds) override {
        for (std::size_t i = 0; i < m_members.size() && !playback.stopped; ++i) {
            const double length = m_members[i]->duration();
            // A shorter member ends as soon as its time is reached, and stays ended even if an
            // easing runs back. Those as long as the whole wait for finish: with members of 0.2
            // and 0.5 seconds, the first ends at 0.2 and the second is ended by finish.
            if (length < duration() && std::max(seconds, 0.0) + kSlack >= length) {
                end(playback, i);
            } else if (!m_ended[i]) {
                m_members[i]->seek(playback, seconds);
            }
        }
    }

    void finish(Playback& playback) override {
        for (std::size_t i = 0; i < m_members.size() && !playback.stopped; ++i) end(playback, i);
    }

private:
    void end(Playback& playback, std::size_t index) {
        if (m_ended[index]) return;
        m_ended[index] = true;
        m_members[index]->finish(playback);
    }

    std::vector<Action> m_members;
    std::vector<bool> m_ended;
};

class Repeat : public Motion {
public:
    // Forever needs its own case, as -1 times the length would be negative. The length is read
    // before the round is moved into its field.
    Repeat(int times, Action round)
        : Motion(times == kForever ? kEndless : times * round->duration()),
          m_round(std::move(round)),
          m_times(times) {}

    void start(Playback& playback) override {
        m_done = 0;
        m_round->start(playback);
    }

    void seek(Playback& playback, double seconds) override {
        const double length = m_round->duration();
        if (length == 0) {
            // An endless repeat of something instant runs it once a step.
            nextRound(playback);
            return;
        }
        // The last round is left for finish to end. Three rounds of 0.5 at second 1.25 give two
        // ended and 0.25 into the third. With kForever the first test always holds, as m_done + 1
        // never gets to -1.
        while (m_done + 1 != m_times && seconds + kSlack >= (m_done + 1) * length) {
            if (!nextRound(playback)) return;
        }
        m_round->seek(playback, m_done == 0 ? seconds : std::max(seconds - m_done * length, 0.0));
    }

    // Plays out every round still due. An endless repeat has an infinite duration, so its time
    // never comes to this; the loop would end there only by a stop.
    void finish(Playback& playback) override {
        while (nextRound(playback)) {
        }
    }

private:
    bool nextRound(Playback& playback) {
        m_round->finish(playback);
        if (playback.stopped || ++m_done == m_times) return false;
        m_round->start(playback);
        return true;
    }

    Action m_round;
    int m_times;
    int m_done = 0;
};

// Bends the time its inner action sees. The end goes straight to the inner finish, past the curve,
// so the action lands exactly even if the curve does not give 1 there.
class Eased : public Motion {
public:
    Eased(ease::Curve curve, Action inner)
        : Motion(inner->duration()), m_curve(std::move(curve)), m_inner(std::move(inner)) {}

    void start(Playback& playback) override { m_inner->start(playback); }
    void seek(Playback& playback, double seconds) override {
        // Only the way in is clamped. The curve's result is not, so the inner action may be shown
        // a time below 0 or past its end.
        const auto progress = static_cast<float>(std::clamp(seconds / duration(), 0.0, 1.0));
        m_inner->seek(playback, m_curve(progress) * duration());
    }
    void finish(Playback& playback) override { m_inner->finish(playback); }

private:
    ease::Curve m_curve;
    Action m_inner;
};

}  // namespace

// A wait of no length is no action, so that what follows it starts, and reads its state, at once.
Action delay(float seconds) {
    return seconds > 0 ? std::make_unique<Motion>(seconds) : nullptr;
}

Action call(std::function<void()> function) {
    return std::make_unique<Call>([function = std::move(function)](Node&) { function(); });
}

Action removeSelf() {
    return std::make_unique<Call>([](Node& node) { node.removeFromParent(); });
}

// Empty members are dropped, and a list with nothing left is itself an empty action, so emptiness
// passes up through nested calls.
Action sequence(std::vector<Action> members) {
    std::erase(members, nullptr);
    return members.empty() ? nullptr : std::make_unique<Sequence>(std::move(members));
}

Action together(std::vector<Action> members) {
    std::erase(members, nullptr);
    return members.empty() ? nullptr : std::make_unique<Together>(std::move(members));
}

Action repeat(int times, Action action) {
    // A count of 0 or less, other than kForever, gives an empty action.
    if (!action || (times < 1 && times != kForever)) return nullptr;
    return std::make_unique<Repeat>(times, std::move(action));
}

Action repeatForever(Action action) {
    return repeat(kForever, std::move(action));
}

Action eased(ease::Curve curve, Action action) {
    // An endless action has no progress to bend: it would stay at 0, and 0 times infinity is not a
    // number. It is returned uneased, as is one with an empty curve.
    if (!action || !curve || action->duration() == Motion::kEndless) return action;
    return std::make_unique<Eased>(std::move(curve), std::move(action));
}

}  // namespace engine
