// The rule for files beside a program: only a regular file of sensible size may be opened, and
// deciding so, or reading one, never blocks.
#include "forms/side_file.h"
#include "tests/support/bad_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forms;
using namespace forms::testing;

namespace {

constexpr SideFileKind kinds[] = {SideFileKind::Picture, SideFileKind::Sound, SideFileKind::Clip,
                                  SideFileKind::Tool};

struct SideFileTest : ::testing::Test {
    QTemporaryDir folder;
    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
};

TEST_F(SideFileTest, NothingButARegularFileWithinItsKindsSizeMayBeOpened) {
    for (const SideFileKind kind : kinds) {
        const auto largest = static_cast<qint64>(largestSideFile(kind));
        for (const BadFileCase& bad : badFiles) {
            const std::string file = path("side");
            ASSERT_TRUE(makeBadFile(file, bad.kind, largest + 1)) << bad.name;
            const bool regular = bad.kind == BadFile::Empty || bad.kind == BadFile::RandomBytes;
            // Returning at all shows that a FIFO without a writer was never opened.
            EXPECT_EQ(mayOpenSideFile(file, kind), regular) << bad.name;
            EXPECT_EQ(readSideFile(file, kind).has_value(), regular) << bad.name;
        }
        // The largest size itself is still a file of the kind.
        const std::string largestFile = path("largest");
        ASSERT_TRUE(makeBadFile(largestFile, BadFile::Oversized, largest));
        EXPECT_TRUE(mayOpenSideFile(largestFile, kind));
    }
    EXPECT_FALSE(mayOpenSideFile("", SideFileKind::Sound));
}

TEST_F(SideFileTest, ReadsTheWholeFileThroughALink) {
    QFile file(QString::fromStdString(path("1.gif")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray content("GIF89a and the rest of it", 25);
    file.write(content);
    file.close();
    ASSERT_TRUE(QFile::link(file.fileName(), QString::fromStdString(path("linked.gif"))));
    EXPECT_EQ(readSideFile(path("linked.gif"), SideFileKind::Picture), content);
    // A link to a FIFO is judged by what it leads to.
    ASSERT_TRUE(makeBadFile(path("fifo"), BadFile::Fifo, 0));
    ASSERT_TRUE(QFile::link(QString::fromStdString(path("fifo")),
                            QString::fromStdString(path("fifo.gif"))));
    EXPECT_FALSE(readSideFile(path("fifo.gif"), SideFileKind::Picture));
}

TEST(SideFileKinds, TheMediaPlayerTellsSoundsFromClipsByName) {
    const std::pair<const char*, SideFileKind> names[] = {
        {"/p/Sound/Back.mid", SideFileKind::Sound}, {"/p/Sound/Problem.WAV", SideFileKind::Sound},
        {"/p/tune.midi", SideFileKind::Sound},      {"/p/morvik.avi", SideFileKind::Clip},
        {"/p/tessil.mpg", SideFileKind::Clip},      {"/p/wav", SideFileKind::Clip},
    };
    for (const auto& [name, kind] : names)
        EXPECT_EQ(mediaFileKind(name), kind) << name;
}

} // namespace
