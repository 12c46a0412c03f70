#include "forms/qt/application.h"

#include "forms/large_heap.h"
#include "forms/qt/first_frame.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_animated_picture.h"
#include "forms/qt/qt_media_player.h"
#include "forms/qt/qt_services.h"
#include "forms/qt/session_bus.h"
#include "forms/qt/window_list.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace forms::qt {

namespace {

// The start-up check, switched on by the environment variable COURSEWARE_STARTUP_CHECK: the smoke
// tests (tests/support/smoke_runner.cpp) start a program with it set and read its standard output.
// Once the event loop has run for a moment, every visible window's caption is printed as a line
// "shown: <caption>" and the program quits with exit code 0. Without the variable the
// program runs as usual.
void scheduleStartupCheckIfAsked(const WindowList& windows) {
    if (!qEnvironmentVariableIsSet("COURSEWARE_STARTUP_CHECK")) return;
    constexpr int settleMilliseconds = 200; // time for the start-up window to be shown
    QTimer::singleShot(settleMilliseconds, [&windows] {
        windows.forEach([](Form& form, FormWindow& window) {
            if (window.isVisible()) std::printf("shown: %s\n", form.caption.c_str());
        });
        std::fflush(stdout);
        QApplication::quit();
    });
}

} // namespace

bool installChineseTranslations(QTranslator& translator) {
    // Standard buttons and dialogs speak the courseware's language.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    if (!translator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

int runApplication(int argc, char** argv, const ApplicationInfo& info,
                   const FormFactory& makeMain) {
    growHeapInLargePages();
    skipUnreachableSessionBus();
    // The font configuration takes a while to read and is needed only for the first text drawn:
    // it is read beside the connection to the display, which mostly waits.
    std::thread readFontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    readFontConfiguration.join();
    QApplication::setOrganizationName(QString::fromStdString(info.organisation));
    QApplication::setApplicationName(QString::fromStdString(info.title));

    QTranslator qtTranslator;
    installChineseTranslations(qtTranslator);

    WindowList windows;
    const WindowOf windowOf = [&windows](Form& form) { return windows.windowOf(form); };
    QtPopupMenuService popupMenu(windowOf);
    QtMessageBoxService messageBox(windowOf, QString::fromStdString(info.title));
    QtDialogService dialogs(windowOf);
    QtProcessService processes;
    QtSettingsService settings;
    QtPointerService pointer(windowOf);
    Services services{&popupMenu, &messageBox, &dialogs,
                      &processes, &settings,   [] { return std::make_unique<QtMediaPlayer>(); },
                      &windows};
    services.makeAnimatedPicture = [] { return std::make_unique<QtAnimatedPicture>(); };
    services.pointer = &pointer;

    // The first window's pictures are drawn as it is made: they, too, are part of its first frame.
    holdUntilFirstFrame();
    windows.showStartWindow(makeMain(services));
    scheduleStartupCheckIfAsked(windows);
    const int result = QApplication::exec();
    windows.clear();
    return result;
}

} // namespace forms::qt
