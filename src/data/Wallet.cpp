/*
 * Changes the balances and tells the listeners after the new value is in place; the rows tie each
 * balance to its stored key.
 */
#include "data/Wallet.h"

#include <algorithm>

std::span<const SavedKey> Wallet::savedKeys() {
    static const SavedKey kKeys[] = {
        {.key = kGoldKey, .field = &Wallet::m_gold, .forBeginners = kStartingGold},
        {.key = "dia", .field = &Wallet::m_diamonds},
        {.key = "thew", .field = &Wallet::m_thew, .token = kUnlimitedThew},
    };
    return kKeys;
}

void Wallet::buyGold(int amount, bool notify) {
    m_gold += amount;
    if (notify) m_goldListeners.notify(m_gold);
}

// Spending 8 with 5 left leaves 0, yet the listeners hear -8.
void Wallet::addCurrThew(int amount, bool notify) {
    m_thew = std::max(m_thew + amount, 0);
    if (notify) m_thewListeners.notify(amount);
}

void Wallet::setMaxThew() {
    m_thew = kUnlimitedThew;
    m_thewListeners.notify(m_thew);
}

void Wallet::giveNewPlayerThew() {
    if (m_thew == 0) m_thew = kDailyThew;
}
