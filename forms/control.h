// Controls of a window: the description row (twips, as stored) and the live control (pixels).
#pragma once

#include "forms/colour.h"
#include "forms/events.h"
#include "forms/font.h"

#include <QImage>
#include <QPoint>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class MediaPlayer;
class AnimatedPicture;
struct CaptionLayout;

enum class ControlKind {
    Label,
    TextBox,
    PictureBox,
    CommandButton,
    OptionButton,
    Shape,
    Line,
    MediaPlayer,     // the hosted media-player control
    AnimatedPicture, // the hosted animated-picture (GIF) control
    CommonDialog     // invisible at run time; present so descriptions stay complete
};

// Windowed controls lie in front of lightweight ones (labels, shapes, lines) and take focus.
constexpr bool isWindowed(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Shape:
    case ControlKind::Line:
    case ControlKind::CommonDialog:
    case ControlKind::AnimatedPicture: // windowless: labels may lie on its picture
        return false;
    default:
        return true;
    }
}

enum class Alignment { Left = 0, Right = 1, Centre = 2 };
enum class ShapeKind {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    Circle = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5
};

// Pointer shapes: the default arrow, the cross, or a custom pointer image with its hot spot.
enum class Pointer { Default = 0, Cross = 2, Custom = 99 };

struct CustomPointer {
    QImage image;
    QPoint hotSpot;
};

// One row of a window description, and the properties of the live control built from it: each
// property is declared here once. In a description row places and sizes are twips, as stored; a
// live control holds the same fields in (possibly fractional) pixels.
struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    std::string name;
    int index = -1; // -1: not an element of a control array
    float left = 0, top = 0, width = 0, height = 0;
    // Line controls: end points.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string caption; // caption of labels and buttons, text of text boxes
    bool visible = true;
    bool enabled = true;
    Colour foreColour = system_colour::windowText;
    Colour backColour = system_colour::buttonFace;
    bool transparent = false; // BackStyle 0: no background (labels, shapes)
    FontSpec font;
    Alignment alignment = Alignment::Left;
    bool multiLine = false;
    bool wordWrap = true;
    bool border = false;    // fixed single border (text and picture boxes)
    bool graphical = false; // graphical style of command and option buttons
    int tabIndex = -1;      // focus order; -1 takes no focus
    // Shapes and lines.
    ShapeKind shape = ShapeKind::Rectangle;
    Colour borderColour = system_colour::windowText;
    int borderWidth = 1;
    int borderStyle =
        1; // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid
    int fillStyle = 1; // as the window's FillStyle
    Colour fillColour = 0;
    std::string toolTip; // shown while the pointer rests over the control
    // Command buttons: Enter presses the default button, Esc the cancel button.
    bool defaultButton = false;
    bool cancelButton = false;
    // Multi-line text boxes: a vertical scroll bar at the right edge (the text stays read-only).
    bool verticalScrollBar = false;
};

// A caption layout a control keeps, with a hash of what it was made from to find it by.
struct KeptCaptionLayout {
    std::size_t hash = 0;
    std::unique_ptr<const CaptionLayout> layout;
};

// A live control: its description row with places in pixels, plus the state that only exists at
// run time.
class Control : public ControlSpec {
  public:
    explicit Control(const ControlSpec& spec);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    bool value = false; // option button: selected
    int firstLine = 0;  // text box with a scroll bar: the wrapped line shown at the top
    QImage picture;     // picture boxes
    Pointer pointer = Pointer::Default;
    CustomPointer customPointer;
    std::unique_ptr<MediaPlayer> player;        // set for media-player controls
    std::unique_ptr<AnimatedPicture> animation; // set for animated-picture controls
    // The caption as laid out for painting lately (render.cpp), the newest last: a caption that
    // shows again, as a readout's value does while its slider is dragged to and fro, takes its
    // layout back instead of being shaped anew.
    mutable std::vector<KeptCaptionLayout> captionLayouts;

    MouseHandler onMouseDown, onMouseMove, onMouseUp;
    Handler onClick, onDblClick, onGotFocus, onLostFocus;
    // Option buttons: a left click on the button that was already selected when pressed (which
    // raises no Click).
    Handler onReselect;

    bool windowed() const { return isWindowed(kind); }
    // Whether the pixel (x, y) of the window lies on this control (lines and shapes never do:
    // they receive no mouse events).
    bool covers(float x, float y) const;
};

} // namespace forms
