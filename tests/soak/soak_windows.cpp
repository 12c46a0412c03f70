// Add a row here for each new window: the soak then drives it with the others.
#include "tests/soak/soak_windows.h"

#include "demos/brelta/pressure_diagram_window.h"
#include "demos/electrolysis/electrolysis_window.h"
#include "demos/emf/emf_window.h"
#include "demos/halvek/evaporation_window.h"
#include "demos/lumrid/surface_work_window.h"
#include "demos/polarization/polarization_window.h"
#include "demos/quensa/ion_migration_window.h"
#include "demos/tirvane/conjugate_evaporation_window.h"
#include "demos/vasko/volume_work_window.h"
#include "phasediagram/about/about_window.h"
#include "phasediagram/instructions/instructions_window.h"
#include "phasediagram/phase_diagram_window.h"
#include "phasediagram/pictures.h"
#include "phasediagram/selftest/self_test_window.h"
#include "player/player_window.h"

namespace soak {

namespace {

template <typename Window> std::shared_ptr<forms::Form> make(forms::Services& services) {
    return std::make_shared<Window>(services);
}

} // namespace

const std::vector<SoakWindow>& soakWindows() {
    static const std::vector<SoakWindow> windows = {
        {"phasediagram_main", make<phasediagram::PhaseDiagramWindow>},
        {"phasediagram_selftest",
         [](forms::Services& services) -> std::shared_ptr<forms::Form> {
             return std::make_shared<phasediagram::selftest::SelfTestWindow>(
                 services,
                 forms::CustomPointer{phasediagram::handCursorImage(), phasediagram::handHotSpot});
         }},
        {"phasediagram_about", make<phasediagram::about::AboutWindow>},
        {"phasediagram_instructions", make<phasediagram::instructions::InstructionsWindow>},
        {"vasko", make<vasko::VolumeWorkWindow>},
        {"lumrid", make<lumrid::SurfaceWorkWindow>},
        {"halvek", make<halvek::EvaporationWindow>},
        {"electrolysis_hydrochloric_acid", make<electrolysis::HydrochloricAcidWindow>},
        {"electrolysis_copper_zinc", make<electrolysis::CopperZincWindow>},
        {"polarization", make<polarization::PolarizationWindow>},
        {"emf", make<emf::EmfWindow>},
        {"quensa", make<quensa::IonMigrationWindow>},
        {"tirvane", make<tirvane::ConjugateEvaporationWindow>},
        {"brelta",
         [](forms::Services& services) -> std::shared_ptr<forms::Form> {
             return std::make_shared<brelta::PressureDiagramWindow>(services, "/nonexistent");
         }},
        {"player",
         [](forms::Services& services) -> std::shared_ptr<forms::Form> {
             return std::make_shared<player::Kavimo>(
                 services, player::PlayerBuild{.defaultClipName = "\\morvik.avi"});
         }},
    };
    return windows;
}

} // namespace soak
