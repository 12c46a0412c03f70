#include "phasediagram/diagrams/built_in.h"

namespace phasediagram {

std::map<std::string, const DiagramTables*> builtInDiagrams() {
    return {{"0", &waterDiagram()}};
}

} // namespace phasediagram
