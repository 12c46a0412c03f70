// Starts a program on the offscreen platform with the start-up check switched on and passes when
// the program reports its shown window (and, if asked, a caption ending in the given text).
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: smoke_runner PROGRAM [CAPTION-ENDING]\n");
        return 2;
    }
    const QString expectedEnding = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("COURSEWARE_STARTUP_CHECK"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.start(QString::fromLocal8Bit(argv[1]), {});
    if (!program.waitForFinished(30000)) {
        program.kill();
        std::fprintf(stderr, "the program did not report a shown window in time\n");
        return 1;
    }
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    std::printf("%s", qPrintable(output));
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("shown: "))) continue;
        if (expectedEnding.isEmpty() || line.endsWith(expectedEnding)) {
            std::printf("smoke: window opened\n");
            return program.exitCode();
        }
    }
    std::fprintf(stderr, "no shown window with the expected caption\n");
    return 1;
}
