// 电解: electrolysis of hydrochloric acid, and the charging and discharging of a copper-zinc cell.
#include "demos/electrolysis/electrolysis_window.h"
#include "forms/qt/application.h"

int main(int argc, char** argv) {
    return forms::qt::runApplication(argc, argv, {.title = "电解"}, [](forms::Services& services) {
        return std::make_unique<electrolysis::HydrochloricAcidWindow>(services);
    });
}
