#include "forms/qt/qt_services.h"

#include "forms/form.h"
#include "forms/qt/form_window.h"
#include "forms/text.h"

#include <QColorDialog>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QWidget>
#include <map>

namespace forms::qt {

namespace {

// Builds the visible items of menu into target; remembers which action is which item.
void fill(QMenu& target, MenuItem& menu, std::map<QAction*, MenuItem*>& items) {
    for (const auto& child : menu.children()) {
        if (!child->visible) continue;
        if (child->isSeparator()) {
            target.addSeparator();
            continue;
        }
        if (!child->children().empty()) {
            QMenu* sub = target.addMenu(toQString(child->caption));
            sub->setEnabled(child->enabled);
            fill(*sub, *child, items);
            continue;
        }
        QAction* action = target.addAction(toQString(child->caption));
        action->setEnabled(child->enabled);
        action->setCheckable(child->checked);
        action->setChecked(child->checked);
        if (!child->shortcut.empty()) action->setShortcut(QKeySequence(toQString(child->shortcut)));
        items[action] = child.get();
    }
}

// A modal moment comes in the middle of a handler: show what the handler has changed so far
// before the menu or dialog takes over.
QWidget* refreshed(QWidget* window) {
    if (auto* formWindow = qobject_cast<FormWindow*>(window)) formWindow->sync();
    return window;
}

QMessageBox::Icon qtIcon(MessageBoxIcon icon) {
    switch (icon) {
    case MessageBoxIcon::Critical:
        return QMessageBox::Critical;
    case MessageBoxIcon::Question:
        return QMessageBox::Question;
    case MessageBoxIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageBoxIcon::Information:
        return QMessageBox::Information;
    case MessageBoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Qt's own open dialog, made to open files and nothing more: it creates, renames and deletes
// nothing, and it takes a typed or picked name as it stands.
class OpenFileDialog : public QFileDialog {
  public:
    OpenFileDialog(QWidget* parent, const QString& title) : QFileDialog(parent, title) {
        // Options come first, as Qt requires. The platform's own dialog would offer its folder
        // commands and record the files it opened: Qt's dialog is shown, read-only.
        setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
        setFileMode(QFileDialog::ExistingFile);
        setAcceptMode(QFileDialog::AcceptOpen);
    }

    // The full path of the file chosen, or the empty text when none was.
    QString chosenFile() const {
        if (!nameAsItStands_.isEmpty()) return nameAsItStands_;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : files.front();
    }

  protected:
    // Qt's dialog reads the quotes in its name field as the marks around several names, so a
    // name with a quote in it, typed or picked (a picked name fills the field too), would not be
    // found. A name that is an existing file as it stands is taken as it stands.
    void accept() override {
        const auto* nameField = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString name = nameField ? nameField->text() : QString();
        if (name.contains(QLatin1Char('"'))) {
            const QFileInfo file(directory(), name);
            if (file.isFile()) {
                nameAsItStands_ = file.absoluteFilePath();
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

  private:
    QString nameAsItStands_;
};

} // namespace

void keepNoUserSettings() {
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

QtDialogService::QtDialogService(WindowOf windowOf) : windowOf_(std::move(windowOf)) {
    keepNoUserSettings();
}

MenuItem* QtPopupMenuService::popup(Form& form, MenuItem& menu, QPoint at) {
    QWidget* window = refreshed(windowOf_(form));
    QMenu popup(window);
    std::map<QAction*, MenuItem*> items;
    fill(popup, menu, items);
    const QPoint global = window ? window->mapToGlobal(at) : at;
    QAction* chosen = popup.exec(global);
    const auto found = items.find(chosen);
    return found == items.end() ? nullptr : found->second;
}

MessageBoxResult QtMessageBoxService::show(Form& form, const std::string& message,
                                           MessageBoxButtons buttons, const std::string& title) {
    return showWithIcon(form, message, buttons, title, MessageBoxIcon::None);
}

MessageBoxResult QtMessageBoxService::showWithIcon(Form& form, const std::string& message,
                                                   MessageBoxButtons buttons,
                                                   const std::string& title, MessageBoxIcon icon) {
    QMessageBox box(refreshed(windowOf_(form)));
    box.setIcon(qtIcon(icon));
    box.setWindowTitle(title.empty() ? applicationTitle_ : toQString(title));
    box.setText(toQString(message));
    switch (buttons) {
    case MessageBoxButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageBoxButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageBoxButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    const int answer = box.exec();
    form.endModalMoment();
    switch (answer) {
    case QMessageBox::Cancel:
        return MessageBoxResult::Cancel;
    case QMessageBox::Yes:
        return MessageBoxResult::Yes;
    case QMessageBox::No:
        return MessageBoxResult::No;
    default:
        return MessageBoxResult::Ok;
    }
}

QStringList nameFilters(const std::string& filter) {
    QStringList result;
    const QStringList parts = toQString(filter).split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return result;
}

std::string QtDialogService::openFile(Form& form, const OpenFileRequest& request) {
    OpenFileDialog dialog(refreshed(windowOf_(form)), toQString(request.title));
    dialog.setNameFilters(nameFilters(request.filter));
    if (!request.fileName.empty()) dialog.selectFile(toQString(request.fileName));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    form.endModalMoment();
    if (!accepted) return {};
    return dialog.chosenFile().toStdString();
}

std::optional<Colour> QtDialogService::chooseColour(Form& form, Colour initial) {
    const QColor chosen = QColorDialog::getColor(toQColor(initial), refreshed(windowOf_(form)));
    form.endModalMoment();
    if (!chosen.isValid()) return std::nullopt;
    return fromQColor(chosen);
}

PointerState QtPointerService::state(Form& form) {
    const QWidget* window = windowOf_(form);
    const QPoint global = QCursor::pos();
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    return {window ? window->mapFromGlobal(global) : global,
            (held & Qt::LeftButton ? LeftButton : 0) | (held & Qt::RightButton ? RightButton : 0) |
                (held & Qt::MiddleButton ? MiddleButton : 0)};
}

bool QtProcessService::startDetached(const std::string& program) {
    // The program is started directly, never through a shell.
    return QProcess::startDetached(toQString(program), {});
}

std::optional<std::string> QtSettingsService::read(const std::string& key,
                                                   const std::string& value) {
    QSettings settings;
    QString path = toQString(key);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QVariant stored = settings.value(path + QLatin1Char('/') + toQString(value));
    if (!stored.isValid()) return std::nullopt;
    return stored.toString().toStdString();
}

} // namespace forms::qt
