// Menu trees: a hidden top menu opened as a pop-up, submenus, check marks and separators.
#pragma once

#include "forms/events.h"

#include <memory>
#include <string>
#include <vector>

namespace forms {

struct MenuSpec {
    std::string name;
    int index = -1; // -1: not an element of a control array
    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::string shortcut; // as a key sequence text, e.g. "Ctrl+Q"
    std::vector<MenuSpec> children;
};

class MenuItem {
  public:
    explicit MenuItem(const MenuSpec& spec, MenuItem* parent = nullptr);

    std::string name;
    int index;
    std::string caption; // "-" is a separator
    bool visible;
    bool enabled;
    bool checked;
    std::string shortcut;
    Handler onClick;

    bool isSeparator() const { return caption == "-"; }
    MenuItem* parent() const { return parent_; }
    const std::vector<std::unique_ptr<MenuItem>>& children() const { return children_; }

    // The item of this name and index in this subtree, or nullptr.
    MenuItem* find(const std::string& itemName, int itemIndex = -1);

  private:
    MenuItem* parent_;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

} // namespace forms
