/*
 * Loads or drops the file whenever update() finds that being shown and being loaded disagree; a
 * hidden ancestor counts as hidden.
 */
#include "frontend/Painting.h"

#include "core/Resources.h"

using namespace engine;

Painting::Painting(std::string path) : Painting(std::move(path), {}) {
    setFile(m_path);
    m_loaded = true;
}

Painting::Painting(std::string path, Size size) : m_path(std::move(path)) {
    setContentSize(size);
    scheduleUpdate();
}

void Painting::update(float) {
    if (isShown() == m_loaded) return;
    m_loaded = !m_loaded;
    if (m_loaded) return setFile(m_path);
    const Size size = contentSize();
    setFrame(SpriteFramePtr{});
    // Put back after the frame is emptied, so that whatever is placed by this size stays put.
    setContentSize(size);
    releaseUnusedPictures();
}

bool Painting::isShown() const {
    const Node* node = this;
    while (node && node->isVisible()) node = node->parent();
    return !node;
}
