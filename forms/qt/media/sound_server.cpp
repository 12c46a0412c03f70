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

SoundServer::SoundServer() : loop_(pa_threaded_mainloop_new()) {
    pa_threaded_mainloop_start(loop_);
    pa_threaded_mainloop_lock(loop_);
    connect();
    pa_threaded_mainloop_unlock(loop_);
}

SoundServer::~SoundServer() {
    pa_threaded_mainloop_stop(loop_);
    disconnect();
    pa_threaded_mainloop_free(loop_);
}

void SoundServer::connect() {
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_),
                              QCoreApplication::applicationName().toUtf8().constData());
    pa_context_set_state_callback(context_, stateChanged, this);
    // The default server of the desktop, never one started for the program.
    pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

void SoundServer::disconnect() {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
}

void SoundServer::whenConnected(std::function<void(pa_context*)> work) {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) {
        work(context_);
        return;
    }
    // A server that has gone, or was never there, is looked for again with each sound: one
    // that starts or restarts while the program runs plays the next sound. Without one the
    // connection fails at once and the sound plays silently.
    if (!PA_CONTEXT_IS_GOOD(state)) {
        disconnect();
        connect();
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) return;
    }
    waiting_.push_back(std::move(work));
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
