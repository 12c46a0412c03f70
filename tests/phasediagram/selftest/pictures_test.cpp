// The composite diagram and the window's layout: what a user must be able to see and click.
#include "phasediagram/selftest/pictures.h"
#include "phasediagram/selftest/quiz_tables.h"
#include "phasediagram/selftest/window_description.h"
#include "tests/phasediagram/selftest/self_test_fixture.h"

#include <QColor>
#include <cmath>
#include <optional>

namespace phasediagram::selftest::test_data {
namespace {

const QImage& diagram() {
    static const QImage image = compositeDiagram();
    return image;
}

bool isNear(QRgb pixel, QColor colour) {
    return std::abs(qRed(pixel) - colour.red()) < 60 &&
           std::abs(qGreen(pixel) - colour.green()) < 60 &&
           std::abs(qBlue(pixel) - colour.blue()) < 60;
}

// The topmost pixel of a colour in a column between two heights.
std::optional<int> topmost(int x, QColor colour, int fromY, int toY) {
    for (int y = fromY; y <= toY; ++y)
        if (isNear(diagram().pixel(x, y), colour)) return y;
    return std::nullopt;
}

// Whether a dark dot of at least 3 × 3 pixels lies within `reach` pixels of a place.
bool dotNear(QPointF place, int reach) {
    const int cx = static_cast<int>(place.x()), cy = static_cast<int>(place.y());
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x) {
            bool dark = true;
            for (int dy = -1; dy <= 1 && dark; ++dy)
                for (int dx = -1; dx <= 1 && dark; ++dx)
                    dark = qGray(diagram().pixel(x + dx, y + dy)) < 80;
            if (dark) return true;
        }
    return false;
}

TEST(CompositeDiagram, LetteredPointsStandWhereTheItemsPlaceThem) {
    ASSERT_EQ(diagram().size(), QSize(457, 500));
    // Approximate places of the points; i and j lie on eC (x 193), p on kD (x 233), o and r on
    // the right edge (x 428).
    const struct {
        char letter;
        QPointF place;
    } points[] = {
        {'a', {62, 110}},  {'b', {428, 150}}, {'c', {275, 210}}, {'d', {62, 232}},
        {'e', {193, 285}}, {'f', {428, 300}}, {'g', {100, 338}}, {'h', {147, 338}},
        {'i', {193, 338}}, {'j', {193, 360}}, {'k', {233, 360}}, {'l', {268, 360}},
        {'m', {310, 355}}, {'n', {375, 355}}, {'o', {428, 355}}, {'p', {233, 402}},
        {'q', {295, 402}}, {'r', {428, 402}}, {'s', {330, 300}}, {'t', {75, 440}},
    };
    for (const auto& point : points)
        EXPECT_TRUE(dotNear(point.place, 6)) << point.letter;
}

TEST(CompositeDiagram, RedVapourLineLiesAboveTheGreenLiquidLineAndMeetsItAtTheAzeotrope) {
    const QColor red(255, 0, 0), green(0, 128, 0);
    for (const int x : {90, 130, 180, 230, 320, 360, 400}) {
        const auto vapour = topmost(x, red, 70, 260);
        const auto liquid = topmost(x, green, 70, 260);
        ASSERT_TRUE(vapour && liquid) << x;
        EXPECT_LT(*vapour + 5, *liquid) << x;
    }
    // Both lines run down from a (A side) and b (B side) to the lowest boiling point at c; the
    // dot of c hides the column through it, so look just beside it.
    const auto atA = topmost(66, red, 70, 260), atC = topmost(270, red, 70, 260),
               atB = topmost(424, red, 70, 260);
    ASSERT_TRUE(atA && atC && atB);
    EXPECT_LT(*atA, *atC);
    EXPECT_LT(*atB, *atC);
    EXPECT_NEAR(*atC, 210, 5);
    EXPECT_NEAR(*topmost(270, green, 200, 260), 210, 5);
}

TEST(WindowLayout, EveryOptionShowsInFullBesideThePicture) {
    const forms::FormSpec& form = windowDescription().form;
    const float width = form.width / 15, height = form.height / 15;
    EXPECT_GE(width, 742);
    EXPECT_GE(height, 500);
    for (int i = 0; i < optionCount; ++i) {
        const AnswerOption& option = answerOptions[i];
        EXPECT_LE(option.left + option.width, width) << option.caption;
        EXPECT_LE(option.top + option.height, height) << option.caption;
        // Phase options lie right of the 457-pixel picture.
        if (i >= 4) {
            EXPECT_GE(option.left, 456) << option.caption;
        }
    }
}

TEST_F(SelfTest, CoverHidesExactlyTheDegreeOfFreedomRow) {
    start();
    while (shownCaption() != "c 点")
        tick(30);
    const QImage shown = window.render();
    for (int i = 0; i <= 3; ++i) {
        const forms::Control& digit = option(i);
        // The middle of each digit's box shows the white cover.
        EXPECT_EQ(
            shownPixel(shown, static_cast<int>(digit.left + 12), static_cast<int>(digit.top + 12)),
            forms::colours::white)
            << i;
    }
    // The phase options are not covered.
    EXPECT_NE(shownPixel(shown, 458, 42), forms::colours::white);
}

} // namespace
} // namespace phasediagram::selftest::test_data
