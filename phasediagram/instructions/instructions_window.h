// The instructions window 说明: a fixed text of numbered instructions in a read-only text box.
#pragma once

#include "forms/form.h"

namespace phasediagram::instructions {

class InstructionsWindow : public forms::Form {
  public:
    explicit InstructionsWindow(forms::Services& services);
};

} // namespace phasediagram::instructions
