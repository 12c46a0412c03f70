// The formula typesetter: indices, fractions and integral signs stand where a reader expects.
#include "demos/roundtrip/formula_picture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using roundtrip::FormulaStyle;

namespace {

// The rows a drawing inks within columns [left, right).
struct Ink {
    int top = 1 << 20, bottom = -1;
    int height() const { return bottom - top + 1; }
};

Ink inkIn(const QImage& image, int left, int right) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

QImage drawn(const QString& markup, const FormulaStyle& style) {
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    roundtrip::drawFormula(painter, QPointF(10, 50), markup, style);
    return image;
}

TEST(FormulaPicture, SubscriptStandsLowerAndSmallerAfterItsLetter) {
    const FormulaStyle style;
    const int letter = static_cast<int>(roundtrip::formulaWidth("W", style));
    const QImage image = drawn("W_{1}", style);
    const Ink w = inkIn(image, 10, 10 + letter - 2);
    const Ink index = inkIn(image, 10 + letter + 1, 200);
    ASSERT_GT(w.height(), 0);
    ASSERT_GT(index.height(), 0);
    EXPECT_GT(index.bottom, w.bottom);
    EXPECT_LT(index.height(), w.height());
    // Nothing is drawn beyond the measured width.
    const int width = static_cast<int>(roundtrip::formulaWidth("W_{1}", style));
    EXPECT_LT(inkIn(image, 10 + width + 2, 200).height(), 1);
}

TEST(FormulaPicture, FractionSetsNumeratorOverABarOverDenominator) {
    const FormulaStyle style;
    const QImage image = drawn("\\frac{4mg}{L}", style);
    const int width = static_cast<int>(roundtrip::formulaWidth("\\frac{4mg}{L}", style));
    // The bar: a row inked across most of the fraction's width.
    int bar = -1;
    for (int y = 0; y < image.height() && bar < 0; ++y) {
        int inked = 0;
        for (int x = 10; x < 10 + width; ++x)
            inked += qGray(image.pixel(x, y)) < 128;
        if (inked > width * 3 / 4) bar = y;
    }
    ASSERT_GE(bar, 0);
    const Ink all = inkIn(image, 10, 10 + width);
    EXPECT_LT(all.top, bar - 4);
    EXPECT_GT(all.bottom, bar + 4);
    // The descender of g keeps a blank row between itself and the bar: no ink touches the bar
    // from above.
    for (int x = 10; x < 10 + width; ++x)
        EXPECT_GE(qGray(image.pixel(x, bar - 1)), 128) << "ink above the bar at x " << x;
}

TEST(FormulaPicture, IntegralSignIsTallerThanTheTextAndCarriesItsLimits) {
    const FormulaStyle style;
    const int letter = static_cast<int>(roundtrip::formulaWidth("x", style));
    const Ink x = inkIn(drawn("x", style), 0, 200);
    const QImage image = drawn("\\int_{a}^{b}", style);
    const Ink sign = inkIn(image, 10, 10 + letter);
    EXPECT_GT(sign.height(), 2 * x.height());
    const int width = static_cast<int>(roundtrip::formulaWidth("\\int_{a}^{b}", style));
    EXPECT_GT(inkIn(image, 10 + letter + 2, 10 + width).height(), sign.height() / 2);
}

TEST(FormulaPicture, RowsAndColumnsFillThePicture) {
    const QImage picture =
        roundtrip::formulaPicture({300, 60}, {{"a = b", "c = d"}, {"e", "f"}}, FormulaStyle{});
    ASSERT_EQ(picture.size(), QSize(300, 60));
    const Ink upper = inkIn(picture.copy(0, 0, 300, 30), 0, 300);
    const Ink lower = inkIn(picture.copy(0, 30, 300, 30), 0, 300);
    EXPECT_GT(upper.height(), 5);
    EXPECT_GT(lower.height(), 5);
    // The block is centred: as much white on the left as on the right.
    int left = 0, right = 299;
    while (inkIn(picture, left, left + 1).height() < 1)
        ++left;
    while (inkIn(picture, right, right + 1).height() < 1)
        --right;
    EXPECT_NEAR(left, 299 - right, 6);
}

} // namespace
