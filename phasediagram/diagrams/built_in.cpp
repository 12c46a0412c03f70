#include "phasediagram/diagrams/built_in.h"

namespace phasediagram {

std::map<std::string, const DiagramTables*> builtInDiagrams() {
    return {
        {waterCode, &waterDiagram()},       {"1", &idealDiagram()},
        {"2", &positiveDeviationDiagram()}, {"3", &negativeDeviationDiagram()},
        {"4", &maximumDeviationDiagram()},  {"5", &minimumDeviationDiagram()},
        {"6", &liquidLiquidDiagram()},      {"7", &vapourBetweenDiagram()},
        {"8", &vapourAtSideDiagram()},      {"9", &immiscibleDiagram()},
        {"10", &stableCompoundDiagram()},   {"11", &unstableCompoundDiagram()},
        {"12", &temperatureLensDiagram()},
    };
}

} // namespace phasediagram
