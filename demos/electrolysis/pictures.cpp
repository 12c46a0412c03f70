#include "demos/electrolysis/pictures.h"

#include "demos/circuit/battery_loop.h"

#include <QPainter>
#include <QPolygon>

namespace electrolysis {

namespace {

// Where one window's circuit runs: the wire x of the ammeter branch, the right end of the slide
// wire, the electrodes' wire x, the voltmeter's gap and the meter rings.
struct Circuit {
    int ammeterWireX;
    int barRightX;
    int loopRightX;
    int leftElectrodeX;
    int rightElectrodeX;
    int leadY;
    int voltmeterLeft, voltmeterRight;
    QPoint ammeterRing, voltmeterRing;
};

void drawApparatus(QPainter& p, const Circuit& c) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The battery loop through the knife switch and the whole slide wire.
    circuit::drawBatteryLoop(
        p,
        {.leftWireX = c.ammeterWireX, .rightWireX = c.loopRightX, .slideWireRightX = c.barRightX});
    // The cell circuit: from the slide wire's left end through the ammeter to one electrode,
    // and from the slider's lead to the other.
    p.drawPolyline(QPolygon({{c.ammeterWireX, 76},
                             {c.ammeterWireX, 168},
                             {c.leftElectrodeX, 168},
                             {c.leftElectrodeX, 176}}));
    p.drawLine(c.rightElectrodeX, c.leadY, c.rightElectrodeX, 176);
    // The voltmeter across the electrodes.
    p.drawPolyline(
        QPolygon({{c.leftElectrodeX, 168}, {c.leftElectrodeX, 144}, {c.voltmeterLeft, 144}}));
    p.drawLine(c.voltmeterRight, 144, c.rightElectrodeX, 144);
    // The meter rings.
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(c.ammeterRing, 10, 10);
    p.drawEllipse(c.voltmeterRing, 10, 10);
}

} // namespace

void drawHydrochloricAcidApparatus(QPainter& painter) {
    drawApparatus(painter, {.ammeterWireX = 36,
                            .barRightX = 264,
                            .loopRightX = 280,
                            .leftElectrodeX = 84,
                            .rightElectrodeX = 172,
                            .leadY = 95,
                            .voltmeterLeft = 110,
                            .voltmeterRight = 151,
                            .ammeterRing = {69, 113},
                            .voltmeterRing = {132, 122}});
}

void drawCopperZincApparatus(QPainter& painter) {
    drawApparatus(painter, {.ammeterWireX = 28,
                            .barRightX = 256,
                            .loopRightX = 272,
                            .leftElectrodeX = 76,
                            .rightElectrodeX = 164,
                            .leadY = 96,
                            .voltmeterLeft = 102,
                            .voltmeterRight = 143,
                            .ammeterRing = {61, 113},
                            .voltmeterRing = {124, 122}});
}

} // namespace electrolysis
