// quensa: ions migrating between two inert electrodes while 4 mol F pass through the cell. Each
// cation that reaches the cathode is discharged with the anion at the far end of the other row,
// the coulometer's needle steps on, and after the fourth pair the switch opens.
#pragma once

#include "forms/form.h"

#include <cstdint>

namespace quensa {

class IonMigrationWindow : public forms::Form {
  public:
    explicit IonMigrationWindow(forms::Services& services);

    // Click of Label1(index): the switch closes and the migration starts.
    void StartMigration(int index);
    // MouseMove of Label1(index) and of the window: the hand over the switch, else the arrow.
    void ShowHandCursor(int index);
    void RestorePointer();
    // Click of Option1(index), also on the option already selected: a fresh scene for the chosen
    // speeds, unless a run is going on.
    void ResetScene();
    // Timer1, every 100 ms: one step of every ion, discharges, the needle, the end of the run.
    void MigrationTick();

    // Cation/anion pairs discharged in this run.
    std::int16_t dischargedPairs = 0;

  private:
    bool equalSpeeds();
    void moveIon(const char* shape, const char* sign, int i, int twips);
    void hideIon(const char* shape, const char* sign, int i);
    void showNeedle();
};

} // namespace quensa
