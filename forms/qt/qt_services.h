// The outside services on Qt: pop-up menus, message boxes, dialogs, processes and settings.
#pragma once

#include "forms/services.h"

#include <QString>
#include <functional>

class QWidget;

namespace forms::qt {

// The Qt window that shows a form, for placing menus and dialogs over it.
using WindowOf = std::function<QWidget*(Form&)>;

class QtPopupMenuService : public PopupMenuService {
  public:
    explicit QtPopupMenuService(WindowOf windowOf) : windowOf_(std::move(windowOf)) {}
    MenuItem* popup(Form& form, MenuItem& menu, QPoint at) override;

  private:
    WindowOf windowOf_;
};

class QtMessageBoxService : public MessageBoxService {
  public:
    QtMessageBoxService(WindowOf windowOf, QString applicationTitle)
        : windowOf_(std::move(windowOf)), applicationTitle_(std::move(applicationTitle)) {}
    MessageBoxResult show(Form& form, const std::string& text, MessageBoxButtons buttons,
                          const std::string& title) override;
    MessageBoxResult showWithIcon(Form& form, const std::string& text, MessageBoxButtons buttons,
                                  const std::string& title, MessageBoxIcon icon) override;

  private:
    WindowOf windowOf_;
    QString applicationTitle_;
};

// Qt's own dialogs keep their state in the user's settings: the open dialog its history, last
// folder and layout, read when it opens and written when it closes; the colour dialog the custom
// colours, written when the program ends. The programs keep no state and write nothing: from
// here on the user's settings are looked for under /dev/null, a file and never a folder, where
// no settings file can be read or made by any user. Settings stored for the whole system are
// still read.
void keepNoUserSettings();

// The open and colour dialogs. Making the service keeps the program's dialogs from the user's
// settings (keepNoUserSettings).
class QtDialogService : public DialogService {
  public:
    explicit QtDialogService(WindowOf windowOf);
    std::string openFile(Form& form, const OpenFileRequest& request) override;
    std::optional<Colour> chooseColour(Form& form, Colour initial) override;

  private:
    WindowOf windowOf_;
};

class QtProcessService : public ProcessService {
  public:
    bool startDetached(const std::string& program) override;
};

// The mouse as the window system knows it, in the form window's pixels.
class QtPointerService : public PointerService {
  public:
    explicit QtPointerService(WindowOf windowOf) : windowOf_(std::move(windowOf)) {}
    PointerState state(Form& form) override;

  private:
    WindowOf windowOf_;
};

// Stored values read from the program's settings store (an INI file of the organisation).
class QtSettingsService : public SettingsService {
  public:
    std::optional<std::string> read(const std::string& key, const std::string& value) override;
};

// The Qt names filter of a stored filter text "description|patterns|…".
QStringList nameFilters(const std::string& filter);

} // namespace forms::qt
