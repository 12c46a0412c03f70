#include "forms/form.h"

#include "forms/handler_call.h"
#include "forms/media_player.h"
#include "forms/units.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace forms {

Form::Form(Services& services, const WindowDescription& description)
    : caption(description.form.caption), width(description.form.width),
      height(description.form.height), icon(description.form.icon), border(description.form.border),
      minButton(description.form.minButton), maxButton(description.form.maxButton),
      showInTaskbar(description.form.showInTaskbar), centred(description.form.centred),
      services_(services),
      surface_(pixelOf(description.form.width / 15.0), pixelOf(description.form.height / 15.0),
               description.form.backColour) {
    surface_.foreColour = description.form.foreColour;
    surface_.fillColour = description.form.fillColour;
    surface_.fillStyle = description.form.fillStyle;
    surface_.drawWidth = description.form.drawWidth;
    surface_.drawStyle = description.form.drawStyle;
    surface_.autoRedraw = description.form.autoRedraw;
    for (const ControlSpec& row : description.controls) {
        auto control = std::make_unique<Control>(row);
        if (row.kind == ControlKind::MediaPlayer && services_.makeMediaPlayer)
            control->player = services_.makeMediaPlayer();
        if (row.kind == ControlKind::AnimatedPicture && services_.makeAnimatedPicture)
            control->animation = services_.makeAnimatedPicture();
        controlsByName_[row.name].push_back(control.get());
        controls_.push_back(std::move(control));
    }
    for (const TimerSpec& row : description.timers)
        timers_.push_back(std::make_unique<Timer>(row.name, row.index, row.interval, row.enabled));
    for (const MenuSpec& row : description.menus)
        menus_.push_back(std::make_unique<MenuItem>(row));
}

Form::~Form() = default;

Control& Form::control(const std::string& name, int index) {
    if (const auto named = controlsByName_.find(name); named != controlsByName_.end())
        for (Control* c : named->second)
            if (c->index == index) return *c;
    throw std::out_of_range("no control " + name + "(" + std::to_string(index) + ")");
}

Timer& Form::timer(const std::string& name, int index) {
    for (const auto& t : timers_)
        if (t->name() == name && t->index() == index) return *t;
    throw std::out_of_range("no timer " + name + "(" + std::to_string(index) + ")");
}

MenuItem& Form::menu(const std::string& name, int index) {
    for (const auto& m : menus_)
        if (MenuItem* found = m->find(name, index)) return *found;
    throw std::out_of_range("no menu " + name + "(" + std::to_string(index) + ")");
}

void Form::setFocus(Control& control) {
    if (focus_ == &control) return;
    Control* previous = focus_;
    focus_ = &control;
    if (previous) runHandler(previous->onLostFocus);
    if (control.kind == ControlKind::OptionButton) selectOption(control);
    runHandler(control.onGotFocus);
    scheduleTimers();
}

void Form::selectOption(Control& option) {
    if (option.value) return;
    for (const auto& c : controls_)
        if (c->kind == ControlKind::OptionButton) c->value = false;
    option.value = true;
    runHandler(option.onClick);
    scheduleTimers();
}

void Form::popupMenu(MenuItem& menu) {
    if (!services_.popupMenu) return;
    // The pointer may not have moved over the window yet: ask where it is.
    const QPoint at = services_.pointer ? services_.pointer->state(*this).at : lastPointer_;
    MenuItem* chosen = services_.popupMenu->popup(*this, menu, at);
    endModalMoment();
    // An item inside a disabled submenu cannot be reached, however it is set itself.
    bool reachable = chosen != nullptr;
    for (MenuItem* item = chosen; item && item != &menu; item = item->parent())
        reachable = reachable && item->enabled;
    if (reachable && !chosen->isSeparator()) runHandler(chosen->onClick);
    scheduleTimers();
}

void Form::releasePointer() {
    forgetReleasedButtons(0);
    captureIsForm_ = false;
}

void Form::endModalMoment() {
    if (!services_.pointer) {
        forgetReleasedButtons(0);
        return;
    }
    const PointerState real = services_.pointer->state(*this);
    lastPointer_ = real.at;
    forgetReleasedButtons(real.buttons);
}

void Form::forgetReleasedButtons(int realButtons) {
    heldButtons_ &= realButtons;
    if (heldButtons_) return;
    capture_ = nullptr;
    pressWasDouble_ = false;
}

void Form::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    for (auto& t : timers_)
        t->setEnabled(false);
    for (auto& c : controls_)
        if (c->player) c->player->setFileName("");
    runHandler(onUnload);
    if (closeHostWindow) closeHostWindow();
}

void Form::load() {
    runHandler(onLoad);
    Control* first = nullptr;
    for (const auto& c : controls_) {
        if (c->tabIndex < 0 || !c->visible || !c->enabled || !c->windowed()) continue;
        if (!first || c->tabIndex < first->tabIndex) first = c.get();
    }
    if (first) setFocus(*first);
    scheduleTimers();
}

bool Form::shows(const Control& c) {
    return c.visible || (c.player && c.player->showsPicture());
}

Control* Form::hit(float x, float y) const {
    // Windowed controls lie in front of lightweight ones; within each group the earlier control
    // in the description lies in front. Disabled controls let the window have the mouse. One
    // walk finds the first windowed control hit, else the first light one.
    Control* light = nullptr;
    for (const auto& c : controls_)
        if (shows(*c) && c->enabled && (!light || c->windowed()) && c->covers(x, y)) {
            if (c->windowed()) return c.get();
            light = c.get();
        }
    return light;
}

MouseEvent Form::eventFor(const Control* target, int button, int shift, float x, float y) const {
    if (!target) return {button, shift, x, y};
    return {button, shift, (x - target->left) * twipsPerPixel, (y - target->top) * twipsPerPixel};
}

void Form::dispatchMouse(Control* target, MouseHandler Control::*member, MouseHandler Form::*own,
                         const MouseEvent& event) {
    const MouseHandler& handler = target ? target->*member : this->*own;
    runHandler(handler, event);
    scheduleTimers();
}

void Form::pointerPress(int button, int shift, float x, float y, bool doubleClick) {
    lastPointer_ = QPoint(pixelOf(x), pixelOf(y));
    Control* target = heldButtons_ ? capture_ : hit(x, y);
    if (!heldButtons_) {
        capture_ = target;
        captureIsForm_ = target == nullptr;
        pressOnSelectedOption_ =
            target && target->kind == ControlKind::OptionButton && target->value;
    }
    heldButtons_ |= button;
    pressWasDouble_ = doubleClick;
    if (target && target->windowed() && target->kind != ControlKind::MediaPlayer &&
        target->kind != ControlKind::CommonDialog)
        setFocus(*target);
    if (doubleClick) {
        // The second press of a double click raises DblClick in place of MouseDown.
        const Handler& handler = target ? target->onDblClick : onDblClick;
        runHandler(handler);
        scheduleTimers();
        return;
    }
    dispatchMouse(target, &Control::onMouseDown, &Form::onMouseDown,
                  eventFor(target, button, shift, x, y));
}

void Form::pointerMove(int buttons, int shift, float x, float y) {
    lastPointer_ = QPoint(pixelOf(x), pixelOf(y));
    forgetReleasedButtons(buttons);
    Control* target = heldButtons_ ? capture_ : hit(x, y);
    dispatchMouse(target, &Control::onMouseMove, &Form::onMouseMove,
                  eventFor(target, buttons, shift, x, y));
}

void Form::pointerRelease(int button, int shift, float x, float y) {
    lastPointer_ = QPoint(pixelOf(x), pixelOf(y));
    if (!(heldButtons_ & button)) return; // a release without its press (e.g. after a menu)
    Control* target = capture_;
    heldButtons_ &= ~button;
    const bool wasDouble = pressWasDouble_;
    if (!heldButtons_) {
        capture_ = nullptr;
        pressWasDouble_ = false;
    }
    dispatchMouse(target, &Control::onMouseUp, &Form::onMouseUp,
                  eventFor(target, button, shift, x, y));
    if (wasDouble || unloaded_) return;
    // Click follows the release of a press on the same receiver; buttons only when the release
    // is over them, and only for the left button.
    if (!target) {
        if (captureIsForm_) runHandler(onClick);
    } else if (target->kind == ControlKind::CommandButton) {
        if (button == LeftButton && target->enabled && target->covers(x, y))
            runHandler(target->onClick);
    } else if (target->kind == ControlKind::OptionButton) {
        if (button == LeftButton && target->covers(x, y)) {
            if (pressOnSelectedOption_ && target->onReselect)
                runHandler(target->onReselect);
            else
                selectOption(*target);
        }
    } else if (target->covers(x, y)) {
        runHandler(target->onClick);
    }
    scheduleTimers();
}

void Form::resizeTo(float widthTwips, float heightTwips) {
    width = widthTwips;
    height = heightTwips;
    surface_.resize(pixelOf(scaleWidth()), pixelOf(scaleHeight()));
    runHandler(onResize);
    scheduleTimers();
}

void Form::setNow(std::int64_t now) {
    scheduleTimers();
    now_ = std::max(now_, now);
}

void Form::scheduleTimers() {
    for (auto& t : timers_) {
        if (!t->restart_) continue;
        t->restart_ = false;
        t->due_ = now_ + t->interval_;
    }
}

void Form::fire(Timer& timer) {
    // The next tick is due before the handler runs: a handler that waits in a modal moment
    // must not find its own tick still due, and one that restarts its timer reschedules it.
    timer.due_ = now_ + timer.interval_;
    runHandler(timer.onTimer);
    scheduleTimers();
}

std::int64_t Form::nextDue() {
    scheduleTimers();
    std::int64_t best = -1;
    for (const auto& t : timers_)
        if (t->enabled_ && t->interval_ > 0 && (best < 0 || t->due_ < best)) best = t->due_;
    return best;
}

void Form::advanceTo(std::int64_t t) {
    while (!unloaded_) {
        const std::int64_t due = nextDue();
        if (due < 0 || due > t) break;
        now_ = std::max(now_, due);
        for (auto& timer : timers_)
            if (timer->enabled_ && timer->interval_ > 0 && timer->due_ == due && !unloaded_) {
                fire(*timer);
                break; // one tick at a time, then look again: a tick can change the others
            }
    }
    now_ = std::max(now_, t);
}

void Form::runDueTimers(std::int64_t now) {
    setNow(now);
    for (auto& timer : timers_)
        if (!unloaded_ && timer->enabled_ && timer->interval_ > 0 && timer->due_ <= now_)
            fire(*timer);
}

QRegion Form::takeDamage() {
    QRegion controls = controlDamage_.take(controls_);
    // The focus mark is not a property of its control: a move of it damages both places.
    const Control* marked = focusCuesShown_ ? focus_ : nullptr;
    if (marked != markShown_) {
        for (const Control* c : {marked, markShown_})
            if (c) controls += paintedBounds(*c);
        markShown_ = marked;
    }
    return surface_.takeDamage() +
           controls.intersected(QRect(0, 0, surface_.width(), surface_.height()));
}

const Control* Form::pointerOwner(float x, float y) const {
    return heldButtons_ ? capture_ : hit(x, y);
}

const CustomPointer* Form::pointerImageAt(float x, float y) const {
    const Control* c = pointerOwner(x, y);
    if (c && c->pointer == Pointer::Custom) return &c->customPointer;
    if (!c && pointer == Pointer::Custom) return &customPointer;
    return nullptr;
}

Pointer Form::pointerAt(float x, float y) const {
    const Control* c = pointerOwner(x, y);
    if (c && c->pointer != Pointer::Default) return c->pointer;
    return pointer;
}

} // namespace forms
