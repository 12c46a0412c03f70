#include "player/player_window.h"

#include "forms/numeric.h"
#include "forms/program_folder.h"
#include "forms/units.h"

#include <algorithm>
#include <utility>

namespace player {

using namespace forms;

namespace {

constexpr int startWidth = 7380, startHeight = 6000; // twips; they keep the proportion rule
constexpr float playerInset = 20;                    // pixels on every side of the player
constexpr float label1Top = -5;                      // pixels

} // namespace

Kavimo::Kavimo(Services& services, PlayerBuild build)
    : Form(services, windowDescription(build)), build_(std::move(build)) {
    onLoad = [this] { InitPlayerWindow(); };
    onResize = [this] { KeepWindowProportion(); };
    onMouseUp = [this](const MouseEvent& e) { ShowMenuFromWindow(e); };
    control("MediaPlayer1").onMouseUp = [this](const MouseEvent& e) { ShowMenuFromPlayer(e); };
    onContextMenu = [this] { ShowMenuFromKeyboard(); };
    menu("mnu6").onClick = [this] { MuteSound(); };
    menu("mnu7").onClick = [this] { RestoreSound(); };
    menu("mnu2").onClick = [this] { ContinuePlayback(); };
    menu("mnu3").onClick = [this] { PausePlayback(); };
    menu("mnuOpen").onClick = [this] { OpenClipFile(); };
    menu("mnu1").onClick = [this] { EndPlayer(); };
}

MediaPlayer& Kavimo::clipPlayer() {
    return *control("MediaPlayer1").player;
}

void Kavimo::InitPlayerWindow() {
    // Setting the window's size raises Resize, as the window's own size properties do. A build
    // that sets the width alone gets its height from the proportion rule.
    resizeTo(startWidth, build_.loadSetsHeight ? startHeight : height);
    control("Label1").top = label1Top;
    CentreCaptions();
    // Not checked for existence and not followed by Play: the player starts the clip itself.
    clipPlayer().setFileName(programFile(build_.defaultClipName));
    FitPlayer();
    caption = clipPlayer().fileName();
}

// The window proportion rule: the height follows the width. The product is a 16-bit integer
// and the quarter is kept in double precision (width 8625 gives 6933.75).
void Kavimo::KeepWindowProportion() {
    // Past the limit the product would overflow: the window is held at its widest place.
    const float keptWidth = std::min(width, static_cast<float>(widthLimit));
    const Integer product = cint(cint(keptWidth - proportionOffset) * 3.0);
    const auto keptHeight = static_cast<float>(product / 4.0 + proportionOffset);
    // Resizing the window raises Resize again; that pass finds the size kept and changes nothing.
    if (keptWidth != width || keptHeight != height) resizeTo(keptWidth, keptHeight);
    LayOutPlayerWindow();
}

void Kavimo::LayOutPlayerWindow() {
    CentreCaptions();
    FitPlayer();
}

void Kavimo::CentreCaptions() {
    Control& top = control("Label1");
    top.left = (scaleWidth() - top.width) / 2;
    Control& bottom = control("Label2");
    bottom.top = scaleHeight() - 20;
    bottom.left = (scaleWidth() - bottom.width) / 2;
}

// The player fills the window less an inset on every side.
void Kavimo::FitPlayer() {
    Control& player = control("MediaPlayer1");
    player.height = scaleHeight() - 2 * playerInset;
    player.width = scaleWidth() - 2 * playerInset;
    player.top = playerInset;
    player.left = playerInset;
}

// Any button released over the bare window opens the menu (the labels take their own events).
void Kavimo::ShowMenuFromWindow(const MouseEvent&) {
    popupMenu(menu("mnuF"));
}

// Over the player only the right button opens it.
void Kavimo::ShowMenuFromPlayer(const MouseEvent& event) {
    if (event.button == RightButton) popupMenu(menu("mnuF"));
}

// The context-menu key and Shift+F10 open it too: the keyboard's only way to the menu.
void Kavimo::ShowMenuFromKeyboard() {
    popupMenu(menu("mnuF"));
}

void Kavimo::Toggle(const char* hide, const char* show) {
    menu(hide).visible = false;
    menu(show).visible = true;
}

void Kavimo::MuteSound() {
    clipPlayer().setMute(true);
    Toggle("mnu6", "mnu7");
}

void Kavimo::RestoreSound() {
    clipPlayer().setMute(false);
    Toggle("mnu7", "mnu6");
}

void Kavimo::PausePlayback() {
    clipPlayer().pause();
    Toggle("mnu3", "mnu2");
}

void Kavimo::ContinuePlayback() {
    clipPlayer().play();
    Toggle("mnu2", "mnu3");
}

// Another clip replaces the playing one; the caption and both toggle pairs stay as they are.
void Kavimo::OpenClipFile() {
    if (!services().dialogs) return;
    const std::string chosen =
        services().dialogs->openFile(*this, {.title = "请选择动画文件",
                                             .filter = "All Mpeg Files,Avi|*.mpg;*.mpv;*.avi",
                                             .fileName = ""});
    if (!chosen.empty()) clipPlayer().setFileName(chosen);
}

void Kavimo::EndPlayer() {
    unload();
}

} // namespace player
