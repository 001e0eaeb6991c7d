// The size a node asks for and the limits it keeps to, fixed or as fractions of another node.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace uilib {

class SizePolicy {
public:
    virtual ~SizePolicy() = default;

    virtual engine::Size getPreferedSize() const;
    virtual void setPreferedSize(engine::Size size) { m_preferedSize = size; }
    /// Asks for the size of the largest child instead.
    void setPreferedSizeToChildMax(bool on) { m_preferChildMax = on; }
    bool prefersChildMax() const { return m_preferChildMax; }

    engine::Size getMinimumSize() const { return m_minimumSize; }
    engine::Size getMaximumSize() const { return m_maximumSize; }
    void setMinimumSize(engine::Size size) { m_minimumSize = size; }
    void setMaximumSize(engine::Size size) { m_maximumSize = size; }
    void setFixedSize(engine::Size size) { m_minimumSize = m_maximumSize = size; }

    void setMaxWidthRefSize(const std::string& name, float ratio) { m_maxWidth = {name, ratio}; }
    void setMaxHeightRefSize(const std::string& name, float ratio) { m_maxHeight = {name, ratio}; }
    void setMinWidthRefSize(const std::string& name, float ratio) { m_minWidth = {name, ratio}; }
    void setMinHeightRefSize(const std::string& name, float ratio) { m_minHeight = {name, ratio}; }

    /// The size within all the limits.
    virtual engine::Size adjustSize(engine::Size size) const;
    virtual engine::Size getChildMaxPreferedSize() const { return {}; }
    virtual engine::Size getRefSize(const std::string& /*name*/) const { return {}; }

    /// Height over width, reached by shrinking one side; 0 for any shape.
    float aspectRatio = 0;

private:
    struct Limit {
        std::string reference;
        float ratio = 0;
    };

    engine::Size clamped(engine::Size size) const;
    engine::Size withinReferences(engine::Size size) const;
    engine::Size shaped(engine::Size size) const;

    engine::Size m_preferedSize{640, 480};
    engine::Size m_minimumSize;
    engine::Size m_maximumSize{1000000, 1000000};
    Limit m_maxWidth, m_maxHeight, m_minWidth, m_minHeight;
    bool m_preferChildMax = false;
};

}  // namespace uilib
