// The program's open windows: each form with the Qt window that shows it, kept from the moment it
// is shown until its window closes.
#pragma once

#include "forms/form.h"
#include "forms/services.h"

#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace forms::qt {

class FormWindow;

class WindowList : public WindowService {
  public:
    WindowList();
    ~WindowList() override;
    WindowList(const WindowList&) = delete;
    WindowList& operator=(const WindowList&) = delete;

    // Loads the form and shows it modeless (centred when the form asks for it). A form kept out
    // of the taskbar belongs to the opener's window.
    void show(std::shared_ptr<Form> form, Form& opener) override;
    // Loads the program's start-up form and shows it.
    void showStartWindow(std::shared_ptr<Form> form);
    void activate(Form& form) override;
    // Unloads the form; its window closes at once.
    void close(Form& form) override;

    // The window that shows a form, or nullptr when it is not open.
    QWidget* windowOf(Form& form) const;
    std::size_t size() const { return windows_.size(); }
    void forEach(const std::function<void(Form&, FormWindow&)>& visit) const;
    // Closes nothing: forgets every window (at the end of the program).
    void clear();

  private:
    struct OpenWindow;
    void open(std::shared_ptr<Form> form, QWidget* opener);
    std::map<Form*, OpenWindow> windows_;
    // Lets a queued removal find out that the list itself is gone.
    std::shared_ptr<WindowList*> self_;
};

} // namespace forms::qt
