#include "forms/qt/media/audio_thread.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>

namespace forms::qt {

namespace {

QThread* thread = nullptr;
QObject* anchor = nullptr; // lives on the thread; queued work runs in its event loop

void stopAudioThread() {
    thread->quit();
    thread->wait();
    delete anchor;
    delete thread;
    thread = nullptr;
    anchor = nullptr;
}

} // namespace

QObject* audioThread() {
    if (!thread) {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("audio"));
        anchor = new QObject;
        anchor->moveToThread(thread);
        thread->start();
        qAddPostRoutine(stopAudioThread);
    }
    return anchor;
}

void prepareAudioOutput() {
    // Asking for the default device makes Qt connect to the sound server.
    QMetaObject::invokeMethod(audioThread(), [] { QMediaDevices::defaultAudioOutput(); });
}

} // namespace forms::qt
