// Installs every program into a scratch prefix, as a user does with cmake --install, and checks
// the install: each program starts from there with the files it reads beside it, no installed
// file holds the build folder's path, and a program loads the media library only from lib/ of its
// own prefix.
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct InstalledProgram {
    QString name;
    QStringList sideFiles; // read from the program's own folder
    QString captionFile;   // the side file whose full path the window's caption shows, if any
};

// A build of the clip player opens with its default clip, which lies beside it, in its caption.
InstalledProgram player(const QString& build, const QString& extension = QStringLiteral(".avi")) {
    return {build, {build + extension}, build + extension};
}

// The sounds 相图 and its self-test play.
const QStringList phaseDiagramSounds{QStringLiteral("Sound/Back.mid"),
                                     QStringLiteral("Sound/Problem.wav"),
                                     QStringLiteral("Sound/end.mid")};

const std::vector<InstalledProgram>& twentyPrograms() {
    static const std::vector<InstalledProgram> programs = [] {
        QStringList partPictures;
        for (int part = 1; part <= 9; ++part)
            partPictures << QStringLiteral("%1.gif").arg(part);
        const QString mpg = QStringLiteral(".mpg");
        return std::vector<InstalledProgram>{
            {QStringLiteral("相图"), phaseDiagramSounds, {}},
            {QStringLiteral("vasko"), {}, {}},
            {QStringLiteral("lumrid"), {}, {}},
            {QStringLiteral("halvek"), {}, {}},
            {QStringLiteral("quensa"), {}, {}},
            {QStringLiteral("tirvane"), {}, {}},
            {QStringLiteral("brelta"), partPictures, {}},
            {QStringLiteral("电解"), {}, {}},
            {QStringLiteral("极化"), {}, {}},
            {QStringLiteral("电动势"), {}, {}},
            player(QStringLiteral("morvik")),
            player(QStringLiteral("delsan")),
            player(QStringLiteral("karvu")),
            player(QStringLiteral("tessil"), mpg),
            player(QStringLiteral("fennor")),
            player(QStringLiteral("gorvat"), mpg),
            player(QStringLiteral("plinse")),
            player(QStringLiteral("wendra")),
            player(QStringLiteral("oskel")),
            player(QStringLiteral("zumbra"), mpg),
        };
    }();
    return programs;
}

// The media library files mapped into a running process.
QStringList mappedMediaLibraries(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QStringList libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (!line.contains(MEDIA_LIBRARY_NAME)) continue;
        const QString file = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (!libraries.contains(file)) libraries << file;
    }
    return libraries;
}

// A program running on the offscreen platform until the test ends.
class RunningProgram {
  public:
    explicit RunningProgram(const QString& executable) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(QDir::tempPath());
        process_.start(executable, {});
        process_.waitForStarted();
    }
    ~RunningProgram() {
        process_.kill();
        process_.waitForFinished();
    }

    // Waits until the media library is mapped or the program has warned that it cannot play; gives
    // up after a minute. 相图 gives its player the title music as it starts, so the library loads
    // once the window has painted.
    void waitForTheMediaLibrary() {
        const QDeadlineTimer giveUp(60000);
        while (process_.state() == QProcess::Running && !giveUp.hasExpired()) {
            errors_ += process_.readAllStandardError();
            if (errors_.contains("Sounds and clips cannot play")) return;
            if (!mappedMediaLibraries(process_.processId()).isEmpty()) return;
            process_.waitForReadyRead(50);
        }
    }

    // One line per media library file mapped into the program.
    std::string mappedLibraries() const {
        return mappedMediaLibraries(process_.processId()).join(u'\n').toStdString();
    }
    const QByteArray& errors() const { return errors_; }

  private:
    QProcess process_;
    QByteArray errors_;
};

class InstallTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        prefix_ = std::make_unique<QTemporaryDir>();
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CMAKE_COMMAND_PATH),
                      {QStringLiteral("--install"), QStringLiteral(BUILD_FOLDER),
                       QStringLiteral("--prefix"), prefix_->path()});
        installed_ = install.waitForFinished(240000) &&
                     install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
        installLog_ = install.readAll();
    }
    static void TearDownTestSuite() { prefix_.reset(); }

    void SetUp() override { ASSERT_TRUE(installed_) << installLog_.toStdString(); }

    // The prefix as the programs see their own folder: with every link resolved.
    static QString prefix() { return QDir(prefix_->path()).canonicalPath(); }
    static QString bin() { return prefix() + QStringLiteral("/bin"); }

  private:
    inline static std::unique_ptr<QTemporaryDir> prefix_;
    inline static bool installed_ = false;
    inline static QByteArray installLog_;
};

TEST_F(InstallTest, EveryProgramStartsFromItsInstallFolderWithTheFilesItReadsBesideIt) {
    for (const InstalledProgram& program : twentyPrograms()) {
        SCOPED_TRACE(program.name.toStdString());
        for (const QString& file : program.sideFiles)
            EXPECT_GT(QFileInfo(bin() + u'/' + file).size(), 0) << file.toStdString();
        QStringList arguments{bin() + u'/' + program.name};
        if (!program.captionFile.isEmpty()) arguments << bin() + u'/' + program.captionFile;
        QProcess smoke;
        smoke.setProcessChannelMode(QProcess::MergedChannels);
        smoke.setWorkingDirectory(QDir::tempPath());
        smoke.start(QStringLiteral(SMOKE_RUNNER), arguments);
        ASSERT_TRUE(smoke.waitForFinished(60000));
        EXPECT_EQ(smoke.exitCode(), 0) << smoke.readAll().toStdString();
    }
}

TEST_F(InstallTest, NoInstalledFileHoldsTheBuildFoldersPath) {
    const QByteArray buildFolder = QByteArrayLiteral(BUILD_FOLDER);
    QStringList holding;
    QDirIterator files(prefix(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        if (file.readAll().contains(buildFolder)) holding << file.fileName();
    }
    EXPECT_TRUE(holding.isEmpty()) << holding.join(u'\n').toStdString();
}

TEST_F(InstallTest, AnInstalledProgramLoadsTheMediaLibraryFromItsOwnPrefix) {
    RunningProgram program(bin() + QStringLiteral("/相图"));
    program.waitForTheMediaLibrary();
    EXPECT_EQ(program.mappedLibraries(),
              (prefix() + QStringLiteral("/lib/" MEDIA_LIBRARY_NAME)).toStdString())
        << program.errors().toStdString();
}

TEST_F(InstallTest, AProgramWithoutItsLibraryLoadsNoneFromTheBuildTree) {
    // 相图 and its sounds in a prefix of their own, with no lib/ beside bin/.
    QTemporaryDir alone;
    const QString aloneBin = QDir(alone.path()).canonicalPath() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(aloneBin + QStringLiteral("/Sound")));
    for (const QString& file : QStringList{QStringLiteral("相图")} + phaseDiagramSounds)
        ASSERT_TRUE(QFile::copy(bin() + u'/' + file, aloneBin + u'/' + file)) << file.toStdString();

    RunningProgram program(aloneBin + QStringLiteral("/相图"));
    program.waitForTheMediaLibrary();
    EXPECT_TRUE(program.errors().contains("Sounds and clips cannot play"))
        << program.errors().toStdString();
    EXPECT_EQ(program.mappedLibraries(), "");
}

} // namespace
