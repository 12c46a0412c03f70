// The keyboard part of a window: menu shortcuts, the default and cancel buttons, the pop-up
// menu's keys, focus in tab order, buttons, option groups, access keys and scrolling text
// boxes; and the mouse wheel, which scrolls them too.
#include "forms/keyboard.h"

#include "forms/form.h"
#include "forms/handler_call.h"
#include "forms/scrolling_text.h"

#include <QString>
#include <algorithm>

namespace forms {

char32_t accessKey(const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return QString(text[i + 1]).toUpper().toUcs4().value(0);
    }
    return 0;
}

bool Form::shortcut(const std::string& keys) {
    for (const auto& root : menus_) {
        std::vector<MenuItem*> pending{root.get()};
        while (!pending.empty()) {
            MenuItem* item = pending.back();
            pending.pop_back();
            if (!item->enabled) continue;
            if (item->shortcut == keys && item->onClick) {
                runHandler(item->onClick);
                scheduleTimers();
                return true;
            }
            for (const auto& child : item->children())
                pending.push_back(child.get());
        }
    }
    if (!pressDialogButton(keys)) return false;
    scheduleTimers();
    return true;
}

// Enter ("Return" or "Enter") runs the Click of the visible, enabled default button and Esc that
// of the cancel button.
bool Form::pressDialogButton(const std::string& keys) {
    const bool enter = keys == "Return" || keys == "Enter";
    const bool escape = keys == "Esc";
    if (!enter && !escape) return false;
    for (const auto& c : controls_) {
        if (c->kind != ControlKind::CommandButton || !c->visible || !c->enabled) continue;
        if (!(enter ? c->defaultButton : c->cancelButton)) continue;
        runHandler(c->onClick);
        return true;
    }
    return false;
}

bool Form::takesFocus(const Control& c) const {
    return c.tabIndex >= 0 && c.visible && c.enabled && c.windowed() &&
           c.kind != ControlKind::MediaPlayer;
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order;
    for (const auto& c : controls_)
        if (takesFocus(*c)) order.push_back(c.get());
    std::ranges::stable_sort(order, {}, &Control::tabIndex);
    return order;
}

void Form::moveFocus(bool backwards) {
    const std::vector<Control*> order = tabOrder();
    if (order.empty()) return;
    const auto at = std::ranges::find(order, focus_);
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t next = 0;
    if (at == order.end())
        next = backwards ? n - 1 : 0;
    else
        next = ((at - order.begin()) + (backwards ? n - 1 : 1)) % n;
    setFocus(*order[static_cast<std::size_t>(next)]);
}

// The arrow keys move the focus, and with it the choice, to the next option of the group (the
// window's option buttons in tab order), wrapping round at either end.
bool Form::moveInOptionGroup(int step) {
    if (!focus_ || focus_->kind != ControlKind::OptionButton) return false;
    std::vector<Control*> group;
    for (const auto& c : controls_)
        if (c->kind == ControlKind::OptionButton && c->visible && c->enabled)
            group.push_back(c.get());
    std::ranges::stable_sort(group, {}, &Control::tabIndex);
    const auto at = std::ranges::find(group, focus_);
    if (at == group.end() || group.size() < 2) return true;
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t next = ((at - group.begin()) + step + n) % n;
    setFocus(*group[static_cast<std::size_t>(next)]);
    return true;
}

void Form::pressButton(Control& button) {
    if (button.kind == ControlKind::CommandButton) {
        runHandler(button.onClick);
    } else if (button.kind == ControlKind::OptionButton) {
        selectOption(button);
    }
}

bool Form::pressAccessKey(char32_t key) {
    for (const auto& c : controls_) {
        if (c->kind != ControlKind::CommandButton && c->kind != ControlKind::OptionButton) continue;
        if (!c->visible || !c->enabled || accessKey(c->caption) != key) continue;
        setFocus(*c);
        pressButton(*c);
        return true;
    }
    return false;
}

// The context-menu key and Shift+F10 ask for the window's pop-up menu. Its handler opens it
// where a press would: a window whose menus open only from the mouse would leave the keyboard
// no way back to them once Esc has closed one.
bool Form::openContextMenu() {
    if (!onContextMenu) return false;
    runHandler(onContextMenu);
    return true;
}

bool Form::keyPress(const KeyStroke& stroke) {
    focusCuesShown_ = true;
    bool taken = false;
    // A control that lost its place (hidden or disabled since) no longer answers keys.
    Control* focused = focus_ && takesFocus(*focus_) ? focus_ : nullptr;
    if (focused && focused->verticalScrollBar && scrollTextByKey(*focused, stroke.key)) {
        scheduleTimers();
        return true;
    }
    switch (stroke.key) {
    case Key::Tab:
        moveFocus((stroke.shift & ShiftKey) != 0);
        taken = true;
        break;
    case Key::Space:
    case Key::Enter:
        if (focused && focused->kind == ControlKind::CommandButton) {
            pressButton(*focused);
            taken = true;
        }
        break;
    case Key::Left:
    case Key::Up:
        taken = focused && moveInOptionGroup(-1);
        break;
    case Key::Right:
    case Key::Down:
        taken = focused && moveInOptionGroup(1);
        break;
    case Key::Menu:
        taken = openContextMenu();
        break;
    case Key::F10:
        taken = (stroke.shift & ShiftKey) && openContextMenu();
        break;
    case Key::PageUp:
    case Key::PageDown:
    case Key::Home:
    case Key::End:
        break;
    case Key::Character:
        taken = (stroke.shift & AltKey) && stroke.character &&
                pressAccessKey(QChar::toUpper(stroke.character));
        break;
    }
    scheduleTimers();
    return taken;
}

void Form::wheelTurn(int delta, float x, float y) {
    constexpr int notch = 120;
    constexpr int linesPerNotch = 3;
    wheelRest_ += delta;
    const int notches = wheelRest_ / notch;
    wheelRest_ %= notch;
    Control* target = hit(x, y);
    if (notches != 0 && target && target->verticalScrollBar)
        scrollTextBy(*target, -notches * linesPerNotch);
}

} // namespace forms
