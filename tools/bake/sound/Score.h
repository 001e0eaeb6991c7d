#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

// Notes for the band to play: MIDI messages, timed in seconds.
struct Score {
    static constexpr int kDrumChannel = 9;

    enum Kind : uint8_t {
        NoteOff = 0x80,
        NoteOn = 0x90,
        Control = 0xb0,
        Program = 0xc0,
        Pressure = 0xd0,
    };
    struct Message {
        double time;
        Kind kind;
        int channel, first, second;
    };

    // Reads a MIDI file that keeps to one tempo and one metre.
    static Score fromMidi(const std::string& bytes);

    void chooseInstrument(int channel, int program);
    void addNote(int channel, int key, double time, double duration);

    std::vector<Message> messages;
    double length = 0;  // of a MIDI file: to the end of its last bar
};

}  // namespace bake
