// Result formula pictures of the round-trip demonstrations, typeset from a small markup:
//   "_{...}" a subscript, "^{...}" a superscript (nested groups shrink once),
//   "\int_{a}^{b}" an integral sign with its limits, "\frac{a}{b}" a fraction with a bar.
// Latin letters are set in italic, everything else upright; Chinese characters fall back to
// the CJK faces of forms::toQFont.
#pragma once

#include "forms/colour.h"
#include "forms/font.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <vector>

namespace roundtrip {

struct FormulaStyle {
    forms::FontSpec text{.name = "Times New Roman", .points = 12};
    forms::FontSpec index{.name = "Times New Roman", .points = 9};
    QColor colour = Qt::black;
};

// Width in pixels of a formula set in the style.
qreal formulaWidth(const QString& markup, const FormulaStyle& style);
// Draws a formula with its baseline starting at origin.
void drawFormula(QPainter& painter, QPointF origin, const QString& markup,
                 const FormulaStyle& style);

// A picture of formulas on a background: the rows spread evenly over the height, the formulas
// of each row in columns, and the whole block centred.
QImage formulaPicture(QSize size, const std::vector<std::vector<QString>>& rows,
                      const FormulaStyle& style, QColor background = Qt::white);

// The style of the result formulas and diagram captions of the round-trip windows: navy.
inline FormulaStyle resultFormulaStyle() {
    return {.colour = forms::toQColor(forms::colours::navy)};
}

} // namespace roundtrip
