// 电动势: measuring an electromotive force by compensation.
#include "demos/emf/emf_window.h"
#include "forms/qt/application.h"

int main(int argc, char** argv) {
    return forms::qt::runApplication(
        argc, argv, {.title = "电动势"},
        [](forms::Services& services) { return std::make_unique<emf::EmfWindow>(services); });
}
