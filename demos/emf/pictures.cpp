#include "demos/emf/pictures.h"

#include "demos/roundtrip/formula_picture.h"

namespace emf {

namespace {

// The result formulas' style, set smaller to fit the window's formula boxes.
roundtrip::FormulaStyle style() {
    roundtrip::FormulaStyle smaller = roundtrip::resultFormulaStyle();
    smaller.text.points = 10.5;
    smaller.index.points = 7.5;
    return smaller;
}

} // namespace

QImage workingCurrentPicture() {
    return roundtrip::formulaPicture({69, 26}, {{"= 10^{−5} A"}}, style());
}

QImage testCellPicture() {
    return roundtrip::formulaPicture({131, 30}, {{"E_{x} = 10^{−5} A · R_{x}"}}, style());
}

QImage standardResistancePicture() {
    return roundtrip::formulaPicture({133, 25}, {{"R_{N} = 101864.6 Ω"}}, style());
}

} // namespace emf
