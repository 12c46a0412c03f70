#include "forms/qt/application.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_services.h"
#include "forms/qt/window_list.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace forms;

TEST(QtHost, StandardButtonsSpeakChinese) {
    QTranslator translator;
    ASSERT_TRUE(qt::installChineseTranslations(translator));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    QCoreApplication::removeTranslator(&translator);
}

TEST(QtHost, StoredFiltersBecomeOneEntryPerDescription) {
    EXPECT_EQ(qt::nameFilters("All Mpeg Files,Avi|*.mpg;*.mpv;*.avi"),
              QStringList{QStringLiteral("All Mpeg Files,Avi (*.mpg *.mpv *.avi)")});
    EXPECT_EQ(qt::nameFilters("A|*.a|B|*.b").size(), 2);
}

namespace {
const TimerSpec hostTimers[] = {{"Timer1", 0, 20, true}};
} // namespace

TEST(QtHost, WindowFeedsTheFormMouseEventsAndRealTimeTicks) {
    forms::testing::FakeServices fakes;
    Form form(fakes.services,
              {{.name = "Form1", .width = px(100), .height = px(80)}, {}, hostTimers});
    std::vector<std::string> log;
    int ticks = 0;
    form.onMouseDown = [&](const MouseEvent& e) {
        log.push_back("Down" + std::to_string(e.button));
    };
    form.onMouseUp = [&](const MouseEvent& e) { log.push_back("Up" + std::to_string(e.button)); };
    form.onClick = [&] { log.push_back("Click"); };
    form.onDblClick = [&] { log.push_back("DblClick"); };
    form.timer("Timer1", 0).onTimer = [&] {
        if (++ticks == 3) form.timer("Timer1", 0).setEnabled(false);
    };
    form.load();
    qt::FormWindow window(form);
    window.sync();
    EXPECT_EQ(window.size(), QSize(100, 80));

    const QPointF at(10, 10);
    const auto send = [&](QEvent::Type type) {
        QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    EXPECT_EQ(log, (std::vector<std::string>{"Down1", "Up1", "Click", "DblClick", "Up1"}));

    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
    QTest::qWait(80);
    EXPECT_EQ(ticks, 3); // the timer switched itself off after its third tick
}

TEST(QtHost, WindowUnloadedByAnotherWindowsHandlerClosesAtOnce) {
    forms::testing::FakeServices fakes;
    Form main(fakes.services, {{.name = "Main", .width = px(100), .height = px(80)}});
    Form other(fakes.services, {{.name = "Other", .width = px(100), .height = px(80)}});
    main.onClick = [&] {
        other.unload();
        main.unload();
    };
    main.load();
    other.load();
    qt::FormWindow mainWindow(main);
    qt::FormWindow otherWindow(other);
    mainWindow.sync();
    otherWindow.sync();
    mainWindow.show();
    otherWindow.show();

    QTest::mouseClick(&mainWindow, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_FALSE(otherWindow.isVisible());
}

namespace {

const ControlSpec keyControls[] = {{.kind = ControlKind::CommandButton,
                                    .name = "One",
                                    .width = px(40),
                                    .height = px(20),
                                    .tabIndex = 0},
                                   {.kind = ControlKind::CommandButton,
                                    .name = "Two",
                                    .left = px(50),
                                    .width = px(40),
                                    .height = px(20),
                                    .tabIndex = 1}};

} // namespace

TEST(QtHost, TabAndSpaceReachTheFormsOwnFocusAndButtons) {
    forms::testing::FakeServices fakes;
    Form form(fakes.services, {{.name = "Form1", .width = px(100), .height = px(40)}, keyControls});
    int pressed = 0;
    form.control("Two").onClick = [&] { ++pressed; };
    form.load();
    qt::FormWindow window(form);
    window.sync();
    ASSERT_EQ(form.focused(), &form.control("One"));
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(form.focused(), &form.control("Two"));
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(pressed, 2);
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form.focused(), &form.control("One"));
}

TEST(QtHost, TheMenuKeysReachTheFormsContextMenuHandler) {
    forms::testing::FakeServices fakes;
    Form form(fakes.services, {{.name = "Form1", .width = px(100), .height = px(40)}});
    int opened = 0;
    form.onContextMenu = [&] { ++opened; };
    form.load();
    qt::FormWindow window(form);
    window.sync();
    QTest::keyClick(&window, Qt::Key_Menu);
    QTest::keyClick(&window, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_EQ(opened, 2);
}

// The wheel and the scrolling keys reach a scrolling text box through the window.
TEST(QtHost, WheelAndPageKeysScrollATextBox) {
    forms::testing::FakeServices fakes;
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line\r\n";
    const ControlSpec box[] = {{.kind = ControlKind::TextBox,
                                .name = "Text1",
                                .width = px(100),
                                .height = px(80),
                                .caption = text,
                                .multiLine = true,
                                .border = true,
                                .tabIndex = 0,
                                .verticalScrollBar = true}};
    Form form(fakes.services, {{.name = "Form1", .width = px(100), .height = px(80)}, box});
    form.load();
    qt::FormWindow window(form);
    window.sync();
    const QPointF at(40, 40);
    QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    EXPECT_EQ(form.control("Text1").firstLine, 3);
    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(form.control("Text1").firstLine, 0);
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_GT(form.control("Text1").firstLine, 1);
    QTest::keyClick(&window, Qt::Key_End);
    QTest::keyClick(&window, Qt::Key_Down);
    const int last = form.control("Text1").firstLine;
    QTest::keyClick(&window, Qt::Key_PageUp);
    EXPECT_LT(form.control("Text1").firstLine, last);
}

TEST(QtHost, AnEmptyCaptionShowsABlankTitleNotTheProgramsName) {
    QCoreApplication::setApplicationName(QStringLiteral("相图"));
    forms::testing::FakeServices fakes;
    Form form(fakes.services, {{.name = "Form1", .width = px(100), .height = px(40)}});
    qt::FormWindow window(form);
    window.sync();
    // An empty title would make the window system show the program's name instead.
    EXPECT_FALSE(window.windowTitle().isEmpty());
    EXPECT_TRUE(window.windowTitle().trimmed().isEmpty());
    form.caption = "标题";
    window.sync();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("标题"));
    QCoreApplication::setApplicationName(QString());
}

TEST(QtHost, ClosedWindowsLeaveTheWindowList) {
    forms::testing::FakeServices fakes;
    qt::WindowList list;
    const WindowDescription description{{.name = "Form1", .width = px(100), .height = px(40)}};
    std::weak_ptr<Form> closedByUser, unloaded, open;
    {
        auto first = std::make_shared<Form>(fakes.services, description);
        auto second = std::make_shared<Form>(fakes.services, description);
        auto third = std::make_shared<Form>(fakes.services, description);
        closedByUser = first;
        unloaded = second;
        open = third;
        list.showStartWindow(first);
        for (const auto& form : {second, third})
            list.show(form, *first);
    }
    ASSERT_EQ(list.size(), 3u);
    list.windowOf(*closedByUser.lock())->close(); // the close box
    unloaded.lock()->unload();                    // the program unloads it
    static_cast<qt::FormWindow*>(list.windowOf(*unloaded.lock()))->sync();
    QCoreApplication::processEvents();
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(closedByUser.expired());
    EXPECT_TRUE(unloaded.expired());
    EXPECT_FALSE(open.expired());
}
