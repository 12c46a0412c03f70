#include "forms/handler_call.h"

#include <stdexcept>

namespace forms {

namespace {

template <typename Call> void endingAtOverflow(const Call& call) {
    try {
        call();
    } catch (const std::overflow_error&) {
        // The handler ends here; the event goes on (see runHandler).
    }
}

} // namespace

void runHandler(const Handler& handler) {
    if (handler) endingAtOverflow(handler);
}

void runHandler(const MouseHandler& handler, const MouseEvent& event) {
    if (handler) endingAtOverflow([&] { handler(event); });
}

} // namespace forms
