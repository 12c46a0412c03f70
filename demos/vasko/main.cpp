// vasko: the volume-work demonstration.
#include "demos/vasko/volume_work_window.h"
#include "forms/qt/application.h"

// Runs the Qt application under the given window title, creating the volume-work window through
// the factory once services exist.
int main(int argc, char** argv) {
    return forms::qt::runApplication(argc, argv, {.title = "体积功"},
                                     [](forms::Services& services) {
                                         return std::make_unique<vasko::VolumeWorkWindow>(services);
                                     });
}
