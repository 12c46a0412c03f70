// The sixteen diagram choices of the catalogue, one after another in several orders: each leaves
// the window exactly as that choice leaves a fresh window (picture, texts, masks, compound label,
// check marks, view button, diagram state and hit regions), whatever was shown, drawn and filled
// before. And a thousand choices leave the memory flat.
#include "tests/phasediagram/engine_fixture.h"
#include "tests/phasediagram/ready_window.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace phasediagram::testing {
namespace {

struct MenuChoice {
    const char* menu;
    Integer index;
};

const MenuChoice sixteenChoices[] = {
    {"mnuDZF", -1}, {"mnuQY", 1}, {"mnuQY", 2}, {"mnuQY", 3},  {"mnuQY", 4}, {"mnuQY", 5},
    {"mnuQY", 7},   {"mnuQY", 8}, {"mnuQY", 9}, {"mnuQY", 11}, {"mnuYG", 1}, {"mnuYG", 2},
    {"mnuYG", 3},   {"mnuYG", 5}, {"mnuYG", 7}, {"mnuYG", 8},
};

void choose(PhaseDiagramWindow& window, const MenuChoice& c) {
    const std::string menu = c.menu;
    if (menu == "mnuDZF")
        window.ShowWaterDiagram();
    else if (menu == "mnuQY")
        window.ShowGasLiquidDiagram(c.index);
    else
        window.ShowLiquidSolidDiagram(c.index);
}

// Everything a choice sets that a user can see or that a later press reads.
struct Snapshot {
    QImage picture;
    std::vector<std::string> boxes; // what 题(0) to 题(6) and Command1 show
    std::set<std::pair<std::string, int>> checked;
    std::string modeCode;
    Integer viewKind;
    Boolean fullyMiscible;
    std::vector<int> regionAt; // the first region 1..20 at each grid point, 0 for none

    bool operator==(const Snapshot&) const = default;
};

// A hidden control shows nothing of its text, place or colours.
std::string describe(const forms::Control& c) {
    if (!c.visible) return "hidden";
    return c.caption + "|" + std::to_string(c.visible) + "|" + std::to_string(c.left) + "," +
           std::to_string(c.top) + "," + std::to_string(c.width) + "," + std::to_string(c.height) +
           "|" + std::to_string(c.foreColour) + "," + std::to_string(c.backColour);
}

Snapshot snapshot(PhaseDiagramWindow& window) {
    Snapshot s{window.render(),
               {},
               {},
               window.engine().shown.modeCode,
               window.engine().shown.viewKind,
               window.engine().shown.fullyMiscible,
               {}};
    for (int box = 0; box <= 6; ++box)
        s.boxes.push_back(describe(window.control("题", box)));
    s.boxes.push_back(describe(window.control("Command1")));
    const std::pair<const char*, int> arrays[] = {{"mnuQY", 11}, {"mnuYG", 8}, {"mnuFig", 7}};
    for (const auto& [name, last] : arrays)
        for (int i = 1; i <= last; ++i)
            if (window.menu(name, i).checked) s.checked.insert({name, i});
    if (window.menu("mnuDZF").checked) s.checked.insert({"mnuDZF", -1});
    for (int x = 120; x <= 480; x += 3)
        for (int y = 72; y <= 428; y += 3) {
            int first = 0;
            for (int r = 1; r <= 20 && first == 0; ++r)
                if (window.engine().regionContains(r, x, y)) first = r;
            s.regionAt.push_back(first);
        }
    return s;
}

// What a choice leaves in a fresh window.
const std::vector<Snapshot>& references() {
    static const std::vector<Snapshot> shots = [] {
        std::vector<Snapshot> all;
        for (const MenuChoice& c : sixteenChoices) {
            ReadyWindow fresh;
            choose(fresh.window, c);
            all.push_back(snapshot(fresh.window));
        }
        return all;
    }();
    return shots;
}

TEST(DiagramSequence, EveryChoiceInAnyOrderLeavesNoTraceOfTheOneBefore) {
    std::vector<std::size_t> forward(std::size(sixteenChoices));
    for (std::size_t i = 0; i < forward.size(); ++i)
        forward[i] = i;
    std::vector<std::vector<std::size_t>> orders = {forward, {forward.rbegin(), forward.rend()}};
    std::mt19937 shuffler(20261214);
    for (int k = 0; k < 3; ++k) {
        std::vector<std::size_t> order = forward;
        std::shuffle(order.begin(), order.end(), shuffler);
        orders.push_back(order);
    }
    for (const auto& order : orders) {
        ReadyWindow w;
        std::size_t before = order.back();
        for (std::size_t i : order) {
            const MenuChoice& c = sixteenChoices[i];
            const MenuChoice& previous = sixteenChoices[before];
            SCOPED_TRACE(::testing::Message() << c.menu << "(" << c.index << ") after "
                                              << previous.menu << "(" << previous.index << ")");
            choose(w.window, c);
            const Snapshot shown = snapshot(w.window);
            const Snapshot& expected = references()[i];
            EXPECT_TRUE(shown.picture == expected.picture);
            EXPECT_EQ(shown.boxes, expected.boxes);
            EXPECT_EQ(shown.checked, expected.checked);
            EXPECT_EQ(shown.modeCode, expected.modeCode);
            // Water's texts do not read the view kind, which it leaves as it was.
            if (std::string(c.menu) != "mnuDZF") {
                EXPECT_EQ(shown.viewKind, expected.viewKind);
            }
            EXPECT_EQ(shown.fullyMiscible, expected.fullyMiscible);
            EXPECT_TRUE(shown.regionAt == expected.regionAt);
            // Leave traces for the next choice to wipe: a named and filled area.
            w.window.pointerPress(forms::RightButton, 0, 300, 380);
            w.window.pointerRelease(forms::RightButton, 0, 300, 380);
            before = i;
        }
    }
}

// The resident set size of this process in bytes.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

TEST(DiagramSequence, AThousandAlternatingChoicesLeaveTheMemoryFlat) {
    ReadyWindow w;
    const auto alternate = [&](int times) {
        for (int i = 0; i < times; ++i) {
            choose(w.window, sixteenChoices[static_cast<std::size_t>(i) % 2 ? 12 : 6]);
            choose(w.window, sixteenChoices[static_cast<std::size_t>(i) % 16]);
        }
    };
    alternate(100); // every diagram's rows and caches are made once
    const long before = residentBytes();
    alternate(1000);
    EXPECT_LT(residentBytes() - before, 1L << 20);
}

} // namespace
} // namespace phasediagram::testing
