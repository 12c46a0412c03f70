// A round-trip window driven as a user would: a variant chosen and the leg button clicked with
// the mouse, the legs run on the virtual clock. The three round-trip programs' tests share it;
// each names where its button and its option buttons lie.
#pragma once

#include "forms/form.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QImage>
#include <QPointF>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>

namespace roundtrip::testing {

// Window pixels a user clicks: inside the leg button and inside each variant's option button,
// by the option's Option1 index.
struct ClickPoints {
    QPointF command;
    std::map<int, QPointF> options;
};

template <typename Window> class RoundTripTest : public ::testing::Test {
  protected:
    explicit RoundTripTest(ClickPoints points) : points_(std::move(points)) {}

    void SetUp() override { form.load(); }

    void chooseVariant(int variant) {
        const QPointF at = points_.options.at(variant);
        forms::testing::click(form, at.x(), at.y());
    }
    void clickCommand() { forms::testing::click(form, points_.command.x(), points_.command.y()); }

    forms::Control& c(const char* name, int index = -1) { return form.control(name, index); }
    std::string legCaption() { return c("Command1").caption; }
    bool optionEnabled(int variant) { return c("Option1", variant).enabled; }
    forms::Timer& leg(int index) { return form.timer("Timer1", index); }
    // Runs a leg's timer until it stops: at a pause or at the leg's end.
    void runLeg(int index) { forms::testing::ticks(form, leg(index), 1000); }

    forms::testing::FakeServices fakes;
    Window form{fakes.services};

  private:
    ClickPoints points_;
};

// Whether two renders of a window agree in every pixel from row `top` down.
inline ::testing::AssertionResult sameFromRow(const QImage& before, const QImage& after, int top) {
    if (before.size() != after.size()) return ::testing::AssertionFailure() << "sizes differ";
    for (int y = top; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                return ::testing::AssertionFailure() << "first difference at " << x << "," << y;
    return ::testing::AssertionSuccess();
}

} // namespace roundtrip::testing
