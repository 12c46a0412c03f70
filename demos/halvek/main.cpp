#include "demos/halvek/evaporation_window.h"
#include "forms/qt/application.h"

int main(int argc, char** argv) {
    return forms::qt::runApplication(argc, argv, {.title = "halvek"}, [](forms::Services& s) {
        return std::make_unique<halvek::EvaporationWindow>(s);
    });
}
