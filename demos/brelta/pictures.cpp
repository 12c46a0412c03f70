#include "demos/brelta/pictures.h"

namespace brelta {

std::string overviewAnimation() {
    return ":/brelta/overview.gif";
}

} // namespace brelta
