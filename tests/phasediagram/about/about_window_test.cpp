#include "phasediagram/about/about_window.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace phasediagram::about;
using namespace forms::testing;

namespace {

struct AboutTest : ::testing::Test {
    FakeServices fakes;
    AboutWindow window{fakes.services};
    QTemporaryDir folder;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        window.load();
    }
    std::string path(const char* name) const {
        return QDir(folder.path()).filePath(name).toStdString();
    }
    std::string makeFile(const char* name) const {
        QFile file(QString::fromStdString(path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path(name);
    }
    void clickControl(const char* name) {
        const forms::Control& c = window.control(name);
        click(window, c.left + c.width / 2, c.top + c.height / 2);
    }
};

TEST_F(AboutTest, LoadNamesTheProgramAndItsVersion) {
    EXPECT_EQ(window.caption, "关于 相图");
    EXPECT_EQ(window.control("lblTitle").caption, "相图");
    EXPECT_EQ(window.control("lblVersion").caption, "版本 1.0.40");
    EXPECT_EQ(window.focused(), &window.control("cmdOK"));
}

TEST_F(AboutTest, OkButtonEnterAndEscCloseTheWindow) {
    for (const char* keys : {"", "Return", "Enter", "Esc"}) {
        FakeServices services;
        AboutWindow about{services.services};
        about.load();
        if (*keys) {
            EXPECT_TRUE(about.shortcut(keys)) << keys;
        } else {
            const forms::Control& ok = about.control("cmdOK");
            click(about, ok.left + 5, ok.top + 5);
        }
        EXPECT_TRUE(about.unloaded()) << keys;
    }
}

// Each row: the two stored settings (nothing where absent, "@name" for a file made in the
// folder, "@" for the folder itself) and what the window starts, or "" for the error box.
struct SysInfoCase {
    const char* name;
    std::optional<const char*> toolPath;
    std::optional<const char*> toolFolder;
    const char* fileInFolder; // made in the folder before the click, or nullptr
    const char* started;      // "@name" in the folder, or "" for the error box
};

const SysInfoCase sysInfoCases[] = {
    {"no setting", std::nullopt, std::nullopt, nullptr, ""},
    {"full file name", "@tool", std::nullopt, "tool", "@tool"},
    {"full file name wins over folder", "@tool", "@", "tool", "@tool"},
    {"full file name of a missing file", "@tool", std::nullopt, nullptr, ""},
    {"empty full file name", "", std::nullopt, nullptr, ""},
    {"folder with the tool", std::nullopt, "@", "MSINFO32.EXE", "@MSINFO32.EXE"},
    {"folder without the tool", std::nullopt, "@", "other.exe", ""},
    {"missing folder", std::nullopt, "@nowhere", nullptr, ""},
};

TEST_F(AboutTest, SystemInformationStartsTheRecordedToolOrShowsTheErrorBox) {
    for (const SysInfoCase& c : sysInfoCases) {
        SCOPED_TRACE(c.name);
        FakeServices services;
        AboutWindow about{services.services};
        about.load();
        QTemporaryDir dir;
        const auto resolve = [&](const char* v) {
            std::string s = v;
            if (s.starts_with("@"))
                return QDir(dir.path()).filePath(QString::fromStdString(s.substr(1))).toStdString();
            return s;
        };
        if (c.fileInFolder) {
            QFile file(
                QString::fromStdString(resolve((std::string("@") + c.fileInFolder).c_str())));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        if (c.toolPath)
            services.settings.values[std::string(toolPathKey) + "\\" + toolPathValue] =
                resolve(*c.toolPath);
        if (c.toolFolder)
            services.settings.values[std::string(toolFolderKey) + "\\" + toolFolderValue] =
                resolve(*c.toolFolder);

        const forms::Control& button = about.control("cmdSysInfo");
        click(about, button.left + 5, button.top + 5);

        EXPECT_FALSE(about.unloaded());
        if (*c.started) {
            EXPECT_EQ(services.processes.started, std::vector<std::string>{resolve(c.started)});
            EXPECT_TRUE(services.messageBox.shown.empty());
        } else {
            EXPECT_TRUE(services.processes.started.empty());
            ASSERT_EQ(services.messageBox.shown.size(), 1u);
            EXPECT_EQ(services.messageBox.shown[0].text, "此时系统信息不可用");
            EXPECT_EQ(services.messageBox.shown[0].buttons, forms::MessageBoxButtons::Ok);
            EXPECT_EQ(services.messageBox.shown[0].title, ""); // the application title shows
        }
    }
}

TEST_F(AboutTest, AFailedStartShowsTheErrorBoxAndKeepsTheWindowOpen) {
    fakes.settings.values[std::string(toolPathKey) + "\\" + toolPathValue] = makeFile("tool");
    fakes.processes.succeeds = false;
    window.StartSysInfo();
    EXPECT_EQ(fakes.processes.started.size(), 1u);
    ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
    EXPECT_EQ(fakes.messageBox.shown[0].text, "此时系统信息不可用");
    EXPECT_FALSE(window.unloaded());
}

TEST_F(AboutTest, GetKeyValueGivesTheTextOrEmptiesIt) {
    fakes.settings.values["K\\V"] = "C:\\Tools";
    std::string text = "old";
    EXPECT_TRUE(window.GetKeyValue("K", "V", text));
    EXPECT_EQ(text, "C:\\Tools");
    EXPECT_FALSE(window.GetKeyValue("K", "Other", text));
    EXPECT_EQ(text, "");
}

} // namespace
