// The round-trip demonstration: a window whose apparatus runs a forward leg on Timer1(0) and a
// return leg on Timer1(1) that brings it back to where it started.
//
// How a program uses it:
//   - Derive from RoundTripForm, pass the window description (it must hold Command1, the
//     Option1 elements named in the Pattern, Timer1(0) and Timer1(1), and, for a work-diagram
//     program, Picture1(0), Picture1(1), the pan Line1(2) and the rope Line1(1)).
//   - The frame wires the handlers: Load runs InitStatePoint, Command1's Click runs StartLeg,
//     Timer1(i) runs LegTick(i) and, for a work-diagram program, Option1(i)'s Click runs
//     ResetScene(i) (a click on the option already selected does so too, while the apparatus
//     is at its start). Form::load() selects the option first in tab order and raises its
//     Click once, so the start scene is that variant's ResetScene.
//   - Fill in the hooks: forwardClickStep/returnClickStep (what a Command1 click adds for the
//     selected variant), forwardTick/returnTick (one step of a leg, ending it with
//     endForwardLeg/endReturnLeg), resetVariant (the program's part of ResetScene).
//   - Use the pieces: the leg caption (onForwardCaption), setLegDrawing and hatchWorkArea for
//     the work diagram, and the weight-pan helpers (panHeight, movePan, rideWithPan, takeOff,
//     putOn) with panLimit and weightShift.
#pragma once

#include "forms/form.h"
#include "forms/numeric.h"

#include <QImage>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace roundtrip {

enum class Leg { Forward = 0, Return = 1 };

// What differs between the round-trip programs.
struct Pattern {
    std::string forwardCaption;
    std::string returnCaption;
    // Option1 indices of the variants; the freezing loops over them.
    std::vector<int> variants;
    // A work-diagram program (vasko, lumrid) keeps the state point stateX, hatches the work of
    // each leg, shows Picture1(0)/(1) and locks Command1 while a leg runs, and resets its scene
    // when a variant is chosen. Without one (halvek) the variant only steers the ticks.
    bool workDiagram = true;
    forms::Single startStateX = 0; // stateX set by InitStatePoint
    forms::Single stateStep = 0;   // stateX change per forward tick (the return leg undoes it)
};

// The pan runs between these heights, one pixel per tick.
inline constexpr forms::Single panBottom = 384;
inline constexpr forms::Single panTop = 192;
// A weight rides with the pan while its Left is below panLimit; taking it off moves it right by
// weightShift, beyond the limit, and putting it on moves it back.
inline constexpr forms::Single panLimit = 525;
inline constexpr forms::Single weightShift = 158;
// Lower boundary of the hatched work areas.
inline constexpr forms::Single workFloor = 390;

class RoundTripForm : public forms::Form {
  public:
    RoundTripForm(forms::Services& services, const forms::WindowDescription& description,
                  Pattern pattern);

    // --- handlers ---
    void InitStatePoint();
    void StartLeg();
    void LegTick(int index);
    void ResetScene(int index);

    // x of the state point on the work diagram.
    forms::Single stateX = 0;

    const Pattern& pattern() const { return pattern_; }
    // Command1's caption is the only record of which leg the next click starts.
    bool onForwardCaption() { return control("Command1").caption == pattern_.forwardCaption; }
    bool onReturnCaption() { return control("Command1").caption == pattern_.returnCaption; }
    // The Option1 index of the selected variant, -1 when none is selected.
    int selectedVariant();
    // Height of the weight pan Line1(2) (work-diagram programs).
    forms::Single panHeight() { return control("Line1", 2).y1; }
    // No leg runs and the pan is down: before a run or after its return leg.
    bool apparatusAtStart();

  protected:
    // --- hooks the programs fill in ---
    // Run by StartLeg after the leg's timer is enabled, with the selected variant.
    virtual void forwardClickStep(int variant) { (void)variant; }
    virtual void returnClickStep(int variant) { (void)variant; }
    // One tick of a leg, after the state point moved and the leg's drawing state is set.
    virtual void forwardTick(int variant) = 0;
    virtual void returnTick(int variant) = 0;
    // The program's part of ResetScene: hide its result pictures, put its weights back.
    virtual void resetVariant(int variant) { (void)variant; }

    // --- pieces for the hooks ---
    // Ends a leg: Command1 enabled (work-diagram programs) with the return caption, Timer1(0)
    // off.
    void endForwardLeg();
    // Ends the return leg: every variant enabled again, Timer1(1) off; without a work diagram
    // the caption goes back to the forward caption, so the next run needs no reset.
    void endReturnLeg();
    // Disables every variant that is not selected.
    void freezeVariants();

    // Drawing state of a leg: forward red with the upward hatch (fill style 4), return blue
    // with the downward hatch (5); pen solid.
    void setLegDrawing(Leg leg);
    static forms::Colour legColour(Leg leg);
    // The work area of a stage between x fromX and toX under level y: the top edge in the
    // solid pen, then a box down to workFloor with the pen transparent, so only its hatch
    // shows. Drawn again from the fixed end on every tick, it grows one column per tick.
    void hatchWorkArea(forms::Single fromX, forms::Single toX, forms::Single level);
    // Wipes everything drawn on the window (the window picture set to none).
    void clearDrawing();

    // A result picture, which shows only once a run is over, is drawn the first time it shows:
    // the window's first frame does not wait for its formulas.
    void drawWhenShown(int pictureIndex, QImage (*draw)());
    // Shows Picture1(pictureIndex), drawing its picture first if it has not been drawn.
    void showPicture(int pictureIndex);

    // The weight pan: Line1(2) (its Y1 and Y2 are the pan height) hanging on the rope Line1(1).
    void movePan(forms::Single dy);
    // A weight on the pan (Left below the limit) moves with it.
    static void rideWithPan(forms::Control& weight, forms::Single dy,
                            forms::Single limit = panLimit);
    static void takeOff(forms::Control& weight, forms::Single shift = weightShift);
    static void putOn(forms::Control& weight, forms::Single shift = weightShift);

  private:
    void startLegParts(Leg leg);

    Pattern pattern_;
    // Result pictures not drawn yet, by Picture1 index.
    std::vector<std::pair<int, QImage (*)()>> undrawnPictures_;
};

} // namespace roundtrip
