// The thread on which the sounds' audio outputs live.
#pragma once

#include <functional>

class QObject;

namespace forms::qt {

// An object of the program's one audio thread, started on first use: work queued to it runs
// there. The audio outputs connect to the sound server and are fed on that thread, so neither a
// slow server nor a busy window delays a sound or freezes the window. The thread stops when the
// application object goes.
QObject* audioThread();

// Connects to the sound server on the audio thread now, so the first sound need not wait for it.
void prepareAudioOutput();

} // namespace forms::qt
