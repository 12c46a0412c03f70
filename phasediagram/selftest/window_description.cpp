#include "phasediagram/selftest/window_description.h"

#include "forms/units.h"
#include "phasediagram/selftest/pictures.h"
#include "phasediagram/selftest/quiz_tables.h"

#include <string>
#include <vector>

namespace phasediagram::selftest {

using forms::Alignment;
using forms::ControlKind;
using forms::ControlSpec;
using forms::FontSpec;
using forms::px;
namespace colours = forms::colours;

namespace {

const FontSpec buttonFont{.name = "楷体_GB2312", .points = 12};
const FontSpec itemFont{.name = "Times New Roman", .points = 24, .bold = true, .italic = true};
const FontSpec headingFont{.name = "楷体_GB2312", .points = 21.75, .bold = true};
const FontSpec markFont{.name = "Times New Roman", .points = 24};
const FontSpec groupFont{.name = "楷体_GB2312", .points = 14.25, .bold = true};
const FontSpec judgementFont{.name = "楷体_GB2312", .points = 72, .bold = true};
const FontSpec optionFont{.name = "Times New Roman", .points = 12, .bold = true};

constexpr const char* startCaption = "    "
                                     "请选择下列相图中各点、线、面的相态和自由度数。注意每道题最多"
                                     "停留30秒。准备好了就点击这里开始！";

ControlSpec resultLabel(int index, int left, int top, int width, int height) {
    return {.kind = ControlKind::Label,
            .name = "成绩",
            .index = index,
            .left = px(left),
            .top = px(top),
            .width = px(width),
            .height = px(height)};
}

ControlSpec groupHeading(int index, int left, int top, const char* caption) {
    ControlSpec heading = resultLabel(index, left, top, 113, 18);
    heading.caption = caption;
    heading.transparent = true;
    heading.foreColour = resultText;
    heading.font = groupFont;
    return heading;
}

// Rows in stored order: an earlier row lies in front, so the cover 成绩(2) lies in front of the
// degree-of-freedom options.
std::vector<ControlSpec> buildControls() {
    std::vector<ControlSpec> rows;
    rows.push_back({.kind = ControlKind::CommandButton,
                    .name = "开始",
                    .left = px(16),
                    .top = px(8),
                    .width = px(422),
                    .height = px(49),
                    .caption = startCaption,
                    .backColour = 0x00C0C0FF,
                    .font = buttonFont,
                    .graphical = true,
                    .tabIndex = 0});
    rows.push_back({.kind = ControlKind::Label,
                    .name = "题",
                    .left = px(0),
                    .top = px(16),
                    .width = px(105),
                    .height = px(41),
                    .foreColour = colours::blue,
                    .transparent = true,
                    .font = itemFont,
                    .alignment = Alignment::Right});

    ControlSpec heading = resultLabel(0, 0, 10, 81, 49);
    heading.caption = " 得分";
    heading.visible = false;
    heading.foreColour = resultText;
    heading.backColour = colours::white;
    heading.font = headingFont;
    rows.push_back(heading);

    ControlSpec mark = resultLabel(1, 80, 6, 65, 57);
    mark.visible = false;
    mark.foreColour = colours::red;
    mark.backColour = colours::white;
    mark.font = markFont;
    mark.alignment = Alignment::Centre;
    rows.push_back(mark);

    ControlSpec verdict = resultLabel(2, 120, 8, 313, 50);
    verdict.visible = false;
    verdict.foreColour = resultText;
    verdict.backColour = colours::white;
    verdict.font = headingFont;
    verdict.alignment = Alignment::Right;
    rows.push_back(verdict);

    rows.push_back(groupHeading(3, 456, 8, "单相请选:"));
    rows.push_back(groupHeading(4, 456, 120, "两相请选:"));
    rows.push_back(groupHeading(5, 464, 336, "三相请选:"));

    ControlSpec judgement = resultLabel(6, 264, 80, 97, 113);
    judgement.foreColour = colours::red;
    judgement.transparent = true;
    judgement.font = judgementFont;
    rows.push_back(judgement);

    for (int i = 0; i < itemCount; ++i)
        rows.push_back({.kind = ControlKind::Label,
                        .name = "Label1",
                        .index = i,
                        .caption = quizItems[i],
                        .visible = false});
    for (int i = 0; i < optionCount; ++i) {
        const AnswerOption& option = answerOptions[i];
        rows.push_back({.kind = ControlKind::Label,
                        .name = "Label2",
                        .index = i,
                        .left = px(option.left),
                        .top = px(option.top),
                        .width = px(option.width),
                        .height = px(option.height),
                        .caption = option.caption,
                        .foreColour = forms::system_colour::windowText,
                        .backColour = (i >= 1 && i <= 3) ? optionRestingBack : optionBack,
                        .font = optionFont,
                        .alignment = Alignment::Centre,
                        .border = true});
    }
    rows.push_back({.kind = ControlKind::MediaPlayer, .name = "MediaPlayer1", .visible = false});
    return rows;
}

const forms::TimerSpec timers[] = {{"Timer1", -1, 1000, false}};

forms::FormSpec formSpec() {
    // The client area holds the picture and every option in full: 742 × 500 pixels.
    return {.name = "自测",
            .caption = std::string(34, ' ') + "* * *  相  图  自  测  题  * * *  "
                                              "（79道选择，满分100，出题教师：Kelvaro）",
            .width = px(742),
            .height = px(500),
            .backColour = colours::white,
            .border = forms::BorderStyle::Sizable,
            .icon = selfTestIcon()};
}

} // namespace

const forms::WindowDescription& windowDescription() {
    static const std::vector<ControlSpec> controls = buildControls();
    static const forms::WindowDescription description{formSpec(), controls, timers};
    return description;
}

} // namespace phasediagram::selftest
