/*
 * Wires the two-panel window. The constructor loads each panel's stored GIF, binds each button to
 * toggle its panel and each panel's end to reset it, then sets the background; Load stops both
 * panels. Each button's caption is the only record of whether its panel plays:
 * TogglePanelAnimation flips it, and ResetPanel restores the start caption.
 */
#include "demos/tirvane/conjugate_evaporation_window.h"

#include "demos/tirvane/pictures.h"
#include "demos/tirvane/window_description.h"

#include <future>

namespace tirvane {

ConjugateEvaporationWindow::ConjugateEvaporationWindow(forms::Services& services)
    : Form(services, windowDescription()) {
    // The background is decoded beside the panels' first frames: the window's first frame waits
    // for all three.
    std::future<QImage> background = std::async(std::launch::async, backgroundPicture);
    for (int index : {0, 1}) {
        // A missing animation object is skipped here and in every handler, so the buttons still
        // flip captions.
        if (forms::AnimatedPicture* animation = panel(index)) {
            animation->loadGifFile(panelAnimation(index));
            animation->onAnimationFinished = [this, index] { ResetPanel(index); };
        }
        control("Command1", index).onClick = [this, index] { TogglePanelAnimation(index); };
    }
    // get() blocks until the background thread has finished, after both panels' GIFs are loaded.
    surface().setPicture(background.get());
    onLoad = [this] { StopAllAnimations(); };
}

forms::AnimatedPicture* ConjugateEvaporationWindow::panel(int index) {
    return control("AniGIF1", index).animation.get();
}

void ConjugateEvaporationWindow::StopAllAnimations() {
    for (int index : {0, 1})
        if (forms::AnimatedPicture* animation = panel(index)) animation->stopAnimation();
}

void ConjugateEvaporationWindow::TogglePanelAnimation(int index) {
    if (index != 0 && index != 1) return;
    forms::Control& button = control("Command1", index);
    forms::AnimatedPicture* animation = panel(index);
    // Any caption other than the start caption is treated as playing.
    if (button.caption == startCaption) {
        button.caption = stopCaption;
        if (animation) animation->startAnimation();
    } else {
        button.caption = startCaption;
        if (animation) animation->stopAnimation();
    }
}

void ConjugateEvaporationWindow::ResetPanel(int index) {
    control("Command1", index).caption = startCaption;
    if (forms::AnimatedPicture* animation = panel(index)) animation->stopAnimation();
}

} // namespace tirvane
