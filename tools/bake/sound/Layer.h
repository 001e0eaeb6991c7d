#pragma once

#include <random>
#include <string>

#include "sound/Settings.h"
#include "sound/Signal.h"

namespace bake {

// One row of an effect's recipe: a source (a tone, noise, an instrument or a voice) that is
// filtered, shaped and placed in time. docs/assets.md lists the settings.
class Layer {
public:
    explicit Layer(const std::string& recipe);

    void addTo(Signal& mix);

private:
    Signal source();
    Signal tone(double (*wave)(double phase));
    Signal bell();
    Signal noise();
    Signal crackle();
    Signal notes(bool drums);
    size_t length() const;
    double random();

    void filter(Signal& signal);
    void shape(Signal& signal, bool recorded);
    Signal repeated(const Signal& signal);

    Settings m_settings;
    std::mt19937 m_dice;
};

}  // namespace bake
