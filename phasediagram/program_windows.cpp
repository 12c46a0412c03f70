#include "phasediagram/program_windows.h"

namespace phasediagram {

std::shared_ptr<forms::Form> ProgramWindows::find(const std::string& name) const {
    const auto found = windows_.find(name);
    if (found == windows_.end()) return nullptr;
    std::shared_ptr<forms::Form> form = found->second.lock();
    return form && !form->unloaded() ? form : nullptr;
}

void ProgramWindows::open(const std::string& name, const Factory& make) {
    if (!services_.windows) return;
    if (std::shared_ptr<forms::Form> shown = find(name)) {
        services_.windows->activate(*shown);
        return;
    }
    std::shared_ptr<forms::Form> form = make(services_);
    windows_[name] = form;
    services_.windows->show(std::move(form));
}

void ProgramWindows::closeAll() {
    for (const auto& [name, window] : windows_)
        if (std::shared_ptr<forms::Form> form = find(name)) services_.windows->close(*form);
    windows_.clear();
}

} // namespace phasediagram
