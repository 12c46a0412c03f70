#include "demos/lumrid/surface_work_window.h"
#include "forms/qt/application.h"

int main(int argc, char** argv) {
    return forms::qt::runApplication(argc, argv, {.title = "lumrid"}, [](forms::Services& s) {
        return std::make_unique<lumrid::SurfaceWorkWindow>(s);
    });
}
