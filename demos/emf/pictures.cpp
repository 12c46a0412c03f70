#include "demos/emf/pictures.h"

#include "demos/roundtrip/formula_picture.h"

namespace emf {

namespace {

roundtrip::FormulaStyle style() {
    return {.text = {.name = "Times New Roman", .points = 10.5},
            .index = {.name = "Times New Roman", .points = 7.5},
            .colour = QColor(0, 0, 128)};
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
