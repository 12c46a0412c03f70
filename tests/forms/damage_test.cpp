#include "forms/form.h"
#include "forms/text.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace forms;
using namespace forms::testing;

namespace {

constexpr Colour red = rgb(255, 0, 0);
constexpr Colour blue = rgb(0, 0, 255);

const ControlSpec controls[] = {
    {.kind = ControlKind::Label,
     .name = "Label1",
     .left = px(10),
     .top = px(10),
     .width = px(60),
     .height = px(20),
     .caption = "一"},
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .left = px(100),
     .top = px(10),
     .width = px(60),
     .height = px(24),
     .caption = "开始",
     .tabIndex = 1},
    {.kind = ControlKind::Shape,
     .name = "Shape1",
     .left = px(20),
     .top = px(60),
     .width = px(30),
     .height = px(30),
     .borderColour = red,
     .borderWidth = 6},
    {.kind = ControlKind::Line,
     .name = "Line1",
     .x1 = px(100),
     .y1 = px(60),
     .x2 = px(150),
     .y2 = px(100),
     .borderWidth = 3},
    {.kind = ControlKind::OptionButton,
     .name = "Option1",
     .left = px(100),
     .top = px(110),
     .width = px(80),
     .height = px(20),
     .caption = "甲",
     .tabIndex = 0},
    {.kind = ControlKind::PictureBox,
     .name = "Picture1",
     .left = px(10),
     .top = px(110),
     .width = px(40),
     .height = px(30),
     .backColour = blue},
    {.kind = ControlKind::TextBox,
     .name = "Text1",
     .left = px(160),
     .top = px(40),
     .width = px(38),
     .height = px(60),
     .caption = "一\n二\n三\n四\n五\n六\n七",
     .multiLine = true,
     .verticalScrollBar = true},
};

struct DamageTest : ::testing::Test {
    FakeServices fakes;
    Form form{fakes.services, {{.name = "Form1", .width = px(200), .height = px(150)}, controls}};
    void SetUp() override { form.load(); }
};

} // namespace

TEST_F(DamageTest, AHoverThatChangesNothingLeavesNoDamage) {
    int moves = 0;
    form.onMouseMove = [&](const MouseEvent&) { ++moves; };
    form.control("Label1").onMouseMove = [&](const MouseEvent&) {
        form.control("Label1").caption = "一"; // set again, unchanged
    };
    form.takeDamage();
    for (float x : {5.f, 20.f, 120.f, 190.f})
        form.pointerMove(0, 0, x, 15);
    EXPECT_EQ(moves, 2); // the window's own handler ran where no control lies
    EXPECT_TRUE(form.takeDamage().isEmpty());
}

TEST_F(DamageTest, ChangedControlsDamageTheirOldAndNewPlacesOnly) {
    form.takeDamage();
    form.control("Label1").caption = "二";
    EXPECT_EQ(form.takeDamage(), QRegion(10, 10, 60, 20));
    // A 6-pixel border may reach past the shape's bounds as far as a mitred corner does: the
    // margin is twice that width and one more.
    form.control("Shape1").left += 40;
    EXPECT_EQ(form.takeDamage(), QRegion(7, 47, 56, 56) + QRegion(47, 47, 56, 56));
    form.control("Command1").visible = false;
    EXPECT_EQ(form.takeDamage(), QRegion(100, 10, 60, 24));
    form.control("Command1").visible = false; // hidden again: nothing new
    form.control("Shape1").left += 0.2f;      // still shows at the same pixel
    EXPECT_TRUE(form.takeDamage().isEmpty());
    // Now at the next pixel: the bands 20 pixels either side of both edges (see below).
    form.control("Shape1").left += 0.4f;
    EXPECT_EQ(form.takeDamage(), QRegion(QRect(QPoint(47, 47), QPoint(68, 102))) +
                                     QRegion(QRect(QPoint(82, 47), QPoint(103, 102))));
}

// A rectangle, a level line and a picture box that only change where an edge lies damage the
// band around that edge alone, from its old place to its new one.
TEST_F(DamageTest, AnEdgeThatMovesDamagesOnlyTheBandAroundIt) {
    form.takeDamage();
    // The 6-pixel border's margin is 13 pixels; the band reaches from the painted edge in past
    // the border's inner side, 13 + 6 + 1 pixels.
    form.control("Shape1").width += 10;
    EXPECT_EQ(form.takeDamage(), QRegion(QRect(QPoint(62 - 20, 47), QPoint(72, 102))));
    // A 3-pixel level line's band reaches 8 pixels past its end.
    Control& line = form.control("Line1");
    line.y2 = line.y1;
    form.takeDamage();
    line.x2 += 5;
    EXPECT_EQ(form.takeDamage(), QRegion(QRect(QPoint(150 + 4 - 8, 56), QPoint(155 + 4, 64))));
    form.control("Picture1").height -= 10;
    EXPECT_EQ(form.takeDamage(), QRegion(QRect(QPoint(10, 129 - 3), QPoint(49, 139))));
    // A picture box without a picture is its colour and edge: its left edge moves alone.
    form.control("Picture1").left += 2;
    form.control("Picture1").width -= 2;
    EXPECT_EQ(form.takeDamage(), QRegion(QRect(QPoint(10, 110), QPoint(12 + 3, 129))));
}

// Whatever an event changes on the window lies in its damage, and the window image repainted
// from damage alone equals the window rendered afresh.
TEST_F(DamageTest, TheImageRepaintedFromDamageMatchesAFreshRendering) {
    struct Step {
        const char* name;
        std::function<void(Form&)> change;
    };
    const Step steps[] = {
        {"focus mark",
         [](Form& f) {
             f.keyPress({Key::Tab, 0});
         }},
        {"caption", [](Form& f) { f.control("Label1").caption = "长一些的标题"; }},
        {"font", [](Form& f) { f.control("Label1").font.points = 14; }},
        {"bold", [](Form& f) { f.control("Label1").font.bold = true; }},
        {"caption colour", [](Form& f) { f.control("Label1").foreColour = red; }},
        {"hide", [](Form& f) { f.control("Label1").visible = false; }},
        {"show", [](Form& f) { f.control("Label1").visible = true; }},
        {"move shape", [](Form& f) { f.control("Shape1").top -= 25; }},
        {"shape fill", [](Form& f) { f.control("Shape1").fillStyle = 0; }},
        {"wider shape", [](Form& f) { f.control("Shape1").width += 1; }},
        {"hatched shape", [](Form& f) { f.control("Shape1").fillStyle = 7; }},
        {"hatched shape moves", [](Form& f) { f.control("Shape1").left += 3; }},
        {"hatched shape narrows", [](Form& f) { f.control("Shape1").width -= 13; }},
        // Narrower than its border: the mitred corners reach far above and below.
        {"thin shape", [](Form& f) { f.control("Shape1").width = 1; }},
        {"thin shape moves", [](Form& f) { f.control("Shape1").left += 2; }},
        {"line end", [](Form& f) { f.control("Line1").x2 = 60; }},
        {"level line", [](Form& f) { f.control("Line1").y2 = f.control("Line1").y1; }},
        {"level line longer", [](Form& f) { f.control("Line1").x2 -= 9; }},
        {"level line lower",
         [](Form& f) {
             f.control("Line1").y1 += 2;
             f.control("Line1").y2 += 2;
         }},
        {"scroll", [](Form& f) { f.control("Text1").firstLine = 1; }},
        {"wheel", [](Form& f) { f.wheelTurn(-120, 170, 60); }},
        {"option", [](Form& f) { f.control("Option1").value = false; }},
        {"disable", [](Form& f) { f.control("Command1").enabled = false; }},
        {"picture box without a picture moves", [](Form& f) { f.control("Picture1").left += 3; }},
        {"its left edge moves",
         [](Form& f) {
             f.control("Picture1").left -= 4;
             f.control("Picture1").width += 4;
         }},
        {"picture",
         [](Form& f) {
             QImage picture(20, 20, QImage::Format_RGB32);
             picture.fill(Qt::green);
             f.control("Picture1").picture = picture;
         }},
        {"picture box narrows", [](Form& f) { f.control("Picture1").width -= 25; }},
        {"picture box grows", [](Form& f) { f.control("Picture1").height += 7; }},
        {"picture box moves", [](Form& f) { f.control("Picture1").top -= 1; }},
        {"screen line", [](Form& f) { f.surface().line(0, 0, 199, 149, red); }},
        {"xor circle",
         [](Form& f) {
             f.surface().drawMode = DrawModeXorPen;
             f.surface().circle(100, 75, 40, blue);
         }},
        {"persistent box",
         [](Form& f) {
             f.surface().autoRedraw = true;
             f.surface().box(150, 100, 190, 140, red, true);
         }},
        {"cls", [](Form& f) { f.surface().cls(); }},
        {"shrink", [](Form& f) { f.resizeTo(px(120), px(90)); }},
        {"grow", [](Form& f) { f.resizeTo(px(240), px(160)); }},
    };
    QImage shown;
    repaintChanges(shown, form);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const QImage before = form.render();
        step.change(form);
        const QImage after = form.render();
        const QRegion changed = repaintChanges(shown, form);
        EXPECT_EQ(shown, after);
        if (before.size() != after.size()) continue;
        bool anyChange = false;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    anyChange = true;
                    ASSERT_TRUE(changed.contains(QPoint(x, y))) << x << "," << y;
                }
        EXPECT_TRUE(anyChange); // each step shows a change
    }
}

// A caption that shows again, as a readout's value does while its slider is dragged to and fro,
// takes back the layout it had and draws what a fresh window draws; a control keeps only its
// latest layouts.
TEST_F(DamageTest, ACaptionShownAgainTakesBackItsLayoutAndShowsTheSame) {
    Control& label = form.control("Label1");
    const auto show = [&](int value) {
        label.caption = "0." + std::to_string(value);
        form.render();
        return label.captionLayouts.back().layout.get();
    };
    const auto freshRendering = [&] {
        Form fresh{fakes.services,
                   {{.name = "Form1", .width = px(200), .height = px(150)}, controls}};
        fresh.load();
        fresh.control("Label1").caption = label.caption;
        return fresh.render();
    };
    std::vector<const CaptionLayout*> made;
    for (int value = 100; value < 200; ++value)
        made.push_back(show(value));
    EXPECT_EQ(label.captionLayouts.size(), 64u);
    for (const int back : {199, 170, 140}) {
        SCOPED_TRACE(back);
        EXPECT_EQ(show(back), made[back - 100]);
        EXPECT_EQ(form.render(), freshRendering());
    }
    // Shown too long ago to be kept: laid out again, the same.
    EXPECT_NE(show(110), made[10]);
    EXPECT_EQ(form.render(), freshRendering());
    EXPECT_EQ(label.captionLayouts.size(), 64u);
}

// The pieces repainted for some damage cover it, stay few, and do not join far-apart changes
// into one large rectangle; damage scattered over very many places is repainted as one.
TEST(RepaintPieces, CoverTheDamageInFewPiecesWithoutJoiningFarPlaces) {
    const auto areaOf = [](const std::vector<QRect>& pieces) {
        int area = 0;
        for (const QRect& r : pieces)
            area += r.width() * r.height();
        return area;
    };
    // A block crossed by a long thin band, and two small places far from both.
    const QRegion damage = QRegion(75, 11, 137, 146) + QRegion(75, 78, 451, 10) +
                           QRegion(480, 190, 5, 189) + QRegion(568, 190, 14, 189);
    const std::vector<QRect> pieces = repaintPieces(damage);
    QRegion covered;
    for (const QRect& r : pieces)
        covered += r;
    EXPECT_TRUE((damage - covered).isEmpty());
    EXPECT_LE(pieces.size(), 8u);
    EXPECT_LT(areaOf(pieces), 2 * (137 * 146 + 451 * 10 + 5 * 189 + 14 * 189));
    // The band's part inside the block is painted once, with the block: no pixel twice.
    EXPECT_EQ(areaOf(pieces), areaOf({covered.begin(), covered.end()}));

    QRegion scattered;
    for (int i = 0; i < 100; ++i)
        scattered += QRect(i * 50, i * 50, 1, 1);
    EXPECT_EQ(repaintPieces(scattered), std::vector<QRect>{scattered.boundingRect()});
}

// However the damage lies, the pieces cover all of it: joining and trimming lose no pixel.
TEST(RepaintPieces, CoverAnyDamage) {
    QRandomGenerator random(1215);
    for (int round = 0; round < 300; ++round) {
        QRegion damage;
        for (int i = random.bounded(1, 14); i > 0; --i)
            damage += QRect(random.bounded(0, 60) * 4, random.bounded(0, 60) * 4,
                            random.bounded(1, 40) * 3, random.bounded(1, 40) * 3);
        QRegion covered;
        for (const QRect& piece : repaintPieces(damage))
            covered += piece;
        EXPECT_TRUE((damage - covered).isEmpty()) << round;
    }
}

// A filled rectangle that reaches past the window's edge shows the same pixels whether the whole
// window is painted or only a piece of it.
TEST(ShapeFill, LooksTheSameInAWholeAndAPartialRepaint) {
    const ControlSpec bar[] = {{.kind = ControlKind::Shape,
                                .name = "Shape1",
                                .left = px(203),
                                .top = px(80),
                                .width = px(322),
                                .height = px(6),
                                .borderStyle = 0,
                                .fillStyle = 0,
                                .fillColour = red}};
    FakeServices fakes;
    Form form{fakes.services, {{.name = "Form1", .width = px(480), .height = px(285)}, bar}};
    form.load();
    const QImage whole = form.render();
    QImage part(whole.size(), QImage::Format_RGB32);
    part.fill(Qt::green);
    const QRect piece(184, 0, 42, 198);
    {
        QPainter painter(&part);
        form.paint(painter, QRegion(piece));
    }
    for (int x = piece.left(); x <= piece.right(); ++x)
        EXPECT_EQ(part.pixel(x, 82), whole.pixel(x, 82)) << x;
}

// An area painted as several pieces in one paint shows what the whole window shows there, and the
// painter comes out without a clip. A wrapped caption too long for its label is cut at the label's
// edges, whether a piece lies inside the label or crosses its edge.
TEST(PaintInPieces, ShowsTheWholeWindowsPixelsWithCaptionsCutAtTheirLabels) {
    const std::string caption = "一二三四五六七八九十";
    const auto label = [&](const char* name, int left) {
        return ControlSpec{.kind = ControlKind::Label,
                           .name = name,
                           .left = px(left),
                           .top = px(20),
                           .width = px(40),
                           .height = px(22),
                           .caption = caption,
                           .backColour = rgb(255, 255, 0)};
    };
    const ControlSpec spec[] = {
        label("Label1", 20),
        label("Label2", 200),
        {.kind = ControlKind::Shape,
         .name = "Shape1",
         .left = px(20),
         .top = px(150),
         .width = px(40),
         .height = px(30),
         .borderColour = red,
         .borderWidth = 3,
         .fillStyle = 0,
         .fillColour = blue},
        {.kind = ControlKind::CommandButton,
         .name = "Command1",
         .left = px(200),
         .top = px(200),
         .width = px(70),
         .height = px(24),
         .caption = "开始"},
    };
    FakeServices fakes;
    Form form{fakes.services, {{.name = "Form1", .width = px(400), .height = px(300)}, spec}};
    form.load();
    const QRegion labels = QRegion(20, 20, 40, 22) + QRegion(200, 20, 40, 22);

    // The captions' second lines reach below the labels but are cut at their edges.
    form.control("Label1").caption.clear();
    form.control("Label2").caption.clear();
    const QImage withoutCaptions = form.render();
    form.control("Label1").caption = caption;
    form.control("Label2").caption = caption;
    const QImage whole = form.render();
    ASSERT_NE(whole, withoutCaptions);
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (!labels.contains(QPoint(x, y))) {
                ASSERT_EQ(whole.pixel(x, y), withoutCaptions.pixel(x, y)) << x << "," << y;
            }

    // Pieces inside the first label, across the second's bottom edge, on the shape's border and
    // on the button, far enough apart to be painted as pieces of their own.
    const QRegion area = QRegion(24, 24, 20, 12) + QRegion(210, 30, 16, 30) +
                         QRegion(30, 140, 12, 50) + QRegion(220, 205, 30, 15);
    ASSERT_EQ(repaintPieces(area).size(), 4u);
    QImage part(whole.size(), QImage::Format_RGB32);
    part.fill(Qt::green);
    QPainter painter(&part);
    form.paint(painter, area);
    painter.fillRect(QRect(0, 0, 1, whole.height()), Qt::magenta); // no clip left
    painter.end();
    for (int y = 0; y < whole.height(); ++y) {
        EXPECT_EQ(part.pixel(0, y), QColor(Qt::magenta).rgb()) << y;
        for (int x = 1; x < whole.width(); ++x)
            ASSERT_EQ(part.pixel(x, y),
                      area.contains(QPoint(x, y)) ? whole.pixel(x, y) : QColor(Qt::green).rgb())
                << x << "," << y;
    }
}
