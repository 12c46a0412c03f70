// The clip player's open dialog, the real one on the offscreen platform, under a scratch home: it
// opens any clip, whatever its name, changes no file, and leaves nothing in the user's folders.
#include "forms/qt/qt_services.h"
#include "player/player_window.h"
#include "tests/support/fake_services.h"
#include "tests/support/harness.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace forms;
using namespace forms::testing;

namespace {

// The user's folders point into a scratch home for the whole test program, set before anything
// reads the user's settings. Library caches (the fonts') go elsewhere: they are not the program's.
class ScratchHome : public ::testing::Environment {
  public:
    void SetUp() override {
        home_ = std::make_unique<QTemporaryDir>();
        caches_ = std::make_unique<QTemporaryDir>();
        const QString home = home_->path();
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
        qputenv("XDG_STATE_HOME", QFile::encodeName(home + QStringLiteral("/.local/state")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(caches_->path()));
    }
    void TearDown() override {
        home_.reset();
        caches_.reset();
    }
    static QStringList filesInHome() {
        QStringList found;
        QDirIterator it(home_->path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

  private:
    static inline std::unique_ptr<QTemporaryDir> home_, caches_;
};

const auto* const scratchHome = ::testing::AddGlobalTestEnvironment(new ScratchHome);

const QString quotedName = QStringLiteral("say \"cheese\".avi");

// The names in a folder, sorted.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

struct PlayerOpenDialogTest : ::testing::Test {
    FakeServices fakes;
    qt::QtDialogService dialogs{[](Form&) -> QWidget* { return nullptr; }};
    std::unique_ptr<player::Kavimo> player;
    QTemporaryDir clips;
    QTimer messageBoxes;
    QStringList messages;

    void SetUp() override {
        for (const QString& name : {quotedName, QStringLiteral("plain.avi")}) {
            QFile file(clips.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(clips.path()).mkdir(QStringLiteral("folder")));
        fakes.services.dialogs = &dialogs;
        player = std::make_unique<player::Kavimo>(
            fakes.services, player::PlayerBuild{.defaultClipName = "\\morvik.avi"});
        player->load();
        clipPlayer().calls.clear();
        // A message box the dialog shows is noted and answered yes (a question whether to
        // delete, too).
        QObject::connect(&messageBoxes, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->done(QMessageBox::Yes);
            }
        });
        messageBoxes.start(10);
    }

    FakeMediaPlayer& clipPlayer() {
        return playerOf<FakeMediaPlayer>(player->control("MediaPlayer1"));
    }

    // Chooses 打开 from the menu and runs `step` on the dialog, in the clips' folder, once it
    // shows and lists the folder; the step closes it.
    void openWith(const std::function<void(QFileDialog&)>& step) {
        QTimer::singleShot(0, [this, step] {
            QFileDialog* dialog = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&dialog] {
                dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr;
            }));
            dialog->setDirectory(clips.path());
            ASSERT_TRUE(QTest::qWaitFor([&] { return itemOf(*dialog, quotedName).isValid(); }));
            step(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        player->menu("mnuOpen").onClick();
    }

    // Opens the list's context menu at a point and runs every command it offers.
    static void triggerContextMenu(QAbstractItemView& list, QPoint at) {
        bool ran = false;
        QTimer menuShows;
        QObject::connect(&menuShows, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            menuShows.stop();
            const QList<QAction*> commands = menu->actions();
            menu->close();
            for (QAction* command : commands)
                if (command->isEnabled()) command->trigger();
            ran = true;
        });
        menuShows.start(10);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &request);
        ASSERT_TRUE(QTest::qWaitFor([&ran] { return ran; }));
    }

    static QAbstractItemView& listOf(QFileDialog& dialog) {
        return *dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    }

    static QModelIndex itemOf(QFileDialog& dialog, const QString& name) {
        QAbstractItemView& list = listOf(dialog);
        const QAbstractItemModel& model = *list.model();
        for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
            const QModelIndex item = model.index(row, 0, list.rootIndex());
            if (item.data().toString() == name) return item;
        }
        return {};
    }
};

TEST_F(PlayerOpenDialogTest, OpensAClipWhoseNameHoldsQuotesTypedOrDoubleClicked) {
    const std::function<void(QFileDialog&)> ways[] = {
        [](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(name, quotedName);
            QTest::keyClick(name, Qt::Key_Return);
        },
        [](QFileDialog& dialog) {
            QAbstractItemView& list = listOf(dialog);
            const QModelIndex item = itemOf(dialog, quotedName);
            list.scrollTo(item);
            const QPoint at = list.visualRect(item).center();
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        },
    };
    for (const auto& way : ways) {
        openWith(way);
        EXPECT_EQ(clipPlayer().calls,
                  std::vector<std::string>{"FileName=" + clips.filePath(quotedName).toStdString()});
        clipPlayer().calls.clear();
    }
    EXPECT_EQ(messages.join(u'|').toStdString(), "");
    EXPECT_EQ(ScratchHome::filesInHome().join(u'|').toStdString(), "");
}

TEST_F(PlayerOpenDialogTest, ChangesNoFileAndWritesNothing) {
    const QStringList before = namesIn(clips.path());
    openWith([](QFileDialog& dialog) {
        // Every command of its context menus, over a file and over the bare list.
        QAbstractItemView& list = listOf(dialog);
        const QModelIndex item = itemOf(dialog, quotedName);
        list.setCurrentIndex(item);
        for (const QPoint at :
             {list.visualRect(item).center(),
              QPoint(list.viewport()->width() - 2, list.viewport()->height() - 2)})
            triggerContextMenu(list, at);
        // The keys that delete and rename.
        list.setCurrentIndex(item);
        QTest::keyClick(list.viewport(), Qt::Key_Delete);
        QTest::keyClick(list.viewport(), Qt::Key_F2);
        // A name editor opened over the item would take a new name.
        if (QWidget* editor = QApplication::focusWidget(); editor && list.isAncestorOf(editor)) {
            QTest::keyClicks(editor, QStringLiteral("x"));
            QTest::keyClick(editor, Qt::Key_Return);
        }
        dialog.reject();
    });
    EXPECT_EQ(clipPlayer().calls, std::vector<std::string>{}) << "a cancel opens nothing";
    EXPECT_EQ(namesIn(clips.path()).join(u'|').toStdString(), before.join(u'|').toStdString());
    EXPECT_EQ(messages.join(u'|').toStdString(), "");
    EXPECT_EQ(ScratchHome::filesInHome().join(u'|').toStdString(), "");
}

} // namespace
