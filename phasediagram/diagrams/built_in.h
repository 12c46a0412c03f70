// The diagrams whose rows are built, by diagram code.
#pragma once

#include "phasediagram/engine/diagram_tables.h"

#include <map>
#include <string>

namespace phasediagram {

// The code of the single-component water diagram; the others are two-component diagrams.
inline constexpr const char* waterCode = "0";

const DiagramTables& waterDiagram();             // "0"
const DiagramTables& idealDiagram();             // "1"
const DiagramTables& positiveDeviationDiagram(); // "2"
const DiagramTables& negativeDeviationDiagram(); // "3"
const DiagramTables& maximumDeviationDiagram();  // "4"
const DiagramTables& minimumDeviationDiagram();  // "5"
const DiagramTables& liquidLiquidDiagram();      // "6"
const DiagramTables& vapourBetweenDiagram();     // "7"
const DiagramTables& vapourAtSideDiagram();      // "8"
const DiagramTables& immiscibleDiagram();        // "9"
const DiagramTables& stableCompoundDiagram();    // "10"
const DiagramTables& unstableCompoundDiagram();  // "11"
const DiagramTables& temperatureLensDiagram();   // "12"

std::map<std::string, const DiagramTables*> builtInDiagrams();

} // namespace phasediagram
