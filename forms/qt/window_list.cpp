#include "forms/qt/window_list.h"

#include "forms/qt/first_frame.h"
#include "forms/qt/form_window.h"

#include <QCoreApplication>
#include <QScreen>

namespace forms::qt {

struct WindowList::OpenWindow {
    std::shared_ptr<Form> form;
    std::unique_ptr<FormWindow> window;
};

WindowList::WindowList() : self_(std::make_shared<WindowList*>(this)) {}

WindowList::~WindowList() {
    *self_ = nullptr;
    clear();
}

void WindowList::show(std::shared_ptr<Form> form, Form& opener) {
    open(std::move(form), windowOf(opener));
}

void WindowList::showStartWindow(std::shared_ptr<Form> form) {
    open(std::move(form), nullptr);
}

void WindowList::open(std::shared_ptr<Form> form, QWidget* opener) {
    Form* key = form.get();
    holdUntilFirstFrame();
    form->load();
    auto window = std::make_unique<FormWindow>(*form);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    FormWindow* shown = window.get();
    // A closed window leaves the list once its close event is over, so the window is not deleted
    // under its own feet; the list then drops the last strong reference to the form.
    QObject::connect(
        shown, &FormWindow::closed, QCoreApplication::instance(),
        [list = std::weak_ptr<WindowList*>(self_), key] {
            if (const auto alive = list.lock(); alive && *alive) (*alive)->windows_.erase(key);
        },
        Qt::QueuedConnection);
    windows_[key] = OpenWindow{std::move(form), std::move(window)};
    shown->setOpener(opener);
    shown->sync();
    if (key->centred) {
        const QRect screen = shown->screen()->availableGeometry();
        shown->move(screen.center() - shown->rect().center());
    }
    shown->show();
}

void WindowList::activate(Form& form) {
    if (QWidget* window = windowOf(form)) {
        window->raise();
        window->activateWindow();
    }
}

void WindowList::close(Form& form) {
    form.unload(); // its window closes as the form unloads
}

QWidget* WindowList::windowOf(Form& form) const {
    const auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second.window.get();
}

void WindowList::forEach(const std::function<void(Form&, FormWindow&)>& visit) const {
    for (const auto& [form, open] : windows_)
        visit(*form, *open.window);
}

void WindowList::clear() {
    windows_.clear();
}

} // namespace forms::qt
