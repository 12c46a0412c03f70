// Fake outside services for driving forms in tests: scripted answers, recorded calls.
#pragma once

#include "forms/form.h"
#include "forms/services.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms::testing {

// Records every call made to one media-player control.
class FakeMediaPlayer : public MediaPlayer {
  public:
    void setFileName(const std::string& path) override {
        fileName_ = path;
        calls.push_back("FileName=" + path);
    }
    std::string fileName() const override { return fileName_; }
    void setMute(bool muted) override { calls.push_back(muted ? "Mute=-1" : "Mute=0"); }
    void play() override { calls.push_back("Play"); }
    void pause() override { calls.push_back("Pause"); }
    bool showsPicture() const override { return picture; }

    std::vector<std::string> calls;
    bool picture = false;

  private:
    std::string fileName_;
};

// Records every call made to one animated-picture control. Every load succeeds; the test raises
// the end-of-animation event itself.
class FakeAnimatedPicture : public AnimatedPicture {
  public:
    int loadGifFile(const std::string& path) override {
        calls.push_back("LoadGifFile=" + path);
        fileName = path;
        running = true;
        return loaded;
    }
    void startAnimation() override {
        calls.push_back("StartAnimation");
        running = true;
    }
    void stopAnimation() override {
        calls.push_back("StopAnimation");
        running = false;
    }
    bool playing() const override { return running; }
    QImage currentFrame() const override { return frame; }
    // The control reports that its animation has played through.
    void finishPass() {
        if (onAnimationFinished) onAnimationFinished();
    }

    std::vector<std::string> calls;
    std::string fileName; // the file last loaded
    QImage frame;         // what the control shows
    bool running = false;
};

// A modal moment of the fakes: the virtual clock may run on while it is open, as the real one
// does (timers keep ticking while a menu or dialog waits for the user).
struct ModalMoment {
    std::int64_t advanceWhileOpen = 0; // milliseconds of virtual time per moment
    void pass(Form& form) const {
        if (advanceWhileOpen > 0) form.advanceTo(form.now() + advanceWhileOpen);
    }
};

// The mouse as the window system would report it: where a test put it (else where the form last
// saw it) and the buttons held (none unless a test holds some).
class FakePointer : public PointerService {
  public:
    std::optional<QPoint> at;
    int buttons = 0;
    PointerState state(Form& form) override { return {at.value_or(form.lastPointer()), buttons}; }
};

class FakePopupMenu : public PopupMenuService, public ModalMoment {
  public:
    // Each popup answers with the next scripted choice: a function that picks an item of the
    // menu, or nothing to dismiss it. With no script left the menu is dismissed.
    std::deque<std::function<MenuItem*(MenuItem&)>> script;
    struct Shown {
        std::string menu;
        QPoint at;
    };
    std::vector<Shown> shown;

    MenuItem* popup(Form& form, MenuItem& menu, QPoint at) override {
        shown.push_back({menu.name, at});
        pass(form);
        if (script.empty()) return nullptr;
        auto choose = std::move(script.front());
        script.pop_front();
        return choose ? choose(menu) : nullptr;
    }
    // A script step that picks the item of this name and index.
    static std::function<MenuItem*(MenuItem&)> pick(std::string name, int index = -1) {
        return [name = std::move(name), index](MenuItem& menu) { return menu.find(name, index); };
    }
};

class FakeMessageBox : public MessageBoxService, public ModalMoment {
  public:
    struct Shown {
        std::string text;
        MessageBoxButtons buttons;
        std::string title;
        MessageBoxIcon icon = MessageBoxIcon::None;
    };
    std::vector<Shown> shown;
    std::deque<MessageBoxResult> answers;

    MessageBoxResult show(Form& form, const std::string& text, MessageBoxButtons buttons,
                          const std::string& title) override {
        return showWithIcon(form, text, buttons, title, MessageBoxIcon::None);
    }
    MessageBoxResult showWithIcon(Form& form, const std::string& text, MessageBoxButtons buttons,
                                  const std::string& title, MessageBoxIcon icon) override {
        shown.push_back({text, buttons, title, icon});
        pass(form);
        form.endModalMoment();
        if (answers.empty()) return MessageBoxResult::Ok;
        const MessageBoxResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class FakeDialogs : public DialogService, public ModalMoment {
  public:
    std::vector<OpenFileRequest> openRequests;
    std::deque<std::string> openAnswers; // "" cancels
    std::vector<Colour> colourRequests;
    std::deque<std::optional<Colour>> colourAnswers; // nothing cancels

    std::string openFile(Form& form, const OpenFileRequest& request) override {
        openRequests.push_back(request);
        pass(form);
        form.endModalMoment();
        if (openAnswers.empty()) return {};
        std::string answer = openAnswers.front();
        openAnswers.pop_front();
        return answer;
    }
    std::optional<Colour> chooseColour(Form& form, Colour initial) override {
        colourRequests.push_back(initial);
        pass(form);
        form.endModalMoment();
        if (colourAnswers.empty()) return std::nullopt;
        const auto answer = colourAnswers.front();
        colourAnswers.pop_front();
        return answer;
    }
};

class FakeProcesses : public ProcessService {
  public:
    std::vector<std::string> started;
    bool succeeds = true;
    bool startDetached(const std::string& program) override {
        started.push_back(program);
        return succeeds;
    }
};

class FakeSettings : public SettingsService {
  public:
    std::map<std::string, std::string> values; // "key\value" → text
    std::optional<std::string> read(const std::string& key, const std::string& value) override {
        const auto found = values.find(key + "\\" + value);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
};

// Loads the windows a form shows and keeps them, off any screen.
class FakeWindows : public WindowService {
  public:
    // Every window shown, in order, closed ones included, so a test can still inspect them.
    std::vector<std::shared_ptr<Form>> shown;
    // The opener of each window shown, in the same order.
    std::vector<Form*> openers;
    std::vector<Form*> activated;
    void show(std::shared_ptr<Form> form, Form& opener) override {
        form->load();
        shown.push_back(std::move(form));
        openers.push_back(&opener);
    }
    void activate(Form& form) override { activated.push_back(&form); }
    void close(Form& form) override { form.unload(); }
};

// All fakes together, with every media player created kept for inspection.
struct FakeServices {
    FakePopupMenu popupMenu;
    FakeMessageBox messageBox;
    FakeDialogs dialogs;
    FakeProcesses processes;
    FakeSettings settings;
    FakeWindows windows;
    FakePointer pointer;
    std::vector<FakeMediaPlayer*> players;
    std::vector<FakeAnimatedPicture*> animations;
    Services services{&popupMenu,
                      &messageBox,
                      &dialogs,
                      &processes,
                      &settings,
                      [this] {
                          auto player = std::make_unique<FakeMediaPlayer>();
                          players.push_back(player.get());
                          return std::unique_ptr<MediaPlayer>(std::move(player));
                      },
                      &windows,
                      [this] {
                          auto animation = std::make_unique<FakeAnimatedPicture>();
                          animations.push_back(animation.get());
                          return std::unique_ptr<AnimatedPicture>(std::move(animation));
                      },

                      &pointer};
};

} // namespace forms::testing
