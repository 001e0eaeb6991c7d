#include "ui/actions/BasNodeAction.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "ui/TouchNode.h"

using namespace engine;

namespace uilib {
namespace {

Size parentBoxOf(const TouchNode& node) {
    if (node.parent()) return node.parent()->anchoredSize();
    const Node* holder = node.Node::parent();
    return holder ? holder->contentSize() : viewSize();
}

}  // namespace

void BasNodeAction::doAction(const std::vector<TouchNode*>& nodes) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        TouchNode& node = *nodes[i];
        Action motion = prepare(node, parentBoxOf(node), i % 2 == 0);
        if (motion) {
            // The listener usually removes the widget that owns this action.
            const auto report = [self = Ref(this)] { self->finished(); };
            motion = sequence(delay(startDelay + delayStep * static_cast<float>(i)),
                              std::move(motion), i + 1 == nodes.size() ? call(report) : nullptr);
            if (auto curve = createEaseAction()) motion = eased(curve, std::move(motion));
        }
        node.runTransition(std::move(motion));
    }
}

Point BasNodeAction::outside(const TouchNode& node, Size parentBox, bool first, float rise) const {
    const auto [x, y] = node.layoutCenter();
    const auto [width, height] = node.anchoredSize();
    const Point above{x, parentBox.height + height * rise};
    const Point below{x, -height * rise};
    switch (kind) {
        case MoveKind::Right: return {parentBox.width + width / 2, y};
        case MoveKind::Left: return {-width / 2, y};
        case MoveKind::RightAndLeft: return {first ? parentBox.width + width : -width, y};
        case MoveKind::Bottom: return below;
        case MoveKind::BottomAndTop: return first ? below : above;
        default: return above;
    }
}

ease::Curve BasNodeAction::createEaseAction() const {
    switch (easeType) {
        case EaseType::In: return ease::in(easeRate);
        case EaseType::Out: return ease::out(easeRate);
        case EaseType::InOut: return ease::inOut(easeRate);
        case EaseType::ExponentialIn: return ease::exponentialIn;
        case EaseType::ExponentialOut: return ease::exponentialOut;
        case EaseType::ExponentialInOut: return ease::exponentialInOut;
        case EaseType::SineIn: return ease::sineIn;
        case EaseType::SineOut: return ease::sineOut;
        case EaseType::SineInOut: return ease::sineInOut;
        case EaseType::ElasticIn: return ease::elasticIn();
        case EaseType::ElasticOut: return ease::elasticOut();
        case EaseType::ElasticInOut: return ease::elasticInOut();
        case EaseType::BounceIn: return ease::bounceIn;
        case EaseType::BounceOut: return ease::bounceOut;
        case EaseType::BounceInOut: return ease::bounceInOut;
        case EaseType::BackIn: return ease::backIn;
        case EaseType::BackOut: return ease::backOut;
        case EaseType::BackInOut: return ease::backInOut;
        default: return nullptr;
    }
}

Action MoveInNodeAction::prepare(TouchNode& node, Size parentBox, bool first) const {
    const Point place = node.layoutCenter();
    const bool slides = isSlide() || kind == MoveKind::TopAndZoom;
    const bool zooms = isZoom() || kind == MoveKind::TopAndZoom;
    node.setPosition(slides ? outside(node, parentBox, first, 1) : place);
    if (!slides && !zooms) return nullptr;
    if (zooms && kind != MoveKind::ZoomHeight) node.setScaleX(0);
    if (zooms && kind != MoveKind::ZoomWidth) node.setScaleY(0);
    return together(slides ? moveTo(duration, place) : nullptr,
                    zooms ? scaleTo(duration, 1) : nullptr);
}

Action MoveOutNodeAction::prepare(TouchNode& node, Size parentBox, bool first) const {
    if (isSlide()) return moveTo(duration, outside(node, parentBox, first, 0.5f));
    if (isZoom()) {
        node.setScale(1);
        return scaleTo(duration, kind == MoveKind::ZoomHeight ? 1 : 0,
                       kind == MoveKind::ZoomWidth ? 1 : 0);
    }
    if (kind < MoveKind::TopAndZoom) node.setPosition(node.layoutCenter());
    return nullptr;
}

}  // namespace uilib
