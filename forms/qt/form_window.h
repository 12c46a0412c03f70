// A Qt window that shows a form and feeds it the user's mouse, keys, resizes and real time.
//
// Modal moments: while a pop-up menu, dialog or message box is open, the handler that opened it
// waits, and the form's timers go on ticking (a tick of the very timer whose handler waits runs
// too). Every program relies on this rule: the self-test's item clock ticks past its replay box,
// and a program whose timer must stand still while a menu is open disables it before opening
// the menu (the phase-diagram title fade does). The fake services advance the virtual clock
// inside a modal moment when a test asks them to.
#pragma once

#include "forms/animated_picture.h"
#include "forms/form.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

namespace forms::qt {

class QtMediaPlayer;

class FormWindow : public QWidget {
    Q_OBJECT
  public:
    // The window shows the form; it owns it when owned is set.
    explicit FormWindow(Form& form, QWidget* parent = nullptr);
    ~FormWindow() override;

    Form& form() { return form_; }
    // Brings the window in line with the form after a handler ran: title, size, pointer,
    // picture, timers, and closing once the form is unloaded. Only the pixels the handler
    // changed are repainted; a handler that changed nothing costs no painting.
    void sync();

    // How long after the user's last resize step the window is brought back to the form's
    // size, should the window manager have kept it at the dragged size.
    static constexpr int sizeSettleMs = 150;

  signals:
    // The window has closed and its form is unloaded.
    void closed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Tab and Shift+Tab belong to the form's own tab order.
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Asks the window system for a size. A window manager may refuse, leaving the window at the
    // size the user dragged it to; the window asks again once the resizing has settled.
    virtual void requestSize(QSize size);

  private:
    void press(QMouseEvent* event, bool doubleClick);
    // Repaints the pixels in which an animated picture's new frame differs from its last one.
    void showNewFrame(const Control& control, const AnimatedPicture& animation);
    void onTimer();
    void updatePointer();
    void scheduleTimer();
    QSize formSize() const;
    void settleSize();
    // A handler may unload another window of the program (the program's exit closes them all):
    // that window closes at once, not only at its own next event.
    void closeOtherUnloadedWindows();

    Form& form_;
    QElapsedTimer clock_;
    QTimer timer_;
    std::int64_t scheduledDue_ = -1;
    // Brings the window back to the form's size once the user's resizing has settled.
    QTimer sizeSettle_;
    // Where the mouse was last seen over the window: the pointer shape is chosen there.
    QPointF mouseAt_;
    // Cursors made once per pointer shape; the shape shown now.
    std::map<qint64, QCursor> customCursors_;
    Pointer shownPointer_ = Pointer::Default;
    qint64 shownImage_ = 0;
    // The media-player controls and their players, whose pictures the window paints.
    std::vector<std::pair<const Control*, QtMediaPlayer*>> players_;
    // The frame each animated picture showed last.
    std::map<const Control*, QImage> shownFrames_;
    bool syncing_ = false;
};

} // namespace forms::qt
