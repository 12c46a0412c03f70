// The row builders: places given in pixels are stored in twips, and the look given with a row
// keeps every field the builder does not set itself.
#include "forms/description_rows.h"

#include <gtest/gtest.h>

using namespace forms;

TEST(DescriptionRowsTest, PlacesAreStoredInWholeTwips) {
    // 175.47 px is 2632.05 twips and 0.1 px is 1.5 twips: each goes to the nearest whole twip.
    const ControlSpec row = rows::label("Label1", 3, 175.47, 0.1, 10, 2.5, "E");
    EXPECT_EQ(row.kind, ControlKind::Label);
    EXPECT_EQ(row.name, "Label1");
    EXPECT_EQ(row.index, 3);
    EXPECT_EQ(row.caption, "E");
    EXPECT_FLOAT_EQ(row.left, 2632);
    EXPECT_FLOAT_EQ(row.top, 2);
    EXPECT_FLOAT_EQ(row.width, 150);
    EXPECT_FLOAT_EQ(row.height, 38);

    const ControlSpec wire = rows::line("Line1", -1, 1, 2, 3.2, 4);
    EXPECT_EQ(wire.kind, ControlKind::Line);
    EXPECT_FLOAT_EQ(wire.x1, 15);
    EXPECT_FLOAT_EQ(wire.y1, 30);
    EXPECT_FLOAT_EQ(wire.x2, 48);
    EXPECT_FLOAT_EQ(wire.y2, 60);
    EXPECT_EQ(wire.borderColour, colours::black);
}

TEST(DescriptionRowsTest, TheLookKeepsWhatTheBuilderDoesNotSet) {
    const ControlSpec look{.kind = ControlKind::TextBox,
                           .name = "ignored",
                           .visible = false,
                           .backColour = colours::red,
                           .transparent = true,
                           .shape = ShapeKind::Circle,
                           .borderWidth = 4,
                           .fillStyle = 6};
    const ControlSpec row = rows::shape("Shape2", 1, 10, 20, 30, 40, look);
    EXPECT_EQ(row.kind, ControlKind::Shape);
    EXPECT_EQ(row.name, "Shape2");
    EXPECT_FALSE(row.visible);
    EXPECT_EQ(row.backColour, colours::red);
    EXPECT_TRUE(row.transparent);
    EXPECT_EQ(row.shape, ShapeKind::Circle);
    EXPECT_EQ(row.borderWidth, 4);
    EXPECT_EQ(row.fillStyle, 6);
}

// The shared captions and parts set their own fields over the look and keep the rest.
TEST(DescriptionRowsTest, CaptionsAndPartsSetTheirOwnFieldsOverTheLook) {
    const FontSpec font{.name = "Times New Roman", .points = 12, .bold = true};
    const ControlSpec text = rows::caption("Label1", 2, 10, 20, 30, 18, "E", font, colours::navy,
                                           {.visible = false, .wordWrap = false});
    EXPECT_EQ(text.kind, ControlKind::Label);
    EXPECT_EQ(text.caption, "E");
    EXPECT_TRUE(text.transparent);
    EXPECT_EQ(text.font, font);
    EXPECT_EQ(text.foreColour, colours::navy);
    EXPECT_FALSE(text.visible);
    EXPECT_FALSE(text.wordWrap);
    EXPECT_FLOAT_EQ(text.height, 270);

    const ControlSpec vessel = rows::part("Shape1", 0, 32, 144, 353, 193, colours::olive, 10, 2,
                                          colours::cyan, ShapeKind::RoundedRectangle);
    EXPECT_EQ(vessel.kind, ControlKind::Shape);
    EXPECT_TRUE(vessel.transparent);
    EXPECT_EQ(vessel.shape, ShapeKind::RoundedRectangle);
    EXPECT_EQ(vessel.borderColour, colours::olive);
    EXPECT_EQ(vessel.borderWidth, 10);
    EXPECT_EQ(vessel.fillStyle, 2);
    EXPECT_EQ(vessel.fillColour, colours::cyan);

    // A filled part is solid in its one colour, border and inside alike.
    const ControlSpec plate = rows::filled("Shape2", 1, 80, 176, 9, 113, colours::red);
    EXPECT_EQ(plate.borderColour, colours::red);
    EXPECT_EQ(plate.fillColour, colours::red);
    EXPECT_EQ(plate.fillStyle, 0);
    EXPECT_TRUE(plate.transparent);
}
