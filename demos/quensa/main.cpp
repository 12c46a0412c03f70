// quensa: the migration of ions while 4 mol F pass through an electrolysis cell.
#include "demos/quensa/ion_migration_window.h"
#include "forms/qt/application.h"

int main(int argc, char** argv) {
    return forms::qt::runApplication(
        argc, argv, {.title = "离子迁移"}, [](forms::Services& services) {
            return std::make_unique<quensa::IonMigrationWindow>(services);
        });
}
