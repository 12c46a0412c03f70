// brelta: the vapour-liquid equilibrium diagram of toluene and benzene, part by part.
#include "demos/brelta/pressure_diagram_window.h"
#include "forms/program_folder.h"
#include "forms/qt/application.h"

int main(int argc, char** argv) {
    return forms::qt::runApplication(argc, argv, {.title = "相图"}, [](forms::Services& services) {
        return std::make_unique<brelta::PressureDiagramWindow>(services, forms::programFolder());
    });
}
