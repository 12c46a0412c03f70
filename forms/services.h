// The outside services a window calls: pop-up menus, message boxes, dialogs, media, processes,
// settings. The Qt host implements them; tests use fakes.
#pragma once

#include "forms/animated_picture.h"
#include "forms/colour.h"
#include "forms/media_player.h"

#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms {

class Form;
class MenuItem;

class PopupMenuService {
  public:
    virtual ~PopupMenuService() = default;
    // Shows the visible children of menu at a window position (pixels) and waits; returns the
    // chosen item, or nullptr when the menu was dismissed.
    virtual MenuItem* popup(Form& form, MenuItem& menu, QPoint at) = 0;
};

enum class MessageBoxButtons { Ok = 0, OkCancel = 1, YesNo = 4 };
enum class MessageBoxResult { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
enum class MessageBoxIcon {
    None = 0,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64
};

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    // A modal message box; an empty title shows the program's application title.
    virtual MessageBoxResult show(Form& form, const std::string& text, MessageBoxButtons buttons,
                                  const std::string& title) = 0;
    // The same box with an icon beside the text; a service that shows no icons shows the plain
    // box.
    virtual MessageBoxResult showWithIcon(Form& form, const std::string& text,
                                          MessageBoxButtons buttons, const std::string& title,
                                          MessageBoxIcon) {
        return show(form, text, buttons, title);
    }
};

struct OpenFileRequest {
    std::string title;
    std::string filter; // "description|patterns|description|patterns…", patterns split by ';'
    std::string fileName;
};

class DialogService {
  public:
    virtual ~DialogService() = default;
    // The chosen file's full path, or the empty text after cancel.
    virtual std::string openFile(Form& form, const OpenFileRequest& request) = 0;
    // The chosen colour, or nothing after cancel.
    virtual std::optional<Colour> chooseColour(Form& form, Colour initial) = 0;
};

class ProcessService {
  public:
    virtual ~ProcessService() = default;
    // Starts a program without waiting for it; false when it could not be started.
    virtual bool startDetached(const std::string& program) = 0;
};

class SettingsService {
  public:
    virtual ~SettingsService() = default;
    // A stored text value under a key, or nothing when the key or value is absent.
    virtual std::optional<std::string> read(const std::string& key, const std::string& value) = 0;
};

class WindowService {
  public:
    virtual ~WindowService() = default;
    // Loads a further window of the program, opened by a handler of opener, and shows it
    // modeless. A window kept out of the taskbar belongs to the opener's window: the window
    // system keeps it in front of that window and lists it with it, not on its own. The host
    // keeps the window until it is unloaded or closed; the caller may keep a weak reference to
    // find it again.
    virtual void show(std::shared_ptr<Form> form, Form& opener) = 0;
    // Brings a shown window to the front.
    virtual void activate(Form& form) = 0;
    // Unloads a shown window and closes it.
    virtual void close(Form& form) = 0;
};

// Where the mouse is and which of its buttons are held, as the window system knows it now.
struct PointerState {
    QPoint at; // pixels of the form's window
    int buttons = 0;
};

class PointerService {
  public:
    virtual ~PointerService() = default;
    virtual PointerState state(Form& form) = 0;
};

struct Services {
    PopupMenuService* popupMenu = nullptr;
    MessageBoxService* messageBox = nullptr;
    DialogService* dialogs = nullptr;
    ProcessService* processes = nullptr;
    SettingsService* settings = nullptr;
    std::function<std::unique_ptr<MediaPlayer>()> makeMediaPlayer;
    WindowService* windows = nullptr;
    std::function<std::unique_ptr<AnimatedPicture>()> makeAnimatedPicture;
    PointerService* pointer = nullptr;
};

} // namespace forms
