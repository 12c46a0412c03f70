// Writes the GIF animations of the two animated-picture programs into a folder:
//   make_gifs evaporation FOLDER   middle.gif, side.gif (59 frames of 0.1 s, endless) and
//                                  background.gif, the window's picture
//   make_gifs diagram FOLDER       overview.gif (two frames of 0.2 s) and the parts 1.gif to 9.gif
#include "tools/evaporation_frames.h"
#include "tools/gif_file.h"
#include "tools/pressure_diagram_frames.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool write(const std::string& folder, const std::string& name, const tools::GifAnimation& gif) {
    const std::string path = folder + "/" + name;
    if (tools::writeGifFile(path, gif)) return true;
    std::fprintf(stderr, "make_gifs: cannot write %s\n", path.c_str());
    return false;
}

bool writeEvaporation(const std::string& folder) {
    using tools::VapourComposition;
    return write(folder, "middle.gif",
                 {tools::evaporationFrames(VapourComposition::BetweenLiquids), 10, true}) &&
           write(folder, "side.gif",
                 {tools::evaporationFrames(VapourComposition::BesideLiquids), 10, true}) &&
           write(folder, "background.gif", {{tools::evaporationBackground()}, 0, false});
}

bool writeDiagram(const std::string& folder) {
    if (!write(folder, "overview.gif", {tools::overviewFrames(), 20, true})) return false;
    for (int part = 1; part <= tools::diagramPartCount; ++part)
        if (!write(folder, std::to_string(part) + ".gif", {tools::partFrames(part), 40, true}))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "evaporation") && std::strcmp(argv[1], "diagram"))) {
        std::fprintf(stderr, "usage: make_gifs evaporation|diagram FOLDER\n");
        return 2;
    }
    // Text needs the font database, which needs a GUI application; no display is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const bool written = std::strcmp(argv[1], "evaporation") == 0 ? writeEvaporation(argv[2])
                                                                  : writeDiagram(argv[2]);
    return written ? 0 : 1;
}
