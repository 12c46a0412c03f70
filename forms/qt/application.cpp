#include "forms/qt/application.h"

#include "forms/qt/form_window.h"
#include "forms/qt/qt_animated_picture.h"
#include "forms/qt/qt_media_player.h"
#include "forms/qt/qt_services.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <map>

namespace forms::qt {

namespace {

// The program's windows, each owning its form.
struct OpenWindow {
    std::shared_ptr<Form> form;
    std::unique_ptr<FormWindow> window;
};
std::map<Form*, OpenWindow>& openWindows() {
    static std::map<Form*, OpenWindow> windows;
    return windows;
}

QWidget* windowOf(Form& form) {
    const auto found = openWindows().find(&form);
    return found == openWindows().end() ? nullptr : found->second.window.get();
}

void present(std::shared_ptr<Form> form) {
    Form* key = form.get();
    form->load();
    auto window = std::make_unique<FormWindow>(*form);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    FormWindow* shown = window.get();
    openWindows()[key] = OpenWindow{std::move(form), std::move(window)};
    shown->sync();
    if (key->centred) {
        const QRect screen = shown->screen()->availableGeometry();
        shown->move(screen.center() - shown->rect().center());
    }
    shown->show();
}

// Further windows of the program, shown modeless beside the start-up window.
class QtWindowService : public WindowService {
  public:
    void show(std::shared_ptr<Form> form) override { present(std::move(form)); }
    void activate(Form& form) override {
        if (QWidget* window = windowOf(form)) {
            window->raise();
            window->activateWindow();
        }
    }
    void close(Form& form) override {
        form.unload();
        if (auto* window = static_cast<FormWindow*>(windowOf(form))) window->sync();
    }
};

// The start-up check, switched on by the environment variable COURSEWARE_STARTUP_CHECK: the smoke
// tests (tests/support/smoke_runner.cpp) start a program with it set and read its standard output.
// Once the event loop has run for a moment, every visible window's caption is printed as a line
// "shown: <caption>" and the program quits with exit code 0. Without the variable the
// program runs as usual.
void scheduleStartupCheckIfAsked() {
    if (!qEnvironmentVariableIsSet("COURSEWARE_STARTUP_CHECK")) return;
    constexpr int settleMilliseconds = 200; // time for the start-up window to be shown
    QTimer::singleShot(settleMilliseconds, [] {
        for (const auto& [form, open] : openWindows())
            if (open.window->isVisible()) std::printf("shown: %s\n", form->caption.c_str());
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
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromStdString(info.organisation));
    QApplication::setApplicationName(QString::fromStdString(info.title));

    QTranslator qtTranslator;
    installChineseTranslations(qtTranslator);

    QtPopupMenuService popupMenu(windowOf);
    QtMessageBoxService messageBox(windowOf, QString::fromStdString(info.title));
    QtDialogService dialogs(windowOf);
    QtProcessService processes;
    QtSettingsService settings;
    QtWindowService windows;
    Services services{&popupMenu, &messageBox, &dialogs,
                      &processes, &settings,   [] { return std::make_unique<QtMediaPlayer>(); },
                      &windows};
    services.makeAnimatedPicture = [] { return std::make_unique<QtAnimatedPicture>(); };

    present(makeMain(services));
    scheduleStartupCheckIfAsked();
    const int result = QApplication::exec();
    openWindows().clear();
    return result;
}

} // namespace forms::qt
