#include "demos/brelta/pressure_diagram_window.h"

#include "demos/brelta/pictures.h"
#include "demos/brelta/window_description.h"
#include "forms/program_folder.h"

#include <array>

namespace brelta {

namespace {

struct Part {
    const char* storedName; // appended to the program's folder
    const char* toolTip;
};

constexpr const char* systemPointTip = "一个系统点，系统总组成与压力确定的点";

constexpr std::array<Part, partCount> parts = {{
    {"\\1.gif", "液相线，表示气液两相平衡时液相组成与平衡压力（蒸气压）的关系"},
    {"\\2.gif", "气相线，表示气液两相平衡时气相组成与平衡压力（蒸气压）的关系"},
    {"\\3.gif", "液相区，相数为1，自由度数为2（压力和液相组成）"},
    {"\\4.gif", "气液两相区，相数为2，自由度数为1（蒸气压或液相组成或气相组成）"},
    {"\\5.gif", "气相区，相数为1，自由度数为2（压力和气相组成）"},
    {"\\6.gif", "一个气相点，两相共存时平衡气相的组成与压力确定的点"},
    {"\\7.gif", "一个液相点，两相共存时平衡液相的组成与压力确定的点"},
    {"\\8.gif", systemPointTip},
    {"\\9.gif", systemPointTip},
}};

} // namespace

const char* partToolTip(int part) {
    return parts.at(static_cast<size_t>(part - 1)).toolTip;
}

PressureDiagramWindow::PressureDiagramWindow(forms::Services& services, std::string folder)
    : Form(services, windowDescription()), folder_(std::move(folder)) {
    forms::Control& diagram = control("AniGIF1");
    if (diagram.animation) diagram.animation->loadGifFile(overviewAnimation());
    diagram.onClick = [this] { ShowNextPart(); };
    diagram.onMouseMove = [this](const forms::MouseEvent&) { UnhighlightTitle(); };
    control("Label1").onMouseMove = [this](const forms::MouseEvent&) { HighlightTitle(); };
}

void PressureDiagramWindow::ShowNextPart() {
    partNumber = static_cast<std::int16_t>(partNumber % partCount + 1);
    const Part& part = parts[static_cast<size_t>(partNumber - 1)];
    partFile = forms::joinStoredName(folder_, part.storedName);
    forms::Control& diagram = control("AniGIF1");
    diagram.toolTip = part.toolTip;
    const int result = diagram.animation ? diagram.animation->loadGifFile(partFile) : 0;
    if (result != forms::AnimatedPicture::loaded && services().messageBox)
        services().messageBox->showWithIcon(*this, readErrorText, forms::MessageBoxButtons::Ok, "",
                                            forms::MessageBoxIcon::Critical);
}

void PressureDiagramWindow::HighlightTitle() {
    control("Label1").foreColour = forms::colours::red;
}

void PressureDiagramWindow::UnhighlightTitle() {
    control("Label1").foreColour = forms::colours::blue;
}

} // namespace brelta
