// One clip played by GStreamer: its sound on the default audio output, its pictures converted
// in software to 32-bit RGB images for the window to paint.
#pragma once

#include <QFuture>
#include <QImage>
#include <QObject>
#include <functional>
#include <memory>

namespace forms::qt {

// Makes GStreamer ready on a worker thread (on a fresh user profile it first scans its plugins,
// which takes seconds); the first call starts it. False when GStreamer cannot start.
QFuture<bool> gstreamerReady();

struct ClipRelay;

// Plays one file from its start. Making the pipeline, its first state change and dropping it
// run on worker threads, so neither a slow start nor a broken file holds the caller; the calls
// are made on the thread that made it. The pictures are converted on the CPU, so no OpenGL is
// loaded.
class ClipPipeline : public QObject {
  public:
    // Call only once gstreamerReady() has finished with true.
    ClipPipeline(const QString& file, bool muted);
    ~ClipPipeline() override;
    ClipPipeline(const ClipPipeline&) = delete;
    ClipPipeline& operator=(const ClipPipeline&) = delete;

    void setMuted(bool muted);
    // A clip that has ended plays again from its start.
    void play();
    void pause();

    // Whether the clip has pictures: known once it is ready to play, or from its first picture.
    bool hasPicture() const { return hasVideo_ || !picture_.isNull(); }
    // The latest picture; null until the first arrives.
    const QImage& picture() const { return picture_; }
    qint64 positionMs() const;

    // Called when the clip turns out to have pictures, when a new picture arrives, and when the
    // clip fails (the pipeline may be dropped from that call).
    std::function<void()> pictureAppeared;
    std::function<void()> frameChanged;
    std::function<void()> failed;

    // Called on the owner's thread when the streaming threads have handed something over.
    void takeFrame();
    void takeMessages();

  private:
    struct Pipeline;
    std::shared_ptr<Pipeline> pipeline_; // shared with the jobs running on worker threads
    std::shared_ptr<ClipRelay> relay_;   // what the streaming threads hand over
    QImage picture_;
    bool hasVideo_ = false;
    bool started_ = false; // the first state change has been made
    bool ready_ = false;   // prerolled: its streams are known
    bool ended_ = false;
    bool muted_;
    mutable qint64 lastPositionMs_ = 0;
};

} // namespace forms::qt
