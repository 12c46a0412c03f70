// Timer controls and the clock that drives them (real time in the host, virtual in tests).
#pragma once

#include "forms/events.h"

#include <cstdint>
#include <string>

namespace forms {

class Form;

class Timer {
  public:
    Timer(std::string name, int index, int interval, bool enabled);

    const std::string& name() const { return name_; }
    int index() const { return index_; }

    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    // Enabling a disabled timer starts a fresh interval; enabling an enabled one changes nothing.
    void setEnabled(bool enabled);
    // A new interval starts counting afresh from now, even when it equals the old one.
    void setInterval(int milliseconds);

    Handler onTimer;

  private:
    friend class Form;
    std::string name_;
    int index_;
    int interval_;
    bool enabled_;
    bool restart_ = true; // the next clock pass schedules a fresh interval
    std::int64_t due_ = 0;
};

} // namespace forms
