// The stored description of the window 相图: its frame, controls, timers and menu tree.
#pragma once

#include "forms/form.h"

#include <QImage>
#include <span>

namespace phasediagram {

forms::FormSpec mainWindowSpec(const QImage& icon);
std::span<const forms::ControlSpec> mainWindowControls();
std::span<const forms::TimerSpec> mainWindowTimers();
std::span<const forms::MenuSpec> mainWindowMenus();

} // namespace phasediagram
