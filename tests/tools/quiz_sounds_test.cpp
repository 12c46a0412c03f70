// The generator of the self-test's sounds: a short audible chime and a MIDI closing tune, and a
// failure status when it cannot write.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int runTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(QUIZ_SOUNDS_TOOL), arguments);
    if (!tool.waitForFinished(30000)) return -1;
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

TEST(QuizSounds, ChimeIsAShortUnclippedMonoSoundAndTheEndIsAMidiFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chime = dir.filePath("Problem.wav"), ending = dir.filePath("end.mid");
    ASSERT_EQ(runTool({chime, ending}), 0);

    SF_INFO info{};
    SNDFILE* file = sf_open(chime.toLocal8Bit().constData(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
    const double seconds = static_cast<double>(info.frames) / info.samplerate;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 1.0);
    float peak = 0;
    for (const float s : samples)
        peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f);  // clearly audible
    EXPECT_LT(peak, 0.99f); // never clipped
    // It fades out instead of stopping with a click.
    EXPECT_LT(std::abs(samples.back()), 0.05f);

    QFile midi(ending);
    ASSERT_TRUE(midi.open(QIODevice::ReadOnly));
    const QByteArray bytes = midi.readAll();
    EXPECT_TRUE(bytes.startsWith("MThd"));
    EXPECT_GT(bytes.size(), 60); // header, tempo, instruments and a dozen notes
}

TEST(QuizSounds, UnwritablePlaceOrMissingArgumentFails) {
    EXPECT_EQ(runTool({"/nonexistent-folder/Problem.wav", "/nonexistent-folder/end.mid"}), 1);
    EXPECT_EQ(runTool({"only-one.wav"}), 2);
}

} // namespace
