#include "forms/qt/form_window.h"

#include "forms/qt/first_frame.h"
#include "forms/qt/qt_animated_picture.h"
#include "forms/qt/qt_media_player.h"
#include "forms/qt/taskbar.h"
#include "forms/units.h"

#include <QCloseEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <optional>
#include <utility>

namespace forms::qt {

namespace {

int buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return 0;
    }
}

int buttonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? LeftButton : 0) |
           (buttons & Qt::RightButton ? RightButton : 0) |
           (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

int shiftOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// The keys the form answers itself; the others stay with Qt.
std::optional<KeyStroke> strokeOf(const QKeyEvent& event) {
    static constexpr std::pair<int, Key> named[] = {
        {Qt::Key_Tab, Key::Tab},       {Qt::Key_Space, Key::Space},
        {Qt::Key_Return, Key::Enter},  {Qt::Key_Enter, Key::Enter},
        {Qt::Key_Left, Key::Left},     {Qt::Key_Up, Key::Up},
        {Qt::Key_Right, Key::Right},   {Qt::Key_Down, Key::Down},
        {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
        {Qt::Key_Home, Key::Home},     {Qt::Key_End, Key::End},
        {Qt::Key_Menu, Key::Menu},     {Qt::Key_F10, Key::F10}};
    const int shift = shiftOf(event.modifiers());
    if (event.key() == Qt::Key_Backtab) return KeyStroke{Key::Tab, shift | ShiftKey};
    for (const auto& [qtKey, key] : named)
        if (event.key() == qtKey) return KeyStroke{key, shift};
    // Access keys come with Alt, which leaves text() empty on some platforms: take the key.
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return KeyStroke{Key::Character, shift, static_cast<char32_t>(key)};
    return std::nullopt;
}

// A window system shows a window with an empty title under the program's name; a blank keeps
// the title bar empty, as the window's caption asks.
QString shownTitle(const std::string& caption) {
    return caption.empty() ? QStringLiteral(" ") : QString::fromStdString(caption);
}

// The tooltip of the front-most shown control under the pointer that has one.
QString toolTipAt(const Form& form, QPointF at) {
    for (const auto& control : form.controls())
        if (!control->toolTip.empty() && control->visible &&
            control->covers(static_cast<float>(at.x()), static_cast<float>(at.y())))
            return QString::fromStdString(control->toolTip);
    return {};
}

} // namespace

FormWindow::FormWindow(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // A window kept out of the taskbar is a dialog of the window it belongs to (setOpener).
    Qt::WindowFlags flags = (form.showInTaskbar ? Qt::Window : Qt::Dialog) | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::CustomizeWindowHint;
    if (form.minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (form.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    if (!form.icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(form.icon)));
    setCursor(Qt::ArrowCursor);
    // However the form is unloaded, by its own handler or another window's (the program's exit
    // closes them all), its window closes at once: no window looks for unloaded forms after
    // each event.
    form.closeHostWindow = [this] { close(); };
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FormWindow::onTimer);
    sizeSettle_.setSingleShot(true);
    sizeSettle_.setInterval(sizeSettleMs);
    connect(&sizeSettle_, &QTimer::timeout, this, &FormWindow::settleSize);

    for (const auto& control : form.controls()) {
        auto* player = dynamic_cast<QtMediaPlayer*>(control->player.get());
        if (!player) continue;
        players_.emplace_back(control.get(), player);
        connect(player, &QtMediaPlayer::pictureChanged, this, &FormWindow::sync);
        connect(player, &QtMediaPlayer::frameChanged, this, [this, c = control.get()] {
            update(pixelOf(c->left), pixelOf(c->top), pixelOf(c->width), pixelOf(c->height));
        });
    }
    for (const auto& control : form.controls()) {
        auto* animation = dynamic_cast<QtAnimatedPicture*>(control->animation.get());
        if (!animation) continue;
        connect(animation, &QtAnimatedPicture::animationFinished, this, &FormWindow::sync);
        // Only what changed between two frames is painted again, cut to the control.
        connect(animation, &QtAnimatedPicture::frameChanged, this,
                [this, c = control.get()](const QRect& changed) {
                    const QRect place(pixelOf(c->left), pixelOf(c->top), pixelOf(c->width),
                                      pixelOf(c->height));
                    update(changed.translated(place.topLeft()).intersected(place));
                });
    }
    const QSize size(pixelOf(form.scaleWidth()), pixelOf(form.scaleHeight()));
    resize(size);
    if (form.border != BorderStyle::Sizable) setFixedSize(size);
}

void FormWindow::setOpener(QWidget* opener) {
    if (form_.showInTaskbar) return;
    // The native window is made now, unmapped, so that the window system learns the owner and
    // the taskbar state before the window first shows.
    create();
    if (opener) windowHandle()->setTransientParent(opener->window()->windowHandle());
    keepOutOfTaskbar(*this);
}

FormWindow::~FormWindow() {
    form_.closeHostWindow = nullptr;
}

QSize FormWindow::formSize() const {
    return QSize(pixelOf(form_.scaleWidth()), pixelOf(form_.scaleHeight()));
}

void FormWindow::sync() {
    if (syncing_ || closed_) return;
    // A form unloaded before its window was made.
    if (form_.unloaded()) {
        close();
        return;
    }
    syncing_ = true;
    const QString title = shownTitle(form_.caption);
    if (title != windowTitle()) setWindowTitle(title);
    if (formSize() != size()) requestSize(formSize());
    updatePointer();
    scheduleTimer();
    const QRegion changed = form_.takeDamage();
    if (!changed.isEmpty()) update(repaintArea(changed));
    syncing_ = false;
}

void FormWindow::requestSize(QSize size) {
    if (form_.border != BorderStyle::Sizable) {
        setFixedSize(size);
    } else if (size != this->size()) {
        resize(size);
    } else if (QWindow* shown = windowHandle()) {
        // Qt may count the window at the size asked for while the window manager ignored the
        // request: the request goes to the window system again.
        shown->resize(size);
    }
}

// A window manager may keep a window at the size the user dragged it to, ignoring the size the
// program asked for during the drag. Once the resizing has settled the window asks again, so it
// ends at the form's size.
void FormWindow::settleSize() {
    if (!form_.unloaded()) requestSize(formSize());
}

void FormWindow::scheduleTimer() {
    const std::int64_t due = form_.nextDue();
    if (due == scheduledDue_ && (due < 0 || timer_.isActive())) return;
    scheduledDue_ = due;
    if (due < 0)
        timer_.stop();
    else
        timer_.start(static_cast<int>(std::max<std::int64_t>(0, due - clock_.elapsed())));
}

void FormWindow::updatePointer() {
    const auto x = static_cast<float>(mouseAt_.x()), y = static_cast<float>(mouseAt_.y());
    Pointer pointer = form_.pointerAt(x, y);
    const CustomPointer* image = nullptr;
    if (pointer == Pointer::Custom) {
        image = form_.pointerImageAt(x, y);
        if (!image) image = &form_.customPointer;
        if (image->image.isNull()) pointer = Pointer::Default;
    }
    // A tip shows only while the pointer rests with no button held: during a drag it is left
    // as it is, and the release that ends the drag sets it.
    if (!form_.heldButtons()) {
        const QString tip = toolTipAt(form_, mouseAt_);
        if (tip != toolTip()) setToolTip(tip);
    }
    const qint64 key = pointer == Pointer::Custom ? image->image.cacheKey() : 0;
    if (pointer == shownPointer_ && key == shownImage_) return;
    shownPointer_ = pointer;
    shownImage_ = key;
    if (pointer == Pointer::Custom) {
        auto made = customCursors_.find(key);
        if (made == customCursors_.end())
            made = customCursors_
                       .emplace(key, QCursor(QPixmap::fromImage(image->image), image->hotSpot.x(),
                                             image->hotSpot.y()))
                       .first;
        setCursor(made->second);
    } else {
        setCursor(pointer == Pointer::Cross ? Qt::CrossCursor : Qt::ArrowCursor);
    }
}

void FormWindow::paintEvent(QPaintEvent* event) {
    // The form paints the region piece by piece, each clipped to its rectangle.
    QPainter painter(this);
    form_.paint(painter, event->region());
    // A clip's picture shows in its player's place, in front of everything the form drew.
    for (const auto& [control, player] : players_)
        player->paintPicture(painter, QRect(pixelOf(control->left), pixelOf(control->top),
                                            pixelOf(control->width), pixelOf(control->height)));
    framePainted();
}

void FormWindow::press(QMouseEvent* event, bool doubleClick) {
    const int button = buttonOf(event->button());
    if (!button) return;
    form_.setNow(clock_.elapsed());
    const QPointF at = event->position();
    mouseAt_ = at;
    form_.pointerPress(button, shiftOf(event->modifiers()), static_cast<float>(at.x()),
                       static_cast<float>(at.y()), doubleClick);
    sync();
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    press(event, false);
}
void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event, true);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    form_.setNow(clock_.elapsed());
    const QPointF at = event->position();
    mouseAt_ = at;
    form_.pointerMove(buttonsOf(event->buttons()), shiftOf(event->modifiers()),
                      static_cast<float>(at.x()), static_cast<float>(at.y()));
    sync();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    const int button = buttonOf(event->button());
    if (!button) return;
    form_.setNow(clock_.elapsed());
    const QPointF at = event->position();
    mouseAt_ = at;
    form_.pointerRelease(button, shiftOf(event->modifiers()), static_cast<float>(at.x()),
                         static_cast<float>(at.y()));
    sync();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    form_.setNow(clock_.elapsed());
    const QString keys = QKeySequence(event->keyCombination()).toString(QKeySequence::PortableText);
    const std::optional<KeyStroke> stroke = strokeOf(*event);
    const bool taken = form_.shortcut(keys.toStdString()) || (stroke && form_.keyPress(*stroke));
    // A key stroke shows the focus mark from then on, whether the form took it or not; its
    // damage repaints the mark.
    if (taken || stroke) sync();
    if (!taken) QWidget::keyPressEvent(event);
}

void FormWindow::wheelEvent(QWheelEvent* event) {
    const QPointF at = event->position();
    form_.wheelTurn(event->angleDelta().y(), static_cast<float>(at.x()),
                    static_cast<float>(at.y()));
    sync();
}

bool FormWindow::focusNextPrevChild(bool) {
    return false;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (syncing_) return;
    if (event->size() == formSize()) return;
    // The user resized the window: the form decides its size, and once the resizing settles
    // the window is held to it.
    if (form_.border == BorderStyle::Sizable) sizeSettle_.start();
    form_.setNow(clock_.elapsed());
    form_.resizeTo(static_cast<float>(event->size().width() * twipsPerPixel),
                   static_cast<float>(event->size().height() * twipsPerPixel));
    sync();
}

void FormWindow::enterEvent(QEnterEvent* event) {
    mouseAt_ = event->position();
    updatePointer();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_) return;
    closed_ = true;
    timer_.stop();
    sizeSettle_.stop();
    form_.unload();
    emit closed();
}

void FormWindow::onTimer() {
    form_.runDueTimers(clock_.elapsed());
    sync();
}

} // namespace forms::qt
