// Placeholders of the diagram engine until it is built: the window shell works without them.
#include "phasediagram/main_window.h"

namespace phasediagram {

void MainWindow::DrawDiagramRows() {}
void MainWindow::BeginDrag(const forms::MouseEvent&) {}
void MainWindow::TrackPointer(const forms::MouseEvent&) {}
void MainWindow::IdentifyElement(const forms::MouseEvent&) {}
void MainWindow::StepEngineAnimation(int) {}
void MainWindow::FillRegionDots(int) {}

} // namespace phasediagram
