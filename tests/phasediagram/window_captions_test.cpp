// The background captions and the mask boxes together: each view shows exactly the captions
// that fit its diagram.
#include "forms/font.h"
#include "phasediagram/diagrams/built_in.h"
#include "tests/phasediagram/window_fixture.h"

#include <QFontMetricsF>
#include <QRect>
#include <string>
#include <utility>
#include <vector>

using namespace phasediagram;
using namespace phasediagram::testing;

namespace {

struct Caption {
    const char* name;
    QRect place; // window pixels that hold the caption and nothing else
};

const Caption captions[] = {
    {"压", QRect(156, 53, 17, 21)},         {"温", QRect(176, 53, 17, 21)},
    {"right box", QRect(311, 52, 164, 23)}, {"T/K left", QRect(90, 128, 30, 32)},
    {"p/Pa", QRect(90, 163, 30, 40)},       {"A", QRect(120, 428, 18, 20)},
    {"x_B", QRect(280, 428, 30, 20)},       {"T/K under", QRect(320, 428, 40, 20)},
    {"B", QRect(460, 428, 20, 20)},
};

struct View {
    const char* menu; // nullptr: the window as it opens
    int index;
    std::string shown; // one letter per caption above: 1 shown, 0 covered
};

const View views[] = {
    {nullptr, -1, "000000000"},  // every caption covered on the title screen
    {"mnuDZF", -1, "001010010"}, // water: p/Pa, T/K under the axis and the right box
    {"mnuQY", 1, "010011101"},   // p-x: 恒温, p/Pa, A, x_B, B
    {"mnuQY", 7, "100101101"},   // T-x: 恒压, T/K, A, x_B, B
    {"mnuYG", 2, "100101101"},   // liquid-solid: as T-x
};

// Whether a caption's place shows anything but one plain colour.
bool showsInk(const QImage& image, const QRect& place) {
    const QRgb plain = image.pixel(place.topLeft());
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if (image.pixel(x, y) != plain) return true;
    return false;
}

} // namespace

TEST_F(WindowTest, EachViewShowsTheCaptionsOfItsDiagram) {
    for (const View& view : views) {
        if (view.menu) {
            if (fade().enabled()) endTitle();
            choose(view.menu, view.index);
        }
        const QImage image = window.render();
        for (size_t i = 0; i < std::size(captions); ++i)
            EXPECT_EQ(showsInk(image, captions[i].place), view.shown[i] == '1')
                << (view.menu ? view.menu : "start") << "(" << view.index << ") "
                << captions[i].name;
    }
}

// Every phase-rule text a diagram names an area, line or point with fits on one line of the text
// box it is written into (题(1), or 题(2) in the water view), inside the box's one-pixel margins.
TEST_F(WindowTest, EveryPhaseRuleTextFitsItsBoxOnOneLine) {
    std::vector<std::pair<int, std::string>> texts = {
        // The areas the engine names itself in the fully miscible diagrams.
        {1, "P=2[l(A+B),g(A+B)]; F=1[p\\x(l)\\x(g)]"},
        {1, "P=2[g(A+B),l(A+B)]; F=1[T\\x(g)\\x(l)]"},
        {1, "P=2[l(A+B),s(A+B)]; F=1[T\\x(l)\\x(s)]"}};
    const auto add = [&texts](int box, const ViewTexts& viewTexts) {
        for (const auto* text : {&viewTexts.px, &viewTexts.tx, &viewTexts.ls})
            if (*text) texts.emplace_back(box, **text);
    };
    for (const auto& [code, tables] : builtInDiagrams()) {
        for (const SpecialPoint& point : tables->specialPoints)
            add(tables->textBox, point.text);
        for (const DiagramLine& line : tables->diagramLines)
            add(tables->textBox, line.text);
        for (const DiagramArea& area : tables->diagramAreas)
            add(tables->textBox, area.text);
    }
    ASSERT_GT(texts.size(), 40u);
    for (const auto& [box, text] : texts) {
        const forms::Control& control = window.control("题", box);
        const QFontMetricsF metrics(forms::toQFont(control.font));
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), control.width - 2)
            << text << " in 题(" << box << ")";
    }
}
