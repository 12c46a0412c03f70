// tirvane: the two types of reversible evaporation of conjugate solutions at constant pressure.
#include "demos/tirvane/conjugate_evaporation_window.h"
#include "forms/qt/application.h"

int main(int argc, char** argv) {
    return forms::qt::runApplication(
        argc, argv, {.title = "共轭溶液"}, [](forms::Services& services) {
            return std::make_unique<tirvane::ConjugateEvaporationWindow>(services);
        });
}
