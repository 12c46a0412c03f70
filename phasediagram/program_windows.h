// The further windows of the program that the program menu opens modeless: each is shown once
// and brought to the front when chosen again, and the program's end closes them all.
#pragma once

#include "forms/form.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace phasediagram {

class ProgramWindows {
  public:
    using Factory = std::function<std::shared_ptr<forms::Form>(forms::Services&)>;

    // The windows are opened by the handlers of opener.
    explicit ProgramWindows(forms::Form& opener) : opener_(opener) {}

    // Brings the open window of this name to the front, or shows a new one made by make.
    void open(const std::string& name, const Factory& make);
    // The open window of this name, or nullptr when it was never opened or has been unloaded.
    std::shared_ptr<forms::Form> find(const std::string& name) const;
    // Unloads and closes every open window.
    void closeAll();

  private:
    forms::Form& opener_;
    std::map<std::string, std::weak_ptr<forms::Form>> windows_;
};

} // namespace phasediagram
