// The stages of vasko's step variants: where each leg hatches its work, where it pauses for
// the next weight move, and what a click on Command1 draws and moves.
#pragma once

#include "demos/roundtrip/round_trip_form.h"

#include <array>
#include <span>

namespace vasko {

using forms::Single;
using roundtrip::Leg;

// Option1 indices of the variants.
inline constexpr int oneStep = 4;
inline constexpr int twoStep = 1;
inline constexpr int threeStep = 3;
inline constexpr int reversible = 2;

// Pan heights a stage test accepts as "any".
inline constexpr Single anyLow = 0;
inline constexpr Single anyHigh = 1000;

// A stage is hatched while panAbove < pan height < panBelow; its top edge runs at level from
// the fixed end to the state point.
struct Stage {
    Leg leg;
    int variant;
    Single panAbove, panBelow;
    Single level;
    Single fixedEnd;
};

inline constexpr std::array<Stage, 12> stages = {{
    {Leg::Forward, oneStep, anyLow, anyHigh, 352, 192},
    {Leg::Forward, twoStep, 317, anyHigh, 272, 192},
    {Leg::Forward, twoStep, anyLow, 317, 352, 259},
    {Leg::Forward, threeStep, 344, anyHigh, 245, 192},
    {Leg::Forward, threeStep, 286, 344, 298, 232},
    {Leg::Forward, threeStep, anyLow, 286, 352, 290},
    {Leg::Return, oneStep, anyLow, anyHigh, 192, 384},
    {Leg::Return, twoStep, anyLow, 317, 272, 384},
    {Leg::Return, twoStep, 317, anyHigh, 192, 259},
    {Leg::Return, threeStep, anyLow, 286, 298, 384},
    {Leg::Return, threeStep, 286, 344, 245, 290},
    {Leg::Return, threeStep, 344, anyHigh, 192, 232},
}};

// A leg stops for one tick at these pan heights; the forward leg shows a stage label (Label1
// index), the return leg none (-1).
struct Pause {
    Leg leg;
    int variant;
    Single pan;
    int label;
};

inline constexpr std::array<Pause, 6> pauses = {{
    {Leg::Forward, twoStep, 317, 18},
    {Leg::Forward, threeStep, 344, 19},
    {Leg::Forward, threeStep, 286, 17},
    {Leg::Return, twoStep, 317, -1},
    {Leg::Return, threeStep, 286, -1},
    {Leg::Return, threeStep, 344, -1},
}};

// What a click on Command1 does at a pan height (pan -1: any): a step line in the leg colour
// and weights taken off the pan (Shape3, Left +weightShift) or put on it (Left -weightShift).
struct ClickStep {
    Leg leg;
    int variant;
    Single pan;
    Single x1, y1, x2, y2;
    const char* weights; // "Shape3" or "Shape4"
    bool takeOff;
    std::array<int, 6> indices; // -1 ends the list
};

inline constexpr int none = -1;
inline constexpr std::array<ClickStep, 12> clickSteps = {{
    {Leg::Forward, oneStep, -1, 192, 192, 192, 352, "Shape3", true, {0, 1, 2, 3, 4, 5}},
    {Leg::Forward, twoStep, 384, 192, 192, 192, 272, "Shape3", true, {0, 3, 4, none}},
    {Leg::Forward, twoStep, 317, 259, 272, 259, 352, "Shape3", true, {1, 2, 5, none}},
    {Leg::Forward, threeStep, 384, 192, 192, 192, 245, "Shape3", true, {0, 5, none}},
    {Leg::Forward, threeStep, 344, 232, 245, 232, 298, "Shape3", true, {2, 3, none}},
    {Leg::Forward, threeStep, 286, 290, 298, 290, 352, "Shape3", true, {1, 4, none}},
    {Leg::Return, oneStep, -1, 384, 352, 384, 192, "Shape4", false, {0, 1, 2, 3, 4, 5}},
    {Leg::Return, twoStep, 192, 384, 352, 384, 272, "Shape4", false, {0, 3, 4, none}},
    {Leg::Return, twoStep, 317, 259, 272, 259, 192, "Shape3", false, {1, 2, 5, none}},
    {Leg::Return, threeStep, 192, 384, 352, 384, 298, "Shape4", false, {0, 5, none}},
    {Leg::Return, threeStep, 286, 290, 298, 290, 245, "Shape3", false, {1, 4, none}},
    {Leg::Return, threeStep, 344, 232, 245, 232, 192, "Shape3", false, {2, 3, none}},
}};

// Where the weights stand after ResetScene.
inline constexpr std::array<Single, 6> blackWeightLefts = {426, 444, 462, 488, 506, 524};
inline constexpr std::array<Single, 6> redWeightLefts = {584, 602, 620, 646, 664, 682};
inline constexpr Single blackWeightTop = 367;
inline constexpr Single redWeightTop = 175;

// The result picture (Picture1 index) of each variant.
inline int resultPicture(int variant) {
    switch (variant) {
    case oneStep:
        return 2;
    case twoStep:
        return 3;
    case threeStep:
        return 4;
    default:
        return 5;
    }
}

} // namespace vasko
