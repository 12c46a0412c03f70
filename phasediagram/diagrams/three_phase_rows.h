// Rows shared by the diagrams with horizontal three-phase lines ("7" to "11"): texts that read as
// gas-liquid under the gas-liquid menu and as liquid-solid under the liquid-solid one (for "7",
// "8" and "9", which both menus show), and line tests on the curves x of y and on the lines.
#pragma once

#include "phasediagram/engine/diagram_tables.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace phasediagram::three_phase {

// A text of the gas-liquid reading (shown under the p-x view kind, and under the T-x view kind,
// which these diagrams never reach) and of the liquid-solid reading.
inline ViewTexts gasOrSolid(std::string gasLiquid, std::string liquidSolid) {
    return {gasLiquid, std::move(gasLiquid), std::move(liquidSolid)};
}

inline const char* const lineText = "三相线, F = 0";
inline const char* const lensText = "P=2[g(A+B),l(A+B)]; F=1[T\\x(g)\\x(l)]";
inline const char* const lensTextSolid = "P=2[l(A+B),s(A+B)]; F=1[T\\x(l)\\x(s)]";
inline const char* const belowLineText = "P=2[l(A+B),l(A+B)]; F=1[T\\x(l1)\\x(l2)]";
// The liquid-solid wording of the area below the line has no blank after its semicolon.
inline const char* const belowLineTextSolid = "P=2[s(A+B),s(A+B)];F=1[T\\x(s1)\\x(s2)]";

inline ViewTexts boilingA() {
    return gasOrSolid("P = 2[g(A),l(A)]; F = 0", "P = 2[l(A),s(A)]; F = 0");
}
inline ViewTexts boilingB() {
    return gasOrSolid("P = 2[g(B),l(B)]; F = 0", "P = 2[l(B),s(B)]; F = 0");
}
// The ends of a three-phase line: a liquid (a solid in the liquid-solid reading) and the vapour
// (the liquid).
inline ViewTexts liquidEnd() {
    return gasOrSolid("三相点之一, l(A+B)", "三相点之一, s(A+B)");
}
inline ViewTexts vapourEnd() {
    return gasOrSolid("三相点之一, g(A+B)", "三相点之一, l(A+B)");
}
inline ViewTexts upperArea() {
    return gasOrSolid("P = 1 [g(A+B)]; F = 2 (T,x)", "P = 1 [l(A+B)]; F = 2 (T,x)");
}
inline ViewTexts sideArea() {
    return gasOrSolid("P = 1 [l(A+B)]; F = 2 (T,x)", "P = 1 [s(A+B)]; F = 2 (T,x)");
}

// A curve x of y named where lo < downY < hi (strict) and the press lies within 3 pixels of it.
inline LinePiece alongCurve(double lo, double hi, Residual offCurve) {
    return {Axis::Y, lo, hi, offCurve, 3};
}

// The signed horizontal distance of a point from a curve x of y.
template <Formula curve> double offCurve(double x, double y) {
    return x - curve(y);
}

// A piece of the three-phase line at height y: lo < downX < hi and Abs(downY - y) < 3, strict.
template <int lineY> double offLine(double, double y) {
    return y - lineY;
}
template <int lineY> LinePiece alongLine(double lo, double hi) {
    return {Axis::X, lo, hi, offLine<lineY>, 3};
}

// The three-phase line at height lineY, plotted as a curve y of x.
template <int lineY> double atLine(double) {
    return lineY;
}

// The same text for every view kind.
inline DiagramLine namedLine(std::vector<LinePiece> pieces, int curve, ViewTexts text) {
    return {std::move(pieces), {curve}, std::move(text)};
}

// A three-phase line named along two pieces, left out near a point on it.
template <int lineY>
DiagramLine threePhaseLine(int curve, double lo, double gapLo, double gapHi, double hi) {
    return namedLine({alongLine<lineY>(lo, gapLo), alongLine<lineY>(gapHi, hi)}, curve,
                     anyView(lineText));
}

// A curve x of y, plotted from first to last and named where namedFrom < downY < namedTo.
struct NamedCurve {
    Formula x;
    Residual off;
    int first, last;
    double namedFrom, namedTo;
};
template <Formula curve>
NamedCurve namedCurve(int first, int last, double namedFrom, double namedTo) {
    return {curve, offCurve<curve>, first, last, namedFrom, namedTo};
}

// The curves of two partially miscible liquids with their vapour ("7" and "8"), in drawing order:
// the vapour lines, the three-phase line, the liquid lines and, below the three-phase line, the
// solubility lines.
struct PartiallyMiscibleCurves {
    NamedCurve vapourA, vapourB;
    Formula lineY; // the three-phase line, y of x
    int lineFirst, lineLast;
    DiagramLine line; // as a left click names it
    NamedCurve liquidA, liquidB, solubilityA, solubilityB;
};

// The two phase points of a two-phase area: the first drawn goes to phaseX2, the second to phaseX1.
inline PhasePointRow conjugatePoints(int region, Formula first, Formula second) {
    return {region, {onCurve(PhaseSlot::X2, first), onCurve(PhaseSlot::X1, second)}};
}

// The curves, named lines and named areas of "7" and "8". Both read the same under either menu:
// the A-side vapour line alone has no blanks beside its equals sign in the liquid-solid wording.
inline void addPartiallyMiscibleRows(DiagramTables& d, const PartiallyMiscibleCurves& c) {
    const auto plotted = [](const NamedCurve& curve) {
        return DiagramCurve{Axis::Y, curve.first, curve.last, curve.x, {}, {}, {}};
    };
    d.curves = {
        plotted(c.vapourA),
        plotted(c.vapourB),
        {Axis::X, c.lineFirst, c.lineLast, c.lineY, {}, {}, {}},
        plotted(c.liquidA),
        plotted(c.liquidB),
        plotted(c.solubilityA),
        plotted(c.solubilityB),
    };
    const auto named = [](const NamedCurve& curve, int number, ViewTexts text) {
        return namedLine({alongCurve(curve.namedFrom, curve.namedTo, curve.off)}, number,
                         std::move(text));
    };
    const ViewTexts liquidLine = gasOrSolid("液相线, T = f(x(l))", "固相线, T = f(x(s))");
    const ViewTexts solubilityLine =
        gasOrSolid("液相溶解度线, T = f(x(l))", "固相溶解度线, T = f(x(s))");
    d.diagramLines = {
        named(c.vapourA, 1, gasOrSolid("气相线, T = f(x(g))", "液相线, T=f(x(l))")),
        named(c.vapourB, 2, gasOrSolid("气相线, T = f(x(g))", "液相线, T = f(x(l))")),
        c.line,
        named(c.liquidA, 4, liquidLine),
        named(c.liquidB, 5, liquidLine),
        named(c.solubilityA, 6, solubilityLine),
        named(c.solubilityB, 7, solubilityLine),
    };
    d.diagramAreas = {
        {1, upperArea(), FillKind::Gradient},
        {2, sideArea(), FillKind::Gradient},
        {3, sideArea(), FillKind::Gradient},
        {6, gasOrSolid(lensText, lensTextSolid), FillKind::Olive},
        {7, gasOrSolid(lensText, lensTextSolid), FillKind::Olive},
        {8, gasOrSolid(belowLineText, belowLineTextSolid), FillKind::Olive},
    };
}

// The rows the compound diagrams ("10" and "11") share, the same under every view kind: the
// names of their points and lines, and the liquid and the areas on the compound's B side.
namespace compound {
inline const char* const meltingA = "P = 2[l(A),s(A)]; F = 0";
inline const char* const meltingB = "P = 2[l(B),s(B)]; F = 0";
inline const char* const solidAEnd = "三相点之一, s(A)";
inline const char* const solidCEnd = "三相点之一, s(C)";
inline const char* const solidBEnd = "三相点之一, s(B)";
inline const char* const liquidEnd = "三相点之一, l(A+B)";
// Only B's liquidus has blanks beside its equals sign.
inline const char* const liquidusA = "A溶解度线, T=f(x(l))";
inline const char* const liquidusC = "C溶解度线, T=f(x(l))";
inline const char* const liquidusB = "B溶解度线, T = f(x(l))";

// A two-phase area, the same under every view kind.
inline DiagramArea twoPhaseArea(int region, const char* text) {
    return {region, anyView(text), FillKind::Olive};
}

// The named areas in the order they are looked for: the liquid; solid A with the liquid, in the
// region each diagram gives it, and the areas the diagram adds after it; then regions 7 to 10,
// solid C with the liquid, the liquid with solid B, and the two solid pairs.
inline std::vector<DiagramArea> areas(int solidAWithLiquid,
                                      std::initializer_list<DiagramArea> besideA = {}) {
    std::vector<DiagramArea> all = {
        {1, anyView("P = 1 [l(A+B)]; F = 2 (T,x)"), FillKind::Gradient},
        twoPhaseArea(solidAWithLiquid, "P=2[s(A),l(A+B)]; F=1[T\\x(l)]"),
    };
    all.insert(all.end(), besideA);
    all.insert(all.end(), {twoPhaseArea(7, "P=2[s(C),l(A+B)]; F=1[T\\x(l)]"),
                           twoPhaseArea(8, "P=2[l(A+B),s(B)]; F=1[T\\x(l)]"),
                           twoPhaseArea(9, "P=2[s(A),s(C)]; F=1(T)"),
                           twoPhaseArea(10, "P=2[s(C),s(B)]; F=1(T)")});
    return all;
}
} // namespace compound

// The rows "7" and "9" share: the two vapour lines over the three-phase line at y 330, the gas
// area above them and the special points of A's and B's boiling points and of the vapour point
// (270, 330).
inline double vapourLineA(double y) {
    return std::sqrt(std::abs(-148608 - y * y + 1176 * y)) - 90;
}
inline double vapourLineB(double y) {
    return 709 - std::sqrt(std::abs(-106671 - y * y + 1240 * y));
}

inline DiagramRegion gasAreaOver330() {
    return {1,
            {{126, 76},
             {474, 76},
             {474, 148},
             {441, 165},
             {401, 192},
             {359, 226},
             {332, 252},
             {296, 291},
             {270, 330},
             {259, 314},
             {233, 285},
             {197, 251},
             {160, 222},
             {126, 200}}};
}

// A drag onto B's square flashes its point 2 pixels lower than a click on it does.
inline std::vector<SpecialPoint> boilingAndVapourPoints() {
    return {
        {11, FlashPoint{125, 200}, {125, 200}, boilingA()},
        {12, FlashPoint{475, 150}, {475, 148}, boilingB()},
        {13, std::nullopt, {270, 330}, vapourEnd()},
    };
}

} // namespace phasediagram::three_phase
