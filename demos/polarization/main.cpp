// 极化: electrode polarization in an electrolysis cell and in a galvanic cell.
#include "demos/polarization/polarization_window.h"
#include "forms/qt/application.h"

int main(int argc, char** argv) {
    return forms::qt::runApplication(argc, argv, {.title = "极化"}, [](forms::Services& services) {
        return std::make_unique<polarization::PolarizationWindow>(services);
    });
}
