/*
 * Turns the bytes of a MIDI file into a list of messages timed in seconds, and lets a caller build
 * such a list note by note. `MidiReader` walks the file with one position, `m_at`, that each read
 * moves on, so the order of reads is the order of bytes. It leaves the times in quarter notes, and
 * `fromMidi` converts them once the whole file has given its tempo and metre.
 */
#include "sound/Score.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int kVelocity = 110;
constexpr int kMeta = 0xff, kTempo = 0x51, kMetre = 0x58;

class MidiReader {
public:
    explicit MidiReader(const std::string& bytes) : m_bytes(bytes) {}

    // Gives the messages with their times in quarter notes.
    std::vector<Score::Message> read() {
        m_at = 10;  // past the header's name, length and format
        const int tracks = number(2);
        m_ticksPerQuarter = number(2);
        for (int track = 0; track < tracks; ++track) readTrack();
        return m_messages;
    }

    double secondsPerQuarter = 0.5, quartersPerBar = 4;

private:
    int number(int bytes) {
        int value = 0;
        while (bytes-- > 0) value = value << 8 | uint8_t(m_bytes.at(m_at++));
        return value;
    }

    // Seven bits a byte, the high bit meaning that more follow: 0x81 0x48 gives 1 * 128 + 72 =
    // 200.
    int variableNumber() {
        for (int value = 0;;) {
            const int byte = number(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

    void readTrack() {
        m_at += 4;  // "MTrk"
        const size_t size = number(4), end = m_at + size;
        for (int ticks = 0, status = 0; m_at < end;) {
            ticks += variableNumber();
            // A byte below 0x80 here is already data: the message repeats the status before it, so
            // `status` outlives the round and the byte is left unread.
            if (m_bytes.at(m_at) & 0x80) status = number(1);
            if (status >= 0xf0) {
                readNotice(status == kMeta ? number(1) : 0);
                continue;
            }
            const auto kind = Score::Kind(status & 0xf0);
            const int first = number(1);
            const int second = kind == Score::Program || kind == Score::Pressure ? 0 : number(1);
            m_messages.push_back({ticks / m_ticksPerQuarter, kind, status & 0xf, first, second});
        }
    }

    void readNotice(int type) {
        const size_t size = variableNumber(), end = m_at + size;
        if (type == kTempo) secondsPerQuarter = number(3) / 1e6;
        if (type == kMetre) {
            const int beats = number(1);
            // The file gives the lower figure as a power of two: 6 and 3 mean 6/8, so 4 * 6 / 8 =
            // 3 quarters.
            quartersPerBar = 4.0 * beats / (1 << number(1));
        }
        m_at = end;
    }

    const std::string& m_bytes;
    size_t m_at = 0;
    double m_ticksPerQuarter = 1;
    std::vector<Score::Message> m_messages;
};

}  // namespace

Score Score::fromMidi(const std::string& bytes) {
    MidiReader reader(bytes);
    Score score{reader.read()};
    double lastNote = 0;
    for (Message& message : score.messages) {
        if (message.kind == NoteOff) lastNote = std::max(lastNote, message.time);
        message.time *= reader.secondsPerQuarter;
    }
    // The last note may be let go a tick after its bar has ended.
    const double bars = std::ceil(lastNote / reader.quartersPerBar - 0.02);
    // With 4 quarters a bar at 0.5 s each, a last note let go at 16.01 quarters still counts as 4
    // bars, 8 s.
    score.length = bars * reader.quartersPerBar * reader.secondsPerQuarter;
    return score;
}

void Score::chooseInstrument(int channel, int program) {
    messages.push_back({0, Program, channel, program});
}

void Score::addNote(int channel, int key, double time, double duration) {
    messages.push_back({time, NoteOn, channel, key, kVelocity});
    // A hair early, so as not to cut off the same key struck next.
    messages.push_back({time + duration * 0.98, NoteOff, channel, key});
}

}  // namespace bake
