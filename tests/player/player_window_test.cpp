#include "player/player_window.h"

#include "forms/program_folder.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace forms;
using namespace forms::testing;
using player::Kavimo;
using player::PlayerBuild;

namespace {

using colours::green;
using colours::white;

struct KavimoTest : ::testing::Test {
    FakeServices fakes;
    Kavimo form{fakes.services, PlayerBuild{.defaultClipName = "\\morvik.avi"}};

    void SetUp() override { form.load(); }
    FakeMediaPlayer& player() { return playerOf<FakeMediaPlayer>(form.control("MediaPlayer1")); }
    // Opens the menu with a right click on the bare window and picks an item.
    void choose(const std::string& item) {
        fakes.popupMenu.script.push_back(FakePopupMenu::pick(item));
        click(form, 5, 200, RightButton);
    }
    std::vector<std::string> shownItems() {
        std::vector<std::string> names;
        for (const auto& item : form.menu("mnuF").children())
            if (item->visible) names.push_back(item->name);
        return names;
    }
};

TEST_F(KavimoTest, OpensAtStartSizeWithTheDefaultClipInTheCaption) {
    EXPECT_EQ(form.width, 7380);
    EXPECT_EQ(form.height, 6000);
    const std::string clip = programFile("\\morvik.avi");
    EXPECT_EQ(clip, programFolder() + "/morvik.avi");
    EXPECT_EQ(form.caption, clip);
    // The clip is put once and starts by itself: no Play follows.
    EXPECT_EQ(player().calls, std::vector<std::string>{"FileName=" + clip});
    EXPECT_FALSE(form.control("MediaPlayer1").visible);
    EXPECT_FALSE(form.minButton);
    EXPECT_FALSE(form.maxButton);
    EXPECT_EQ(form.border, BorderStyle::Sizable);
}

TEST(KavimoBuild, WidthOnlyLoadGetsTheSameHeightFromTheProportionRule) {
    FakeServices fakes;
    Kavimo form{fakes.services, {.defaultClipName = "\\zumbra.mpg", .loadSetsHeight = false}};
    EXPECT_EQ(form.height, 6600);
    form.load();
    EXPECT_EQ(form.width, 7380);
    EXPECT_EQ(form.height, 6000);
    EXPECT_EQ(form.caption, programFolder() + "/zumbra.mpg");
}

TEST_F(KavimoTest, MenuStartsWithMuteAndPauseOffered) {
    const MenuItem& top = form.menu("mnuF");
    EXPECT_FALSE(top.visible);
    EXPECT_EQ(top.caption, "文件");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"mnu6", "静    音"}, {"mnu7", "声    音"},    {"mnu2", "继    续"}, {"mnu3", "暂    停"},
        {"mnuFgt3", "-"},     {"mnuOpen", "打    开"}, {"mnu1", "结    束"}};
    ASSERT_EQ(top.children().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(top.children()[i]->name, expected[i].first);
        EXPECT_EQ(top.children()[i]->caption, expected[i].second);
    }
    EXPECT_EQ(shownItems(),
              (std::vector<std::string>{"mnu6", "mnu3", "mnuFgt3", "mnuOpen", "mnu1"}));
}

TEST_F(KavimoTest, GreenWindowWithWhiteCaptionsAndNothingElse) {
    form.resizeTo(9000, 9000);
    const QImage shown = form.render();
    const Control& top = form.control("Label1");
    const Control& bottom = form.control("Label2");
    EXPECT_EQ(top.caption, "Vantoria");
    EXPECT_EQ(bottom.caption, "QMT");
    const auto inside = [](const Control& c, int x, int y) {
        return x >= c.left && x < c.left + c.width && y >= c.top && y < c.top + c.height;
    };
    int whiteInTop = 0, whiteInBottom = 0;
    for (int y = 0; y < 481; ++y)
        for (int x = 0; x < 600; ++x) {
            const Colour pixel = shownPixel(shown, x, y);
            if (pixel == white) {
                whiteInTop += inside(top, x, y);
                whiteInBottom += inside(bottom, x, y);
            }
            // The hidden player leaves the window's green: only the captions' text differs.
            if (pixel != green) {
                ASSERT_TRUE(inside(top, x, y) || inside(bottom, x, y)) << x << "," << y;
            }
        }
    EXPECT_GT(whiteInTop, 50);
    EXPECT_GT(whiteInBottom, 30);
}

struct Proportion {
    float width;           // twips the user sizes the window to
    float keptWidth;       // twips the window keeps
    double expectedHeight; // twips the rule gives
};

void PrintTo(const Proportion& p, std::ostream* out) {
    *out << "width " << p.width;
}

class ProportionRule : public KavimoTest, public ::testing::WithParamInterface<Proportion> {};

TEST_P(ProportionRule, HeightFollowsWidthAndTheLayoutFollowsBoth) {
    const Proportion p = GetParam();
    form.resizeTo(p.width, 3000);
    EXPECT_EQ(form.width, p.keptWidth);
    EXPECT_DOUBLE_EQ(form.height, p.expectedHeight);
    const float w = p.keptWidth / 15, h = static_cast<float>(p.expectedHeight / 15);
    const Control& top = form.control("Label1");
    const Control& bottom = form.control("Label2");
    const Control& clip = form.control("MediaPlayer1");
    EXPECT_FLOAT_EQ(top.left, (w - 177) / 2);
    EXPECT_FLOAT_EQ(top.top, -5);
    EXPECT_FLOAT_EQ(bottom.left, (w - 73) / 2);
    EXPECT_FLOAT_EQ(bottom.top, h - 20);
    EXPECT_FLOAT_EQ(clip.left, 20);
    EXPECT_FLOAT_EQ(clip.top, 20);
    EXPECT_FLOAT_EQ(clip.width, w - 40);
    EXPECT_FLOAT_EQ(clip.height, h - 40);
    // The window shows at the size the rule kept.
    EXPECT_EQ(form.render().size(), QSize(pixelOf(w), pixelOf(h)));
    // A second pass of the rule keeps the size it set.
    form.resizeTo(form.width, form.height);
    EXPECT_DOUBLE_EQ(form.height, p.expectedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ProportionRule,
    ::testing::Values(Proportion{7380, 7380, 6000}, Proportion{9000, 9000, 7215},
                      Proportion{12780, 12780, 10050}, Proportion{8625, 8625, 6933.75},
                      // the widest place: the 16-bit product is 32766
                      Proportion{12782, 12782, 10051.5},
                      // beyond it the window is held there; the product would overflow
                      Proportion{12795, 12782, 10051.5}, Proportion{30000, 12782, 10051.5},
                      // narrower than the offset: a negative product
                      Proportion{1500, 1500, 1590},
                      // too small for the player's margins: its height goes below zero
                      Proportion{150, 150, 577.5}));

struct MenuRelease {
    const char* where;
    float x, y;
    bool picture; // the player shows a clip's picture
    int button;
    bool opens;
};

void PrintTo(const MenuRelease& r, std::ostream* out) {
    *out << r.where << " button " << r.button << (r.picture ? " with picture" : "");
}

class MenuOnRelease : public KavimoTest, public ::testing::WithParamInterface<MenuRelease> {};

TEST_P(MenuOnRelease, OpensAtThePointer) {
    const MenuRelease r = GetParam();
    player().picture = r.picture;
    click(form, r.x, r.y, r.button);
    ASSERT_EQ(fakes.popupMenu.shown.size(), r.opens ? 1u : 0u);
    if (r.opens) {
        EXPECT_EQ(fakes.popupMenu.shown[0].menu, "mnuF");
        EXPECT_EQ(fakes.popupMenu.shown[0].at,
                  QPoint(static_cast<int>(r.x), static_cast<int>(r.y)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Releases, MenuOnRelease,
    ::testing::Values(
        // the bare window: any button
        MenuRelease{"margin", 5, 200, false, LeftButton, true},
        MenuRelease{"margin", 5, 200, false, RightButton, true},
        MenuRelease{"margin", 5, 200, false, MiddleButton, true},
        // the player's place with no picture is bare window too
        MenuRelease{"hidden player", 200, 200, false, LeftButton, true},
        // a player showing its picture takes the mouse: only the right button opens the menu
        MenuRelease{"player", 200, 200, true, RightButton, true},
        MenuRelease{"player", 200, 200, true, LeftButton, false},
        MenuRelease{"player", 200, 200, true, MiddleButton, false},
        // the inset around a picture is still the window
        MenuRelease{"inset", 10, 200, true, LeftButton, true},
        // the captions take their own events and have no handlers
        MenuRelease{"top caption", 246, 5, false, RightButton, false},
        MenuRelease{"bottom caption", 246, 385, false, LeftButton, false}),
    [](const auto& info) {
        std::string name = std::string(info.param.where) + "_" + std::to_string(info.param.button) +
                           (info.param.picture ? "_picture" : "");
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// The keyboard's way to the menu: the context-menu key and Shift+F10 open it at the pointer,
// again after each dismissal.
TEST_F(KavimoTest, MenuKeysOpenTheMenu) {
    fakes.pointer.at = QPoint(120, 80);
    EXPECT_TRUE(form.keyPress({Key::Menu}));
    EXPECT_TRUE(form.keyPress({Key::F10, ShiftKey}));
    EXPECT_FALSE(form.keyPress({Key::F10})); // F10 alone opens nothing
    ASSERT_EQ(fakes.popupMenu.shown.size(), 2u);
    for (const auto& shown : fakes.popupMenu.shown) {
        EXPECT_EQ(shown.menu, "mnuF");
        EXPECT_EQ(shown.at, QPoint(120, 80));
    }
    fakes.popupMenu.script.push_back(FakePopupMenu::pick("mnu3"));
    form.keyPress({Key::Menu});
    EXPECT_EQ(player().calls.back(), "Pause");
}

TEST_F(KavimoTest, TogglePairsCallThePlayerAndSwapTheirItems) {
    struct Step {
        const char* item;
        const char* call;
        std::vector<std::string> shown;
    };
    const Step steps[] = {
        {"mnu6", "Mute=-1", {"mnu7", "mnu3", "mnuFgt3", "mnuOpen", "mnu1"}},
        {"mnu3", "Pause", {"mnu7", "mnu2", "mnuFgt3", "mnuOpen", "mnu1"}},
        {"mnu7", "Mute=0", {"mnu6", "mnu2", "mnuFgt3", "mnuOpen", "mnu1"}},
        {"mnu2", "Play", {"mnu6", "mnu3", "mnuFgt3", "mnuOpen", "mnu1"}},
    };
    for (const Step& step : steps) {
        choose(step.item);
        EXPECT_EQ(player().calls.back(), step.call) << step.item;
        EXPECT_EQ(shownItems(), step.shown) << step.item;
    }
    EXPECT_EQ(player().calls.size(), 5u); // the load's FileName and one call per step
}

TEST_F(KavimoTest, OpenPlaysTheChosenClipAndKeepsCaptionAndToggles) {
    const std::string caption = form.caption;
    choose("mnu6");
    choose("mnu3");
    fakes.dialogs.openAnswers.push_back("/clips/other.mpg");
    choose("mnuOpen");
    ASSERT_EQ(fakes.dialogs.openRequests.size(), 1u);
    const OpenFileRequest& asked = fakes.dialogs.openRequests[0];
    EXPECT_EQ(asked.title, "请选择动画文件");
    EXPECT_EQ(asked.filter, "All Mpeg Files,Avi|*.mpg;*.mpv;*.avi");
    EXPECT_EQ(asked.fileName, "");
    EXPECT_EQ(player().calls.back(), "FileName=/clips/other.mpg");
    EXPECT_EQ(player().fileName(), "/clips/other.mpg");
    EXPECT_EQ(form.caption, caption);
    EXPECT_EQ(shownItems(),
              (std::vector<std::string>{"mnu7", "mnu2", "mnuFgt3", "mnuOpen", "mnu1"}));
    // Continue after the open plays the new clip on and offers pause again.
    choose("mnu2");
    EXPECT_EQ(player().calls.back(), "Play");
    EXPECT_EQ(shownItems(),
              (std::vector<std::string>{"mnu7", "mnu3", "mnuFgt3", "mnuOpen", "mnu1"}));
}

TEST_F(KavimoTest, CancelledOpenChangesNothing) {
    choose("mnu3");
    const auto callsBefore = player().calls;
    const auto shownBefore = shownItems();
    fakes.dialogs.openAnswers.push_back("");
    choose("mnuOpen");
    EXPECT_EQ(fakes.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(player().calls, callsBefore);
    EXPECT_EQ(player().fileName(), programFile("\\morvik.avi"));
    EXPECT_EQ(form.caption, programFile("\\morvik.avi"));
    EXPECT_EQ(shownItems(), shownBefore);
}

TEST_F(KavimoTest, EndUnloadsTheWindowAndSilencesThePlayer) {
    choose("mnu1");
    EXPECT_TRUE(form.unloaded());
    EXPECT_EQ(player().calls.back(), "FileName=");
}

} // namespace
