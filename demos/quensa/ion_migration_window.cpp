#include "demos/quensa/ion_migration_window.h"

#include "demos/quensa/window_description.h"
#include "forms/hand_pointer.h"
#include "forms/units.h"

#include <array>
#include <cmath>

namespace quensa {

namespace {

constexpr int hotArea = 5;
constexpr int promptIndex = 4;
// A cation whose Left has come down to 67 pixels has reached the cathode.
constexpr int cathodeReachedTwips = 67 * forms::twipsPerPixel;
constexpr int pairsPerRun = 4;

// Steps of one tick, in twips: 0.2 pixel, 0.2/3 pixel and 1/3 pixel.
constexpr int baseStep = 3, slowStep = 1, equalExtraStep = 5;
// The further step of anion 16 - i with the threefold cation speed: (i + 1.5) x 0.4/3 pixel.
constexpr int threefoldAnionExtraStep(int i) {
    return 2 * i + 3;
}

// Where the needle tip points after 0 to 4 discharged pairs (0 leaves it where it is).
constexpr std::array<QPoint, 5> needleTips = {
    {{226, 106}, {224, 96}, {219, 89}, {206, 88}, {196, 89}}};
constexpr QPoint switchOpen{312, 80}, switchClosed{318, 96};

// A control's place in whole twips, as the migration steps count it.
int twipsOf(float pixels) {
    return static_cast<int>(forms::px(pixels));
}

} // namespace

IonMigrationWindow::IonMigrationWindow(forms::Services& services)
    : Form(services, windowDescription()) {
    control("Picture1").picture = forms::handPointerImage();
    control("Label1", hotArea).customPointer = {control("Picture1").picture, forms::handHotSpot};
    for (const auto& c : controls()) {
        if (c->name == "Label1") {
            const int index = c->index;
            c->onClick = [this, index] { StartMigration(index); };
            c->onMouseMove = [this, index](const forms::MouseEvent&) { ShowHandCursor(index); };
        } else if (c->name == "Option1") {
            // A click on either option resets the scene, also on the one already selected (which
            // raises Reselect, not Click): that is how a finished run is set up again.
            c->onClick = [this] { ResetScene(); };
            c->onReselect = [this] { ResetScene(); };
        }
    }
    onMouseMove = [this](const forms::MouseEvent&) { RestorePointer(); };
    timer("Timer1").onTimer = [this] { MigrationTick(); };
}

void IonMigrationWindow::StartMigration(int index) {
    forms::Control& prompt = control("Label1", promptIndex);
    if (index != hotArea || !prompt.visible) return;
    timer("Timer1").setEnabled(true);
    forms::Control& blade = control("Line1", 4);
    blade.x1 = switchClosed.x();
    blade.y1 = switchClosed.y();
    prompt.visible = false;
}

void IonMigrationWindow::ShowHandCursor(int index) {
    if (index != hotArea) return;
    control("Label1", hotArea).pointer = forms::Pointer::Custom;
}

void IonMigrationWindow::RestorePointer() {
    forms::Control& hot = control("Label1", hotArea);
    if (hot.pointer == forms::Pointer::Custom) hot.pointer = forms::Pointer::Default;
}

void IonMigrationWindow::ResetScene() {
    if (timer("Timer1").enabled()) return;
    dischargedPairs = 0;
    for (int i = 0; i < ionsPerRow; ++i)
        for (const char* name : {"Shape2", "Label2", "Shape3", "Label3"}) {
            forms::Control& ion = control(name, i);
            ion.visible = true;
            ion.left = forms::twipsToPixels(ionStartTwips(i));
        }
    control("Label1", promptIndex).visible = true;
    forms::Control& needle = control("Line1", 12);
    needle.x2 = needleTips[0].x();
    needle.y2 = needleTips[0].y();
}

bool IonMigrationWindow::equalSpeeds() {
    return control("Option1", 0).value;
}

void IonMigrationWindow::moveIon(const char* shape, const char* sign, int i, int twips) {
    // Positions stay whole twips, so the arithmetic is exact however long the run.
    for (const char* name : {shape, sign}) {
        forms::Control& c = control(name, i);
        c.left = forms::twipsToPixels(twipsOf(c.left) + twips);
    }
}

void IonMigrationWindow::hideIon(const char* shape, const char* sign, int i) {
    control(shape, i).visible = false;
    control(sign, i).visible = false;
}

void IonMigrationWindow::MigrationTick() {
    for (const auto& c : controls())
        if (c->kind == forms::ControlKind::OptionButton && !c->value) c->enabled = false;

    const bool equal = equalSpeeds();
    for (int i = 0; i < ionsPerRow; ++i) {
        forms::Control& cation = control("Shape2", i);
        if (cation.visible && twipsOf(cation.left) <= cathodeReachedTwips) {
            hideIon("Shape2", "Label2", i);
            hideIon("Shape3", "Label3", ionsPerRow - 1 - i);
            ++dischargedPairs;
        }
        moveIon("Shape3", "Label3", i, equal ? baseStep : slowStep);
        moveIon("Shape2", "Label2", i, -baseStep);
        // Behind a discharged cation the next one and the anion facing it close up faster.
        const int nextCation = i + 1, facingAnion = ionsPerRow - 2 - i;
        if (!cation.visible && nextCation < ionsPerRow && facingAnion >= 0) {
            moveIon("Shape2", "Label2", nextCation, equal ? -equalExtraStep : -slowStep);
            moveIon("Shape3", "Label3", facingAnion,
                    equal ? equalExtraStep : threefoldAnionExtraStep(i));
        }
    }
    showNeedle();
}

void IonMigrationWindow::showNeedle() {
    if (dischargedPairs == 0) return;
    forms::Control& needle = control("Line1", 12);
    const QPoint tip = needleTips[std::min<int>(dischargedPairs, pairsPerRun)];
    needle.x2 = tip.x();
    needle.y2 = tip.y();
    if (dischargedPairs < pairsPerRun) return;
    // The fourth pair: 4 mol F have passed; the switch opens and the run ends.
    forms::Control& blade = control("Line1", 4);
    blade.x1 = switchOpen.x();
    blade.y1 = switchOpen.y();
    for (int index : {0, 1})
        control("Option1", index).enabled = true;
    timer("Timer1").setEnabled(false);
}

} // namespace quensa
