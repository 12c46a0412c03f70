#include "phasediagram/about/about_window.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace phasediagram::about;
using namespace forms::testing;

namespace {

// The about window on fake services, with a folder of its own for the files the settings name.
struct About {
    FakeServices fakes;
    AboutWindow window{fakes.services};
    QTemporaryDir folder;

    About() { window.load(); }
    // A name in the folder ("" is the folder itself).
    std::string inFolder(const std::string& name) const {
        return name.empty()
                   ? folder.path().toStdString()
                   : QDir(folder.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    void makeFile(const std::string& name) const {
        QFile file(QString::fromStdString(inFolder(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    void setting(const char* key, const char* value, const std::string& text) {
        fakes.settings.values[std::string(key) + "\\" + value] = text;
    }
    void click(const char* button) {
        const forms::Control& c = window.control(button);
        forms::testing::click(window, c.left + c.width / 2, c.top + c.height / 2);
    }
    void expectErrorBoxOnly() const {
        EXPECT_TRUE(fakes.processes.started.empty());
        ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
        EXPECT_EQ(fakes.messageBox.shown[0].text, "此时系统信息不可用");
        EXPECT_EQ(fakes.messageBox.shown[0].buttons, forms::MessageBoxButtons::Ok);
        EXPECT_EQ(fakes.messageBox.shown[0].title, ""); // the application title shows
        EXPECT_FALSE(window.unloaded());
    }
};

TEST(AboutWindow, LoadNamesTheProgramAndItsVersion) {
    About about;
    EXPECT_EQ(about.window.caption, "关于 相图");
    EXPECT_EQ(about.window.control("lblTitle").caption, "相图");
    EXPECT_EQ(about.window.control("lblVersion").caption, "版本 1.0.40");
    EXPECT_EQ(about.window.focused(), &about.window.control("cmdOK"));
}

TEST(AboutWindow, OkButtonEnterAndEscCloseTheWindow) {
    About clicked;
    clicked.click("cmdOK");
    EXPECT_TRUE(clicked.window.unloaded());
    for (const char* keys : {"Return", "Enter", "Esc"}) {
        About about;
        EXPECT_TRUE(about.window.shortcut(keys)) << keys;
        EXPECT_TRUE(about.window.unloaded()) << keys;
    }
}

// The two stored settings (absent, or a name in the folder, "" for the folder itself), the file
// made in the folder, and the file started ("" for the error box).
struct SysInfoCase {
    const char* name;
    std::optional<std::string> toolPath;
    std::optional<std::string> toolFolder;
    std::optional<std::string> file;
    std::optional<std::string> started;
};

TEST(AboutWindow, SystemInformationStartsTheRecordedToolOrShowsTheErrorBox) {
    const SysInfoCase cases[] = {
        {"no setting", {}, {}, {}, {}},
        {"full file name", "tool", {}, "tool", "tool"},
        {"full file name before the folder", "tool", "", "tool", "tool"},
        {"full file name of a missing file", "tool", {}, {}, {}},
        {"full file name of a folder", "", {}, {}, {}},
        {"folder with the tool", {}, "", "MSINFO32.EXE", "MSINFO32.EXE"},
        {"folder without the tool", {}, "", "other.exe", {}},
        {"missing folder", {}, "nowhere", {}, {}},
    };
    for (const SysInfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        About about;
        if (c.file) about.makeFile(*c.file);
        if (c.toolPath) about.setting(toolPathKey, toolPathValue, about.inFolder(*c.toolPath));
        if (c.toolFolder)
            about.setting(toolFolderKey, toolFolderValue, about.inFolder(*c.toolFolder));
        about.click("cmdSysInfo");
        if (c.started) {
            EXPECT_EQ(about.fakes.processes.started,
                      std::vector<std::string>{about.inFolder(*c.started)});
            EXPECT_TRUE(about.fakes.messageBox.shown.empty());
        } else {
            about.expectErrorBoxOnly();
        }
    }
}

TEST(AboutWindow, AnEmptyPathOrAFailedStartShowsTheErrorBox) {
    About empty;
    empty.setting(toolPathKey, toolPathValue, "");
    empty.window.StartSysInfo();
    empty.expectErrorBoxOnly();

    About failing;
    failing.makeFile("tool");
    failing.setting(toolPathKey, toolPathValue, failing.inFolder("tool"));
    failing.fakes.processes.succeeds = false;
    failing.window.StartSysInfo();
    EXPECT_EQ(failing.fakes.processes.started.size(), 1u);
    ASSERT_EQ(failing.fakes.messageBox.shown.size(), 1u);
    EXPECT_EQ(failing.fakes.messageBox.shown[0].text, "此时系统信息不可用");
    EXPECT_FALSE(failing.window.unloaded());
}

TEST(AboutWindow, GetKeyValueGivesTheTextOrEmptiesIt) {
    About about;
    about.setting("K", "V", "C:\\Tools");
    std::string text = "old";
    EXPECT_TRUE(about.window.GetKeyValue("K", "V", text));
    EXPECT_EQ(text, "C:\\Tools");
    EXPECT_FALSE(about.window.GetKeyValue("K", "Other", text));
    EXPECT_EQ(text, "");
}

// The separator lies at 1800 twips, pixel row 120: a grey row with a white row just below it,
// and the window's background above and below the pair, along its whole length.
TEST(AboutWindow, SeparatorLooksEtched) {
    About about;
    const QImage image = about.window.render();
    const QRgb background = image.pixel(200, 110);
    for (int x : {8, 200, 377}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(image.pixel(x, 119), background);
        EXPECT_EQ(image.pixel(x, 120), qRgb(0x80, 0x80, 0x80));
        EXPECT_EQ(image.pixel(x, 121), qRgb(0xff, 0xff, 0xff));
        EXPECT_EQ(image.pixel(x, 122), background);
    }
}

} // namespace
