#include "forms/qt/media/sound_server.h"

#include <QCoreApplication>
#include <pulse/context.h>
#include <pulse/thread-mainloop.h>
#include <utility>

namespace forms::qt {

SoundServer& SoundServer::instance() {
    static SoundServer server;
    return server;
}

SoundServer::SoundServer()
    : loop_(pa_threaded_mainloop_new()),
      context_(pa_context_new(pa_threaded_mainloop_get_api(loop_),
                              QCoreApplication::applicationName().toUtf8().constData())) {
    pa_context_set_state_callback(context_, stateChanged, this);
    // The default server of the desktop, never one started for the program.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;
    pa_threaded_mainloop_start(loop_);
}

SoundServer::~SoundServer() {
    pa_threaded_mainloop_stop(loop_);
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
}

void SoundServer::whenConnected(std::function<void(pa_context*)> work) {
    switch (pa_context_get_state(context_)) {
    case PA_CONTEXT_READY:
        work(context_);
        return;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        return; // no server: the sound plays silently
    default:
        waiting_.push_back(std::move(work));
    }
}

// Called on the loop's thread with the lock held.
void SoundServer::stateChanged(pa_context* context, void* self) {
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state))
        static_cast<SoundServer*>(self)->runWaitingWork(state == PA_CONTEXT_READY);
}

void SoundServer::runWaitingWork(bool connected) {
    for (auto& work : std::exchange(waiting_, {}))
        if (connected) work(context_);
}

SoundServer::Lock::Lock() {
    pa_threaded_mainloop_lock(instance().loop_);
}

SoundServer::Lock::~Lock() {
    pa_threaded_mainloop_unlock(instance().loop_);
}

} // namespace forms::qt
