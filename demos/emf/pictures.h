// The formula pictures of 电动势, drawn once by code.
#pragma once

#include <QImage>

namespace emf {

// "= 10^-5 A", shown beside the I_0 caption once the standard cell is balanced (69 x 26).
QImage workingCurrentPicture();
// "E_x = 10^-5 A · R_x", shown once the test cell is balanced too (131 x 30).
QImage testCellPicture();
// "R_N = 101864.6 Ω", always shown (133 x 25).
QImage standardResistancePicture();

} // namespace emf
