// brelta: the vapour-pressure/composition diagram of toluene and benzene at 79.7 °C, explained
// in nine parts: each click on the diagram loads the next part's GIF file from the program's
// folder and names the part in the diagram's tooltip.
#pragma once

#include "forms/form.h"

#include <cstdint>
#include <string>

namespace brelta {

inline constexpr int partCount = 9;
inline constexpr const char* readErrorText = "读取文件错误";

// The tooltip naming part n (1 to 9).
const char* partToolTip(int part);

class PressureDiagramWindow : public forms::Form {
  public:
    // The part files are read from `folder` (the program's folder when run).
    PressureDiagramWindow(forms::Services& services, std::string folder);

    // Click of AniGIF1: the next part, after the ninth the first again.
    void ShowNextPart();
    // MouseMove of Label1 and of AniGIF1: the title turns red over itself, blue over the diagram.
    void HighlightTitle();
    void UnhighlightTitle();

    std::int16_t partNumber = 0;
    std::string partFile;

  private:
    std::string folder_;
};

} // namespace brelta
