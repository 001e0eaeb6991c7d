// The player's money and stamina: gold, diamonds and thew. Whoever shows a balance listens for its
// changes. A negative amount spends.
#pragma once

#include <span>

#include "core/ListenerList.h"
#include "data/SavedKey.h"

class Wallet {
public:
    using Listener = engine::CallBackDef<int>;

    static constexpr int kStartingGold = 500;
    /// What a new player starts with, and what each day tops up to.
    static constexpr int kDailyThew = 60;
    static constexpr int kUnlimitedThew = -100;
    /// Stored gold is what tells a returning player from a new one.
    static constexpr char kGoldKey[] = "gold";

    static std::span<const SavedKey> savedKeys();

    int getCurrGold() const { return m_gold; }
    bool hasGold(int amount) const { return m_gold >= amount; }
    /// Adds the amount to the gold, whether bought, won or spent.
    void buyGold(int amount, bool notify = true);
    /// The diamonds.
    int getCurrCoin() const { return m_diamonds; }
    bool hasCoin(int amount) const { return m_diamonds >= amount; }
    /// Adds the amount to the diamonds and tells nobody: whoever shows the balances follows it with
    /// `buyGold(0)`.
    void buyCoin(int amount) { m_diamonds += amount; }

    int getCurrThew() const { return m_thew; }
    /// Thew never falls below 0.
    void addCurrThew(int amount, bool notify = true);
    /// Makes the thew unlimited, which the listeners hear as the new value.
    void setMaxThew();
    /// Whether the thew is unlimited.
    bool isMaxThew() const { return m_thew == kUnlimitedThew; }
    /// A new player who has no thew starts with a day's.
    void giveNewPlayerThew();

    // Each listener is added to those already there.

    /// Hears the new balance.
    void setGoldListener(Listener listener) { m_goldListeners.add(listener); }
    /// Hears the change that was asked for, not the new value.
    void setThewChangeListener(Listener listener) { m_thewListeners.add(listener); }
    // A listener whose target is gone needs no removing.
    void removeGoldListener(const engine::Object* target) { m_goldListeners.remove(target); }
    void removeThewChangeListener(const engine::Object* target) { m_thewListeners.remove(target); }

private:
    int m_gold = 0;
    int m_diamonds = 0;
    int m_thew = 0;
    ListenerList<int> m_goldListeners;
    ListenerList<int> m_thewListeners;
};
