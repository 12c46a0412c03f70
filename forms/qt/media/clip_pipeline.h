// One clip played by GStreamer: its sound on the default audio output, its pictures converted
// in software to 32-bit RGB images for the window to paint. Built into the clip library.
#pragma once

#include "forms/qt/media/clip.h"

#include <memory>

namespace forms::qt {

struct ClipRelay;

// Plays one file from its start. Making the pipeline, its first state change and dropping it
// run on worker threads, so neither a slow start nor a broken file holds the caller; the calls
// are made on the thread that made it. The pictures are converted on the CPU, so no OpenGL is
// loaded.
class ClipPipeline : public Clip {
  public:
    // Call only once GStreamer has started.
    ClipPipeline(const QString& file, bool muted);
    ~ClipPipeline() override;
    ClipPipeline(const ClipPipeline&) = delete;
    ClipPipeline& operator=(const ClipPipeline&) = delete;

    void setMuted(bool muted) override;
    void play() override;
    void pause() override;
    bool hasPicture() const override { return hasVideo_ || !picture_.isNull(); }
    const QImage& picture() const override { return picture_; }
    qint64 positionMs() const override;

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
