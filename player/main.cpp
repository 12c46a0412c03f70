// One build of the clip player; the build sets its name, its default clip and its differences.
#include "forms/qt/application.h"
#include "player/pictures.h"
#include "player/player_window.h"

int main(int argc, char** argv) {
    return forms::qt::runApplication(
        argc, argv, {.title = PLAYER_BUILD_NAME}, [](forms::Services& services) {
            player::PlayerBuild build{.defaultClipName = PLAYER_DEFAULT_CLIP_NAME,
                                      .loadSetsHeight = PLAYER_LOAD_SETS_HEIGHT != 0,
                                      .icon = PLAYER_OWN_ICON ? player::clapperboardIcon()
                                                              : player::filmStripIcon()};
            return std::make_unique<player::Kavimo>(services, std::move(build));
        });
}
