/*
 * Holds one exchangeable skin and keeps it at the frame's size. The fill flags are stored in the
 * frame as well, so they survive a change of skin or a time without one. Layout ends in
 * `finishLayout`, which hands the anchored size on to the skin.
 */
#include "ui/BasFrame.h"

#include "ui/layout/Stretch.h"
#include "ui/skins/BasSkin.h"

using namespace engine;

namespace uilib {

BasFrame::BasFrame(BasSkin* skin, TouchNode* parent) : TouchNode(parent), m_skin(skin) {
    addChild(skin, 0);
}

void BasFrame::setSkin(BasSkin* skin) {
    // Null leaves the present skin in place, whereas `replaceSkin` takes null as a wish for none.
    if (!skin) return;
    removeChild(m_skin);
    m_skin = addChild(skin);
    skin->setSkinFillHor(m_skinFillHor);
    skin->setSkinFillVer(m_skinFillVer);
}

void BasFrame::replaceSkin(BasSkin* skin) {
    if (skin == m_skin) return;
    // `m_skin` is emptied here so that `setSkin` does not remove the old skin again, this time
    // without `Cleanup::No`.
    removeChild(std::exchange(m_skin, nullptr), Cleanup::No);
    if (!skin) return;
    setSkin(skin);
    // The frame may already be laid out, so the new skin is given its size at once.
    finishLayout();
}

void BasFrame::setSkinFillHor(bool on) {
    m_skinFillHor = on;
    if (m_skin) m_skin->setSkinFillHor(on);
}

void BasFrame::setSkinFillVer(bool on) {
    m_skinFillVer = on;
    if (m_skin) m_skin->setSkinFillVer(on);
}

Size BasFrame::getSkinSize() const {
    return m_skin ? m_skin->getPreferedSize() : Size{};
}

void BasFrame::setDisabled(bool disabled) {
    if (m_skin) m_skin->setEnabled(!disabled);
}

Size BasFrame::getPreferedSize() const {
    return adjustSize(m_skin ? m_skin->getPreferedSize() : TouchNode::getPreferedSize());
}

void BasFrame::setPreferedSize(Size size) {
    if (m_skin) m_skin->setFrameSize(size);
    SizePolicy::setPreferedSize(size);
}

void BasFrame::setNaturalSize(Size size) {
    setPreferedSize(size);
    setContentSize(size);
}

Size BasFrame::holdCentred(Node* node, float scale) {
    node->setScale(scale);
    // The frame takes the scaled size: a node 100 by 50 at 0.5 makes it 50 by 25.
    return centre(node, node->contentSize() * scale);
}

Size BasFrame::holdCentred(Node* node, Size size) {
    return centre(node, fitTo(*node, size));
}

Size BasFrame::centre(Node* node, Size size) {
    addChild(node);
    setNaturalSize(size);
    pin(*node, anchor::kCenter, size);
    return size;
}

void BasFrame::setAnchoredSize(Size size) {
    setContentSize(size);
    TouchNode::setAnchoredSize(size);
    // Comes last because it reads the anchored size just stored.
    finishLayout();
}

void BasFrame::finishLayout() {
    if (m_skin) m_skin->setFrameSize(anchoredSize());
}

std::vector<BasAreaSkin*> BasFrame::getShowSprite() const {
    return m_skin ? m_skin->getShowSprite() : std::vector<BasAreaSkin*>{};
}

}  // namespace uilib
