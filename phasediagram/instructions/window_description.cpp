#include "phasediagram/instructions/window_description.h"

#include "forms/font.h"
#include "forms/scrolling_text.h"
#include "forms/units.h"
#include "phasediagram/program_info.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

namespace phasediagram::instructions {

namespace {

using forms::ControlKind;
using forms::ControlSpec;
using forms::px;

const forms::FontSpec textFont{.name = "楷体_GB2312", .points = 10.5};

// The width the lines of the text need: that of the widest, less the blanks that close it (they
// may hang past the edge).
int widestLine(const std::string& text) {
    const QFontMetricsF metrics(forms::toQFont(textFont));
    qreal widest = 0;
    for (QString line : QString::fromStdString(text).split(QStringLiteral("\r\n"))) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return static_cast<int>(std::ceil(widest));
}

// The window's drawable area, which the text box fills, so its scroll bar and last lines are
// never cut off. It is the stored outer size, 6405 × 7170 twips, less the border and the title
// bar, except that it is as wide as the box must be for each line of the text to show as one
// line: the stored width leaves 399 pixels for lines, and the widest needs 413.
float drawableWidth() {
    static const float width = std::max(
        px(427 - 6), px(forms::scrollingTextBoxWidth(widestLine(instructionsText()), true)));
    return width;
}
constexpr float drawableHeight = px(478 - 24);

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

std::string heading() {
    return blanks(15) + "*** " + applicationTitle + "使用说明 ***" + blanks(10);
}

const ControlSpec& textBox() {
    static const ControlSpec box{.kind = ControlKind::TextBox,
                                 .name = "Text1",
                                 .width = drawableWidth(),
                                 .height = drawableHeight,
                                 .caption = instructionsText(),
                                 .backColour = forms::system_colour::windowBackground,
                                 .font = textFont,
                                 .multiLine = true,
                                 .border = true,
                                 .tabIndex = 0,
                                 .verticalScrollBar = true};
    return box;
}

} // namespace

const std::string& instructionsText() {
    static const std::string text = [] {
        const std::string lines[] = {
            blanks(51),
            heading(),
            "               -----------------------------           ",
            " ",
            "（1）按屏幕提示在方框外点击鼠标后，在弹出菜单中选择所要演示",
            "    的相图，或选择作图工具自画相图。 ",
            "    ",
            "（2）用鼠标点击相图上的各个点(左击)、各条线(左击)或各个面",
            "    (右击)，所击对象上出现颜色变化，图上方文本框中显示相应 ",
            "    的相数、相态、自由度数。",
            "    ",
            "（3）选择相图上的任意点为系统点的起始位置，摁住鼠标左键缓慢",
            "    地上下移动，相图上同时显示系统点和相点的移动。",
            "    # 当摁住鼠标跨越相区或相点时，注意保持光标十字与系统点 ",
            "      中心位置重合，以使光标与系统点同时进入新相区或相点；",
            "    # 当摁住鼠标经过自由度数为零的线或点时，必须停留5秒钟以",
            "      上，等相点颜色闪烁停止后方可继续移动；",
            "    # 单组分相图和二组分液液相图亦对水平移动有响应。",
            "      ",
            "（4）各类型的气液相图有压力组成图和温度组成图两种，点击界面",
            "    上出现的按钮可实现两者的切换。           ",
            "                 ",
            "（5）左键双击相图，即可清屏。                    ",
            "             ",
            "（6）点击自测菜单，呈现综合性复杂相图，学习者通过作题，可自",
            "    测学习效果。",
            "",
            "（7）使用中的问题和建议，欢迎告诉本程序的编制者，联系方式：",
            "    电子邮件 xiangtu-kejian@example.org",
            blanks(51),
            "         谢谢使用！",
        };
        std::string joined;
        for (const std::string& line : lines)
            joined += line + "\r\n";
        return joined;
    }();
    return text;
}

forms::WindowDescription windowDescription(const QImage& icon) {
    return {{.name = "说明",
             .caption = std::string(applicationTitle) + "使用说明",
             .width = drawableWidth(),
             .height = drawableHeight,
             .border = forms::BorderStyle::FixedSingle,
             .minButton = false,
             .maxButton = false,
             .showInTaskbar = false,
             .centred = true,
             .icon = icon},
            {&textBox(), 1},
            {},
            {}};
}

} // namespace phasediagram::instructions
