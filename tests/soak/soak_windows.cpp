// Add a row here for each new window: the soak then drives it with the others.
#include "tests/soak/soak_windows.h"

#include "demos/halvek/halvek_window.h"
#include "demos/lumrid/surface_work_window.h"
#include "demos/vasko/volume_work_window.h"
#include "phasediagram/main_window.h"
#include "player/kavimo.h"

namespace soak {

namespace {

template <typename Window> std::shared_ptr<forms::Form> make(forms::Services& services) {
    return std::make_shared<Window>(services);
}

} // namespace

const std::vector<SoakWindow>& soakWindows() {
    static const std::vector<SoakWindow> windows = {
        {"phasediagram_main", make<phasediagram::MainWindow>},
        {"vasko", make<vasko::VolumeWorkWindow>},
        {"lumrid", make<lumrid::SurfaceWorkWindow>},
        {"halvek", make<halvek::HalvekWindow>},
        {"player",
         [](forms::Services& services) -> std::shared_ptr<forms::Form> {
             return std::make_shared<player::Kavimo>(
                 services, player::PlayerBuild{.defaultClipName = "\\morvik.avi"});
         }},
    };
    return windows;
}

} // namespace soak
