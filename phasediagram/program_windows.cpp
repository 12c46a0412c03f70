#include "phasediagram/program_windows.h"

namespace phasediagram {

std::shared_ptr<forms::Form> ProgramWindows::find(const std::string& name) const {
    const auto found = windows_.find(name);
    if (found == windows_.end()) return nullptr;
    std::shared_ptr<forms::Form> form = found->second.lock();
    return form && !form->unloaded() ? form : nullptr;
}

void ProgramWindows::open(const std::string& name, const Factory& make) {
    forms::WindowService* windows = opener_.services().windows;
    if (!windows) return;
    if (std::shared_ptr<forms::Form> shown = find(name)) {
        windows->activate(*shown);
        return;
    }
    std::shared_ptr<forms::Form> form = make(opener_.services());
    windows_[name] = form;
    windows->show(std::move(form), opener_);
}

void ProgramWindows::closeAll() {
    for (const auto& [name, window] : windows_)
        if (std::shared_ptr<forms::Form> form = find(name))
            opener_.services().windows->close(*form);
    windows_.clear();
}

} // namespace phasediagram
