// A Qt window that shows a form and feeds it the user's mouse, keys, resizes and real time.
#pragma once

#include "forms/form.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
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
    // picture, timers, and closing once the form is unloaded.
    void sync();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void press(QMouseEvent* event, bool doubleClick);
    void onTimer();
    void updatePointer(QPointF at);
    // A handler may unload another window of the program (the program's exit closes them all):
    // that window closes at once, not only at its own next event.
    void closeOtherUnloadedWindows();

    Form& form_;
    QElapsedTimer clock_;
    QTimer timer_;
    // The media-player controls and their players, whose pictures the window paints.
    std::vector<std::pair<const Control*, QtMediaPlayer*>> players_;
    bool syncing_ = false;
};

} // namespace forms::qt
