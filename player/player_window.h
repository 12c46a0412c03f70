// The clip player's window: plays one clip and is driven from its pop-up menu.
#pragma once

#include "forms/form.h"
#include "player/window_description.h"

namespace player {

class Kavimo : public forms::Form {
  public:
    Kavimo(forms::Services& services, PlayerBuild build);

    // Twips of width and height that the proportion rule leaves unscaled.
    static constexpr int proportionOffset = 1860;
    // Twips of the window's widest place (12782): the rule's 16-bit product,
    // CInt(Width - proportionOffset) * 3, holds only up to here.
    static constexpr int widthLimit = 32767 / 3 + proportionOffset;

  private:
    void InitPlayerWindow();
    void KeepWindowProportion();
    void LayOutPlayerWindow();
    void CentreCaptions();
    void FitPlayer();
    void ShowMenuFromWindow(const forms::MouseEvent& event);
    void ShowMenuFromPlayer(const forms::MouseEvent& event);
    void ShowMenuFromKeyboard();
    void MuteSound();
    void RestoreSound();
    void PausePlayback();
    void ContinuePlayback();
    void OpenClipFile();
    void EndPlayer();
    // Hides a menu item and shows its partner.
    void Toggle(const char* hide, const char* show);

    forms::MediaPlayer& clipPlayer();

    PlayerBuild build_;
};

} // namespace player
