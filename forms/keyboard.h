// Keys a window answers: menu shortcuts, Enter and Esc on the default and cancel buttons, the
// pop-up menu's keys, Tab order, pressing buttons, moving in an option group, access keys and
// scrolling a text box.
#pragma once

#include <string>

namespace forms {

enum ShiftKeys : int { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// Menu is the context-menu key.
enum class Key {
    Tab,
    Space,
    Enter,
    Left,
    Up,
    Right,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Menu,
    F10,
    Character
};

struct KeyStroke {
    Key key = Key::Character;
    int shift = 0;          // ShiftKeys bits
    char32_t character = 0; // Key::Character: the key's character
};

// The access key of a caption: the character after a single '&' ("&&" stands for '&' itself),
// in upper case; 0 when the caption has none.
char32_t accessKey(const std::string& caption);

} // namespace forms
