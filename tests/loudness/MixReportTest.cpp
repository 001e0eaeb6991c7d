#include "loudness/MixReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include <unistd.h>

#include "loudness/SoundFile.h"

namespace loudness {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int kRate = 44100;

/// A tone at 1 kHz, silent outside `from` to `to` seconds, on both channels.
std::vector<float> tone(double from, double to, float amplitude) {
    std::vector<float> samples;
    for (int i = 0; i < 8 * kRate; ++i) {
        const double t = double(i) / kRate;
        const float value =
            t >= from && t < to ? amplitude * float(std::sin(2 * std::numbers::pi * 1000 * t)) : 0;
        samples.insert(samples.end(), {value, value});
    }
    return samples;
}

void write(const fs::path& file, const std::vector<float>& samples, int channels = 2) {
    WavWriter writer(file, channels, kRate);
    writer.add(samples.data(), samples.size());
    ASSERT_TRUE(writer.close());
}

// A recording of 8 s: music of a steady tone at half a cue's amplitude, the cue once, three plays
// of one repeat of which two are alike, and an ambience under the music, from 2 s on, at a tenth.
TEST(MixReport, GivesACuesMarginInItsBandTheIdenticalRepeatsAndTheAmbienceUnderTheMusic) {
    const fs::path folder = fs::temp_directory_path() / ("mix-report-" + std::to_string(getpid()));
    fs::create_directories(folder / "sound");
    // The cue's file is mono: one channel of the tone.
    std::vector<float> ping;
    const std::vector<float> both = tone(0, 0.3, 0.2f);
    for (int i = 0; i < int(0.3 * kRate); ++i) ping.push_back(both[2 * i]);
    write(folder / "sound/ping_2.wav", ping, 1);
    const std::vector<float> music = tone(0, 8, 0.1f), cue = tone(1, 1.3, 0.2f);
    std::vector<float> effects = tone(2, 8, 0.01f);
    for (std::size_t i = 0; i < effects.size(); ++i) effects[i] += cue[i];
    write(folder / "mix.wav", music);
    write(folder / "mix-music.wav", music);
    write(folder / "mix-cues.wav", cue);
    write(folder / "mix-effects.wav", effects);
    std::ofstream(folder / "mix-onsets.txt")
        << "1.0000\tcue\t1.00000\t0.000\tsound/ping_2.wav\n"
           "2.0000\tambience\t1.00000\t-20.000\tsound/rain.wav\n"
           "3.0000\trepeat\t1.01000\t-3.000\tsound/shot.mp3\n"
           "3.1000\trepeat\t1.02000\t-3.000\tsound/shot.mp3\n"
           "3.2000\trepeat\t1.01000\t-3.000\tsound/shot.mp3\n";
    std::ostringstream report;
    reportMix(folder / "mix.wav", folder, report);
    fs::remove_all(folder);

    EXPECT_THAT(report.str(), HasSubstr("  ping                    6.0    6.0     1   1000 Hz"));
    EXPECT_THAT(report.str(), HasSubstr("the busiest 8 s hold 3, of which 1 are identical"));
    EXPECT_THAT(report.str(), HasSubstr("20.0 and 20.0 LU under the music's"));
}

TEST(MixReport, ALineThatCannotBeReadNamesItsFile) {
    const fs::path file = fs::temp_directory_path() / ("onsets-" + std::to_string(getpid()));
    std::ofstream(file) << "1.0 cue one\n";
    EXPECT_THAT([&] { readOnsets(file); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot read the line")));
    fs::remove(file);
}

}  // namespace
}  // namespace loudness
