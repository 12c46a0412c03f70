#include "forms/qt/form_window.h"

#include "forms/qt/qt_animated_picture.h"
#include "forms/qt/qt_media_player.h"
#include "forms/units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <optional>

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
    const int shift = shiftOf(event.modifiers());
    switch (event.key()) {
    case Qt::Key_Tab:
        return KeyStroke{Key::Tab, shift};
    case Qt::Key_Backtab:
        return KeyStroke{Key::Tab, shift | ShiftKey};
    case Qt::Key_Space:
        return KeyStroke{Key::Space, shift};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyStroke{Key::Enter, shift};
    case Qt::Key_Left:
        return KeyStroke{Key::Left, shift};
    case Qt::Key_Up:
        return KeyStroke{Key::Up, shift};
    case Qt::Key_Right:
        return KeyStroke{Key::Right, shift};
    case Qt::Key_Down:
        return KeyStroke{Key::Down, shift};
    default:
        break;
    }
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

QCursor cursorOf(Pointer pointer, const CustomPointer* image) {
    if (pointer == Pointer::Custom && image && !image->image.isNull())
        return QCursor(QPixmap::fromImage(image->image), image->hotSpot.x(), image->hotSpot.y());
    if (pointer == Pointer::Cross) return QCursor(Qt::CrossCursor);
    return QCursor(Qt::ArrowCursor);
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
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    if (form.minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (form.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    if (!form.icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(form.icon)));
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FormWindow::onTimer);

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
        connect(animation, &QtAnimatedPicture::frameChanged, this, [this, c = control.get()] {
            update(pixelOf(c->left), pixelOf(c->top), pixelOf(c->width), pixelOf(c->height));
        });
    }
    const QSize size(pixelOf(form.scaleWidth()), pixelOf(form.scaleHeight()));
    resize(size);
    if (form.border != BorderStyle::Sizable) setFixedSize(size);
}

FormWindow::~FormWindow() = default;

void FormWindow::sync() {
    if (syncing_) return;
    closeOtherUnloadedWindows();
    syncing_ = true;
    if (form_.unloaded()) {
        timer_.stop();
        syncing_ = false;
        close();
        return;
    }
    setWindowTitle(shownTitle(form_.caption));
    const QSize size(pixelOf(form_.scaleWidth()), pixelOf(form_.scaleHeight()));
    if (size != this->size()) {
        if (form_.border != BorderStyle::Sizable)
            setFixedSize(size);
        else
            resize(size);
    }
    updatePointer(mapFromGlobal(QCursor::pos()));
    const std::int64_t due = form_.nextDue();
    if (due < 0)
        timer_.stop();
    else
        timer_.start(static_cast<int>(std::max<std::int64_t>(0, due - clock_.elapsed())));
    update();
    syncing_ = false;
}

void FormWindow::closeOtherUnloadedWindows() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* other = qobject_cast<FormWindow*>(widget);
        if (other && other != this && other->isVisible() && other->form_.unloaded()) other->close();
    }
}

void FormWindow::updatePointer(QPointF at) {
    const Pointer pointer = form_.pointerAt(static_cast<float>(at.x()), static_cast<float>(at.y()));
    const CustomPointer* image =
        pointer == Pointer::Custom
            ? form_.pointerImageAt(static_cast<float>(at.x()), static_cast<float>(at.y()))
            : nullptr;
    if (pointer == Pointer::Custom && !image) image = &form_.customPointer;
    setCursor(cursorOf(pointer, image));
    setToolTip(toolTipAt(form_, at));
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, form_.render());
    // A clip's picture shows in its player's place, in front of everything the form drew.
    for (const auto& [control, player] : players_)
        player->paintPicture(painter, QRect(pixelOf(control->left), pixelOf(control->top),
                                            pixelOf(control->width), pixelOf(control->height)));
}

void FormWindow::press(QMouseEvent* event, bool doubleClick) {
    const int button = buttonOf(event->button());
    if (!button) return;
    form_.setNow(clock_.elapsed());
    const QPointF at = event->position();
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
    form_.pointerMove(buttonsOf(event->buttons()), shiftOf(event->modifiers()),
                      static_cast<float>(at.x()), static_cast<float>(at.y()));
    sync();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    const int button = buttonOf(event->button());
    if (!button) return;
    form_.setNow(clock_.elapsed());
    const QPointF at = event->position();
    form_.pointerRelease(button, shiftOf(event->modifiers()), static_cast<float>(at.x()),
                         static_cast<float>(at.y()));
    sync();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    form_.setNow(clock_.elapsed());
    const QString keys = QKeySequence(event->keyCombination()).toString(QKeySequence::PortableText);
    const std::optional<KeyStroke> stroke = strokeOf(*event);
    if (form_.shortcut(keys.toStdString()) || (stroke && form_.keyPress(*stroke)))
        sync();
    else
        QWidget::keyPressEvent(event);
    // The focus mark shows from the first key on.
    update();
}

bool FormWindow::focusNextPrevChild(bool) {
    return false;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (syncing_) return;
    const QSize shown(pixelOf(form_.scaleWidth()), pixelOf(form_.scaleHeight()));
    if (event->size() == shown) return;
    form_.setNow(clock_.elapsed());
    form_.resizeTo(static_cast<float>(event->size().width() * twipsPerPixel),
                   static_cast<float>(event->size().height() * twipsPerPixel));
    sync();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    form_.unload();
    timer_.stop();
    event->accept();
    emit closed();
}

void FormWindow::onTimer() {
    form_.runDueTimers(clock_.elapsed());
    sync();
}

} // namespace forms::qt
