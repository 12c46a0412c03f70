#include "forms/qt/application.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_services.h"
#include "forms/units.h"
#include "tests/support/fake_services.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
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
