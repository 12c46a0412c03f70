// A window of the courseware: its controls, menus, timers and drawing surface, built from its
// window description, with the mouse, focus and timer rules the windows rely on.
#pragma once

#include "forms/control.h"
#include "forms/damage.h"
#include "forms/keyboard.h"
#include "forms/menu.h"
#include "forms/services.h"
#include "forms/surface.h"
#include "forms/timer.h"
#include "forms/window_description.h"

#include <QImage>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace forms {

class Form {
  public:
    Form(Services& services, const WindowDescription& description);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // --- what handlers use ---
    Control& control(const std::string& name, int index = -1);
    Timer& timer(const std::string& name, int index = -1);
    MenuItem& menu(const std::string& name, int index = -1);
    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }
    Services& services() { return services_; }

    std::string caption;
    float width, height; // twips
    Pointer pointer = Pointer::Default;
    CustomPointer customPointer;
    QImage icon;
    BorderStyle border;
    bool minButton, maxButton, showInTaskbar, centred;

    float scaleWidth() const { return width / 15.0f; }
    float scaleHeight() const { return height / 15.0f; }
    // Gives a control the focus at once, raising LostFocus and GotFocus; an option button that
    // takes the focus becomes selected.
    void setFocus(Control& control);
    Control* focused() const { return focus_; }
    // Selects an option button, clearing the others, and raises its Click if it was not selected.
    void selectOption(Control& option);
    // Opens a menu as a pop-up where the mouse pointer is and runs the chosen item's Click.
    void popupMenu(MenuItem& menu);
    // Forgets the held buttons and the control that holds the pointer, for a handler whose modal
    // moment (a menu, a dialog) took the release: the next press starts afresh.
    void releasePointer();
    // Unloads the window: its Unload handler runs and the host closes it at once.
    void unload();
    bool unloaded() const { return unloaded_; }

    // Handlers of the window's own events.
    Handler onLoad, onResize, onUnload, onClick, onDblClick;
    MouseHandler onMouseDown, onMouseMove, onMouseUp;
    // The context-menu key or Shift+F10: a window that opens a pop-up menu on a mouse press
    // opens it here too, where a press would.
    Handler onContextMenu;

    // --- what the host (and the test harness) feeds in ---
    // Set by the host's window that shows the form: closes it. Unloading calls it, so the window
    // closes at once, whichever window's handler unloaded the form.
    Handler closeHostWindow;
    // Every handler runs through runHandler: one that overflows ends there and the event goes on.
    // Runs Load, then gives the focus to the first control in tab order.
    void load();
    void pointerPress(int button, int shift, float x, float y, bool doubleClick = false);
    void pointerMove(int buttons, int shift, float x, float y);
    void pointerRelease(int button, int shift, float x, float y);
    // The user resized the window (twips); raises Resize.
    void resizeTo(float widthTwips, float heightTwips);
    // Runs the Click of the enabled menu item with this shortcut, or for Enter and Esc that of the
    // default or cancel button; false when there is none.
    bool shortcut(const std::string& keys);
    // A key the focused control or the window answers (Tab order, buttons, option groups,
    // access keys, the pop-up menu's keys); false when nothing took it.
    bool keyPress(const KeyStroke& stroke);
    // The mouse wheel turned over the window at (x, y), in eighths of a degree (120 a notch,
    // positive away from the user): the scrolling text box under the pointer scrolls three
    // lines a notch. Parts of a notch add up until they make a whole one.
    void wheelTurn(int delta, float x, float y);
    // A pop-up menu, dialog or message box has closed. It may have taken the releases of buttons
    // pressed before it opened; the held buttons and the capture follow the real mouse again.
    // The form calls this after its own pop-up menus; the services call it after their dialogs.
    void endModalMoment();

    // Timers. Time is in milliseconds on the host's clock (virtual in tests).
    std::int64_t now() const { return now_; }
    // Sets the time at which the next events happen (the host's real time).
    void setNow(std::int64_t now);
    // Runs every tick due up to time t in order, each at its own due time (virtual clock).
    void advanceTo(std::int64_t t);
    // Runs each timer due by now once; the next tick comes a full interval after now, so late
    // ticks do not queue up (real clock).
    void runDueTimers(std::int64_t now);
    // The earliest due time of an enabled timer, or -1 when none is running.
    std::int64_t nextDue();

    // The window as it shows: persistent image, lightweight controls, screen layer, windowed
    // controls (each group back to front).
    QImage render() const;
    // Paints the window as it shows within an area (window pixels). The area is painted piece
    // by piece, each a plain rectangle, which the painter fills and copies fastest. The painter
    // comes without a clip of its own and is left without one.
    void paint(QPainter& painter, const QRegion& area) const;
    // The window pixels that changed since the last call: what was drawn on the surface and the
    // places of controls that look different. Nothing when nothing changed.
    QRegion takeDamage();
    // The pointer shape shown over a window pixel: the one of the control under it, or while a
    // button is held the one of the control (or window) that has the mouse.
    const CustomPointer* pointerImageAt(float x, float y) const;
    Pointer pointerAt(float x, float y) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<std::unique_ptr<MenuItem>>& menus() const { return menus_; }
    QPoint lastPointer() const { return lastPointer_; }
    int heldButtons() const { return heldButtons_; }
    // The focus mark shows once the keyboard has been used, as standard controls do.
    bool showsFocusMark(const Control& control) const {
        return focusCuesShown_ && &control == focus_;
    }

  private:
    // The shown controls as a paint lays them, from the bottom up, each with the window pixels
    // its painting may cover: the light controls, then the windowed ones from `firstWindowed`.
    struct PaintOrder {
        struct Entry {
            const Control* control;
            QRect bounds;
        };
        std::vector<Entry> controls;
        std::size_t firstWindowed = 0;
    };
    PaintOrder paintOrder() const;
    void paintPiece(QPainter& painter, const QRect& area, const PaintOrder& order) const;
    static bool shows(const Control& c);
    Control* hit(float x, float y) const;
    // The control whose pointer shows at a window pixel (none: the window's).
    const Control* pointerOwner(float x, float y) const;
    void scheduleTimers();
    void fire(Timer& timer);
    MouseEvent eventFor(const Control* target, int button, int shift, float x, float y) const;
    void dispatchMouse(Control* target, MouseHandler Control::*member, MouseHandler Form::*own,
                       const MouseEvent& event);
    // Forgets held buttons the mouse no longer holds: their releases went elsewhere.
    void forgetReleasedButtons(int realButtons);
    // Keyboard (keyboard.cpp).
    // Enter or Esc: the Click of the default or the cancel button; false when there is none.
    bool pressDialogButton(const std::string& keys);
    // Runs onContextMenu; false when the window has none.
    bool openContextMenu();
    bool takesFocus(const Control& c) const;
    std::vector<Control*> tabOrder() const;
    void moveFocus(bool backwards);
    bool moveInOptionGroup(int step);
    bool pressAccessKey(char32_t key);
    // A button pressed from the keyboard: a command button clicks, an option is selected.
    void pressButton(Control& button);

    Services& services_;
    Surface surface_;
    std::vector<std::unique_ptr<Control>> controls_;
    // The controls by name, each name's elements in the order of the description: handlers look
    // controls up by name on every move of a drag.
    std::unordered_map<std::string, std::vector<Control*>> controlsByName_;
    ControlDamage controlDamage_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<MenuItem>> menus_;
    Control* focus_ = nullptr;
    Control* capture_ = nullptr;
    bool captureIsForm_ = false;
    int heldButtons_ = 0;
    bool pressWasDouble_ = false;
    bool pressOnSelectedOption_ = false;
    bool unloaded_ = false;
    bool focusCuesShown_ = false;
    // The control whose focus mark showed when damage was last taken.
    const Control* markShown_ = nullptr;
    QPoint lastPointer_;
    int wheelRest_ = 0; // the part of a wheel notch not yet scrolled
    std::int64_t now_ = 0;
};

} // namespace forms
