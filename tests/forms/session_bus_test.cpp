#include "forms/qt/session_bus.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sets the variables a case names and puts back what the process had.
class SessionBusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : variables)
            saved_.emplace_back(name, value(name));
        ASSERT_TRUE(folder_.isValid());
        root_ = folder_.path().toStdString();
        fs::create_directories(root_ + "/run");
        fs::create_directories(root_ + "/bin");
        fs::create_directories(root_ + "/empty");
        std::ofstream(root_ + "/run/bus") << "";
        const std::string launcher = root_ + "/bin/dbus-launch";
        std::ofstream(launcher) << "#!/bin/sh\n";
        fs::permissions(launcher, fs::perms::owner_all);
    }
    void TearDown() override {
        for (const auto& [name, old] : saved_)
            set(name.c_str(), old);
    }
    static std::optional<std::string> value(const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    static void set(const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    }
    // The folders of a colon-separated list of names, each under the test's folder.
    std::optional<std::string> under(const char* names) const {
        if (!names) return std::nullopt;
        std::string list;
        std::string_view rest = names;
        for (;;) {
            const std::size_t colon = rest.find(':');
            list += root_ + '/' + std::string(rest.substr(0, colon));
            if (colon == std::string_view::npos) return list;
            list += ':';
            rest.remove_prefix(colon + 1);
        }
    }

    static constexpr const char* variables[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR",
                                                "PATH"};
    QTemporaryDir folder_;
    std::string root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct Case {
    const char* what;
    std::optional<std::string> address;
    const char* runtimeDir; // a folder under the test's folder, or unset
    const char* path;       // folders under the test's folder, or unset
    bool reachable;
};

} // namespace

// A bus is reachable through an address, the user's bus socket or a launcher on the PATH; with
// none of them, the environment is given an address that fails at once, and one already there is
// kept.
TEST_F(SessionBusTest, ReachableOnlyThroughAnAddressASocketOrALauncher) {
    if (fs::exists("/usr/bin/dbus-launch"))
        GTEST_SKIP() << "this system has dbus-launch: every case reaches a bus";
    const Case cases[] = {
        {"address", "unix:path=/run/user/1000/bus", nullptr, "empty", true},
        {"user bus socket", std::nullopt, "run", "empty", true},
        {"launcher on the path", std::nullopt, "empty", "empty:bin", true},
        {"empty address, no socket, no launcher", "", "empty", "empty", false},
        {"nothing set", std::nullopt, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set("DBUS_SESSION_BUS_ADDRESS", c.address);
        set("XDG_RUNTIME_DIR", under(c.runtimeDir));
        set("PATH", under(c.path));
        EXPECT_EQ(forms::qt::sessionBusReachable(), c.reachable);
        forms::qt::skipUnreachableSessionBus();
        const std::optional<std::string> after = value("DBUS_SESSION_BUS_ADDRESS");
        if (c.reachable)
            EXPECT_EQ(after, c.address);
        else
            EXPECT_EQ(after, std::optional<std::string>("disabled:"));
    }
}
