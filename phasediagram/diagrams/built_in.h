// The diagrams whose rows are built, by diagram code.
#pragma once

#include "phasediagram/engine/diagram_tables.h"

#include <map>
#include <string>

namespace phasediagram {

const DiagramTables& waterDiagram();

std::map<std::string, const DiagramTables*> builtInDiagrams();

} // namespace phasediagram
