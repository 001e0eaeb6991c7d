/*
 * Resolves the places and states a part asks for by putting the question to the board at each
 * call, so nothing is cached here, and hangs delayed steps on the part itself.
 */
#include "battle/hero/BattlePart.h"

#include "battle/GameBoard.h"
#include "battle/hero/GunActor.h"
#include "engine/action/Actions.h"
#include "engine/drawing/ColorLayer.h"

using namespace engine;

void BattlePart::clear() {
    // Running steps are stopped before the state is put back, so that none of them works on it
    // afterwards.
    cleanUp();
    reset();
}

GunActor& BattlePart::hero() const {
    return m_board.hero();
}

Node& BattlePart::map() const {
    return m_board.mapNode();
}

Node& BattlePart::air() const {
    return m_board.hero();
}

Node& BattlePart::water() const {
    return m_board.getBatchNode();
}

const Rect& BattlePart::view() const {
    return m_board.visibleRect();
}

bool BattlePart::isBoardPaused() const {
    return m_board.isGamePaused();
}

Node* BattlePart::addVeil(Color color, int z) const {
    // Larger than the view, so that no edge shows while the board shakes.
    const Rect cover = Rect::around(view().center(), view().size * 1.1f);
    // A view 1000 wide gets a sheet of 1100, 50 over on either side.
    Node* veil = putInAir(make<ColorLayer>(color, 0, cover.size), cover.origin, z);
    veil->setTag(veil::kSheetTag);
    return veil;
}

void BattlePart::after(float seconds, std::function<void()> step) {
    run(sequence(delay(seconds), call(std::move(step))));
}
