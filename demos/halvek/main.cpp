#include "demos/halvek/halvek_window.h"
#include "forms/qt/application.h"

int main(int argc, char** argv) {
    return forms::qt::runApplication(argc, argv, {.title = "halvek"}, [](forms::Services& s) {
        return std::make_unique<halvek::HalvekWindow>(s);
    });
}
