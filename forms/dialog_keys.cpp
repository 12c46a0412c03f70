#include "forms/dialog_keys.h"

#include "forms/handler_call.h"

namespace forms {

bool pressDialogButton(const std::vector<std::unique_ptr<Control>>& controls,
                       const std::string& keys) {
    const bool enter = keys == "Return" || keys == "Enter";
    const bool escape = keys == "Esc";
    if (!enter && !escape) return false;
    for (const auto& c : controls) {
        if (c->kind != ControlKind::CommandButton || !c->visible || !c->enabled) continue;
        if (!(enter ? c->defaultButton : c->cancelButton)) continue;
        runHandler(c->onClick);
        return true;
    }
    return false;
}

} // namespace forms
