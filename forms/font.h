// Fonts of the window descriptions and their substitutes on this platform.
#pragma once

#include <QFont>
#include <QStringView>
#include <string>

namespace forms {

struct FontSpec {
    std::string name = "宋体";
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // The size and style first: they tell most fonts apart without comparing names.
    bool operator==(const FontSpec& other) const {
        return points == other.points && bold == other.bold && italic == other.italic &&
               underline == other.underline && name == other.name;
    }
};

// The packaged family that stands in for a family of the descriptions.
std::string substituteFamily(const std::string& family);

// The Qt font of a description font, sized in pixels at 96 dpi so windows look alike everywhere.
// Characters its face lacks are drawn from the Chinese faces, then from any face that has them.
QFont toQFont(const FontSpec& spec);
// The same font for drawing a given text, and as quick to make the first time: the face alone
// when it has every character the text shows, else the font above. Both draw the text alike.
QFont toQFont(const FontSpec& spec, QStringView text);

// The distance between the lines of a wrapped caption. The Chinese faces of the descriptions set
// their lines one em apart; their packaged substitutes carry taller line boxes, which would push
// the last lines of a tall narrow caption out of its label, so those keep the em.
double linePitch(const FontSpec& spec);

} // namespace forms
