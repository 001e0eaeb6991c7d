// What tests of screens share: a laid-out root, gestures, and ways to find what is shown. `UiTest`
// runs on the baked resources; `WidgetTest<EngineTest>` on none. Their programs link `ui`.
#pragma once

#include <string_view>

#include "support/GameTest.h"
#include "ui/BasUiNode.h"

template <class Base>
class WidgetTest : public Base {
protected:
    /// One view pixel is one design unit, unless a test chooses another size.
    WidgetTest() { this->settings.viewSize = {825, 550}; }

    void SetUp() override {
        Base::SetUp();
        auto* layer = this->scene().addChild(engine::make<BasUiNode>());
        layer->layBasUi();
        root = layer->rootWidget();
    }

    static void tapOn(const engine::Node* node) { Base::tap(node->worldBox().center()); }

    // One finger, at world points.
    static void press(engine::Point point) { engine::touches().press(0, Base::toView(point)); }
    static void moveFinger(engine::Point point) { engine::touches().move(0, Base::toView(point)); }
    static void release() { engine::touches().release(0); }
    static void drag(engine::Point from, engine::Point to, int steps = 10) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            moveFinger(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Base::step();
        }
        release();
    }

    /// The first visible node in drawing order that shows it, or null.
    engine::Node* findPicture(std::string_view name) const {
        return find(this->scene(), &engine::Appearance::picture, name);
    }
    engine::Node* findText(std::string_view text) const {
        return find(this->scene(), &engine::Appearance::text, text);
    }

    uilib::BasWidget* root = nullptr;

private:
    static engine::Node* find(engine::Node& node, std::string_view engine::Appearance::*aspect,
                              std::string_view wanted) {
        if (!node.isVisible()) return nullptr;
        if (node.appearance().*aspect == wanted) return &node;
        for (engine::Node* child : node.children()) {
            if (engine::Node* found = find(*child, aspect, wanted)) return found;
        }
        return nullptr;
    }
};

using UiTest = WidgetTest<GameTest>;
