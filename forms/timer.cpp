#include "forms/timer.h"

#include <utility>

namespace forms {

Timer::Timer(std::string name, int index, int interval, bool enabled)
    : name_(std::move(name)), index_(index), interval_(interval), enabled_(enabled) {}

void Timer::setEnabled(bool enabled) {
    if (enabled && !enabled_) restart_ = true;
    enabled_ = enabled;
}

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    restart_ = true;
}

} // namespace forms
