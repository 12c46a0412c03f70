// The phase-diagram program: its start-up window is 相图.
#include "forms/qt/application.h"
#include "phasediagram/phase_diagram_window.h"
#include "phasediagram/program_info.h"

int main(int argc, char** argv) {
    return forms::qt::runApplication(
        argc, argv, {.title = phasediagram::applicationTitle}, [](forms::Services& services) {
            return std::make_unique<phasediagram::PhaseDiagramWindow>(services);
        });
}
