// The bosun, who does all the talking in the talk scenes and the lessons. He faces right.
#pragma once

#include <optional>

#include "core/BasAnimSprite.h"
#include "core/SoundId.h"

class FatGuy : public engine::Node {
public:
    FatGuy();

    /// Mumbles, and moves his mouth for as long as a line takes.
    void talk(engine::CallBackDef<BasAnimSprite*> onFinished = nullptr);
    void shutUp();

    /// Lets a line sink in beside his head, as a child of `parent`, and takes the last one away.
    /// `then` follows when it has arrived.
    void showLine(engine::Node& parent, int stringId, engine::Action then = nullptr);
    void clearLine();
    /// Gone before a banner that follows the talk comes up.
    void clearLastLine();

    /// Lines that follow, when he faces left, break into more rows rather than reach left of this
    /// x in their parent's space, which keeps what stands there in sight.
    void keepLinesRightOf(float x) { m_leftmostWords = x; }
    /// The same for lines that follow while he faces right, which reach rightwards; none lets
    /// them reach as far as they like again.
    void keepLinesLeftOf(std::optional<float> x) { m_rightmostWords = x; }

    /// Goes to his body, his head and his mouth, not to his line.
    void setOpacity(int opacity) override;

private:
    class Line;

    void clearLine(float seconds);

    BasAnimSprite* m_mouth;
    engine::Weak<Line> m_line;
    std::optional<SoundId> m_voice;
    std::optional<float> m_leftmostWords;
    std::optional<float> m_rightmostWords;
};
