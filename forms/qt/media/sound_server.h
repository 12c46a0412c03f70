// The program's one connection to the sound server, through PulseAudio's client library, which
// PipeWire's PulseAudio service serves as well.
#pragma once

#include <functional>
#include <vector>

struct pa_context;
struct pa_threaded_mainloop;

namespace forms::qt {

// The connection and the sounds' streams live on the client library's own thread, which runs
// its main loop, so neither a slow server nor a busy window delays a sound or freezes the
// window. Without a server the connection fails at once and the sound plays silently; the next
// sound looks for the server again. No server is ever started for the program.
class SoundServer {
  public:
    // The one connection: the first call starts connecting in the background, so a sound cued
    // meanwhile need not wait for the whole connection after it has been decoded.
    static SoundServer& instance();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Runs the work with the connection once it is ready (at once if it is), on the loop's
    // thread or under its lock; drops it when there is no server. Call it under the lock.
    void whenConnected(std::function<void(pa_context*)> work);

    // Holds the loop's lock: the streams are touched only under it.
    class Lock {
      public:
        Lock();
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    };

  private:
    SoundServer();
    void connect();
    void disconnect();
    static void stateChanged(pa_context* context, void* self);
    void runWaitingWork(bool connected);

    pa_threaded_mainloop* loop_;
    pa_context* context_;
    std::vector<std::function<void(pa_context*)>> waiting_;
};

} // namespace forms::qt
