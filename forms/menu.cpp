#include "forms/menu.h"

namespace forms {

MenuItem::MenuItem(const MenuSpec& spec, MenuItem* parent)
    : name(spec.name), index(spec.index), caption(spec.caption), visible(spec.visible),
      enabled(spec.enabled), checked(spec.checked), shortcut(spec.shortcut), parent_(parent) {
    for (const MenuSpec& child : spec.children)
        children_.push_back(std::make_unique<MenuItem>(child, this));
}

MenuItem* MenuItem::find(const std::string& itemName, int itemIndex) {
    if (name == itemName && index == itemIndex) return this;
    for (const auto& child : children_)
        if (MenuItem* found = child->find(itemName, itemIndex)) return found;
    return nullptr;
}

} // namespace forms
