// A node whose content size is its laid-out size, and that may have a skin stretched behind it.
#pragma once

#include "ui/TouchNode.h"

namespace uilib {

class BasSkin;

class BasFrame : public TouchNode {
public:
    explicit BasFrame(BasSkin* skin = nullptr, TouchNode* parent = nullptr);

    BasSkin* getSkin() const { return m_skin; }
    /// Null is ignored.
    void setSkin(BasSkin* skin);
    /// Also sizes the new skin at once. Null removes the skin.
    void replaceSkin(BasSkin* skin);
    void setSkinFillHor(bool on);
    void setSkinFillVer(bool on);
    engine::Size getSkinSize() const;
    /// Grays the skin; touches are `setEnabled`'s business.
    void setDisabled(bool disabled);

    engine::Size getPreferedSize() const override;
    void setPreferedSize(engine::Size size) override;
    void setAnchoredSize(engine::Size size) override;
    std::vector<BasAreaSkin*> getShowSprite() const override;

protected:
    /// The frame has been given its size.
    virtual void finishLayout();
    /// Takes the size as both the preferred and the content size.
    void setNaturalSize(engine::Size size);
    /// Adds the node at the centre and takes the size it has at this scale, which it returns.
    engine::Size holdCentred(engine::Node* node, float scale);
    /// The same with the node stretched to the size; 0 x 0 leaves it as it is.
    engine::Size holdCentred(engine::Node* node, engine::Size size);

private:
    engine::Size centre(engine::Node* node, engine::Size size);

    engine::Weak<BasSkin> m_skin;
    bool m_skinFillHor = true;
    bool m_skinFillVer = true;
};

}  // namespace uilib
