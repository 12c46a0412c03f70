#include "forms/qt/media/clip_pipeline.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>
#include <mutex>
#include <thread>
#include <vector>

namespace forms::qt {

namespace {

// playbin's flags: video, audio and its own volume control; no subtitles, no visualisation.
constexpr guint playVideo = 1 << 0, playAudio = 1 << 1, playSoftVolume = 1 << 4;

// The pictures as QImage::Format_RGB32 lays them out in memory, with square pixels.
constexpr char pictureCaps[] = "video/x-raw,format=BGRx,pixel-aspect-ratio=1/1";

QImage imageOf(GstSample* sample) {
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample))) return {};
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ)) return {};
    QImage image = QImage(map.data, GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info),
                          GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), QImage::Format_RGB32)
                       .copy();
    gst_buffer_unmap(buffer, &map);
    return image;
}

} // namespace

// What GStreamer's streaming threads hand to the pipeline's owner: the latest picture, and the
// bus's messages. Each is posted once until taken; nothing is posted once the owner has gone.
struct ClipRelay {
    std::mutex lock;
    ClipPipeline* owner = nullptr;
    QImage frame;
    // The kinds of the bus's messages not yet taken, in order: the owner needs no more of them.
    std::vector<GstMessageType> messages;
    bool framePosted = false;
    bool messagesPosted = false;

    void post(bool ClipRelay::*posted, void (ClipPipeline::*take)()) {
        if (!owner || this->*posted) return;
        this->*posted = true;
        QMetaObject::invokeMethod(
            owner, [owner = owner, take] { (owner->*take)(); }, Qt::QueuedConnection);
    }
};

// The playbin, made on a worker thread; null when it could not be made. Whether the owner wants
// it paused is read there too, so a clip paused before it starts does not play a moment.
struct ClipPipeline::Pipeline {
    GstElement* playbin = nullptr;
    std::atomic<bool> paused = false;
    Pipeline() = default;
    ~Pipeline() {
        if (!playbin) return;
        gst_element_set_state(playbin, GST_STATE_NULL);
        gst_object_unref(playbin);
    }
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
};

namespace {

using SharedRelay = std::shared_ptr<ClipRelay>;

void forgetRelay(gpointer relay) {
    delete static_cast<SharedRelay*>(relay);
}

ClipRelay& relayOf(gpointer data) {
    return **static_cast<SharedRelay*>(data);
}

void handOver(ClipRelay& relay, GstSample* sample) {
    if (!sample) return;
    QImage image = imageOf(sample);
    gst_sample_unref(sample);
    const std::lock_guard hold(relay.lock);
    relay.frame = std::move(image);
    relay.post(&ClipRelay::framePosted, &ClipPipeline::takeFrame);
}

GstFlowReturn onPreroll(GstAppSink* sink, gpointer data) {
    handOver(relayOf(data), gst_app_sink_pull_preroll(sink));
    return GST_FLOW_OK;
}

GstFlowReturn onSample(GstAppSink* sink, gpointer data) {
    handOver(relayOf(data), gst_app_sink_pull_sample(sink));
    return GST_FLOW_OK;
}

// The message is kept in the relay rather than passed on to the bus: a message passed on reaches
// the bus only after this handler returns, so the owner, woken here, could look before it is
// there and never learn of it (an end of stream, the last message, would be lost).
GstBusSyncReply onMessage(GstBus*, GstMessage* message, gpointer data) {
    ClipRelay& relay = relayOf(data);
    const std::lock_guard hold(relay.lock);
    relay.messages.push_back(GST_MESSAGE_TYPE(message));
    relay.post(&ClipRelay::messagesPosted, &ClipPipeline::takeMessages);
    return GST_BUS_DROP;
}

// libav's decoders start a thread per core by default, each with its own frames: the clips
// are small enough for one.
void onElementSetup(GstElement*, GstElement* element, gpointer) {
    GstElementFactory* factory = gst_element_get_factory(element);
    const gchar* name = factory ? gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)) : "";
    if (g_str_has_prefix(name, "avdec_") &&
        g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads"))
        g_object_set(element, "max-threads", 1, nullptr);
}

GstElement* pictureSink(const SharedRelay& relay) {
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    if (!sink) return nullptr;
    GstCaps* caps = gst_caps_from_string(pictureCaps);
    g_object_set(sink, "caps", caps, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = onPreroll;
    callbacks.new_sample = onSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, new SharedRelay(relay), forgetRelay);
    return sink;
}

// The clip's sound goes to the desktop's sound server (PulseAudio, or PipeWire's PulseAudio
// service); without one it plays silently, at the clip's pace. No other output is tried: JACK's
// client, which playbin's own choice tries next, waits for ever on a lock that a program killed
// while it looked for a JACK server leaves behind.
GstElement* soundSink() {
    if (GstElement* server = gst_element_factory_make("pulsesink", nullptr)) {
        gst_object_ref_sink(server);
        // Going to READY connects; it fails at once when no server answers.
        if (gst_element_set_state(server, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS)
            return server;
        gst_element_set_state(server, GST_STATE_NULL);
        gst_object_unref(server);
    }
    GstElement* silence = gst_element_factory_make("fakesink", nullptr);
    if (silence) {
        gst_object_ref_sink(silence);
        g_object_set(silence, "sync", TRUE, nullptr);
    }
    return silence;
}

} // namespace

namespace {

// Makes the playbin for the file with the relay's picture sink and bus handler; null when
// GStreamer lacks an element for it.
GstElement* playbinFor(const QString& file, bool muted, const SharedRelay& relay) {
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    GstElement* pictures = playbin ? pictureSink(relay) : nullptr;
    if (!pictures) {
        if (playbin) gst_object_unref(playbin);
        return nullptr;
    }
    const QByteArray uri = QUrl::fromLocalFile(file).toEncoded();
    g_object_set(playbin, "uri", uri.constData(), "video-sink", pictures, "flags",
                 playVideo | playAudio | playSoftVolume, "mute", gboolean(muted), nullptr);
    if (GstElement* sounds = soundSink()) {
        g_object_set(playbin, "audio-sink", sounds, nullptr);
        gst_object_unref(sounds);
    }
    g_signal_connect(playbin, "element-setup", G_CALLBACK(onElementSetup), nullptr);
    GstBus* bus = gst_element_get_bus(playbin);
    gst_bus_set_sync_handler(bus, onMessage, new SharedRelay(relay), forgetRelay);
    gst_object_unref(bus);
    return playbin;
}

} // namespace

// Making the pipeline loads GStreamer's plugins, and going from nothing to playing opens the
// file and the audio output: both on a worker thread.
ClipPipeline::ClipPipeline(const QString& file, bool muted)
    : pipeline_(std::make_shared<Pipeline>()), relay_(std::make_shared<ClipRelay>()),
      muted_(muted) {
    relay_->owner = this;
    auto* starting = new QFutureWatcher<void>(this);
    connect(starting, &QFutureWatcher<void>::finished, this, [this, starting] {
        starting->deleteLater();
        if (!pipeline_->playbin) {
            if (failed) failed(); // may drop this pipeline
            return;
        }
        started_ = true;
        setMuted(muted_);
        // What was asked while it started.
        gst_element_set_state(pipeline_->playbin,
                              pipeline_->paused ? GST_STATE_PAUSED : GST_STATE_PLAYING);
    });
    starting->setFuture(QtConcurrent::run([pipeline = pipeline_, relay = relay_, file, muted] {
        pipeline->playbin = playbinFor(file, muted, relay);
        if (pipeline->playbin)
            gst_element_set_state(pipeline->playbin,
                                  pipeline->paused ? GST_STATE_PAUSED : GST_STATE_PLAYING);
    }));
}

ClipPipeline::~ClipPipeline() {
    {
        const std::lock_guard hold(relay_->lock);
        relay_->owner = nullptr;
    }
    // Stopping a pipeline waits for its streaming threads, which a broken file can hold: it is
    // dropped on a thread of its own, which may outlive the program.
    std::thread([pipeline = std::move(pipeline_)]() mutable { pipeline.reset(); }).detach();
}

void ClipPipeline::setMuted(bool muted) {
    muted_ = muted;
    if (started_) g_object_set(pipeline_->playbin, "mute", gboolean(muted), nullptr);
}

void ClipPipeline::play() {
    pipeline_->paused = false;
    if (!started_) return;
    if (ended_) {
        ended_ = false;
        lastPositionMs_ = 0;
        gst_element_seek_simple(pipeline_->playbin, GST_FORMAT_TIME,
                                GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
    }
    gst_element_set_state(pipeline_->playbin, GST_STATE_PLAYING);
}

void ClipPipeline::pause() {
    pipeline_->paused = true;
    // A clip that has ended has nothing to halt.
    if (started_ && !ended_) gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED);
}

qint64 ClipPipeline::positionMs() const {
    gint64 position = 0;
    if (ready_ && !ended_ &&
        gst_element_query_position(pipeline_->playbin, GST_FORMAT_TIME, &position))
        lastPositionMs_ = position / GST_MSECOND;
    return lastPositionMs_;
}

void ClipPipeline::takeFrame() {
    const bool hadPicture = hasPicture();
    {
        const std::lock_guard hold(relay_->lock);
        relay_->framePosted = false;
        if (relay_->frame.isNull()) return;
        picture_ = std::move(relay_->frame);
        relay_->frame = QImage();
    }
    if (!hadPicture && pictureAppeared)
        pictureAppeared();
    else if (frameChanged)
        frameChanged();
}

void ClipPipeline::takeMessages() {
    std::vector<GstMessageType> messages;
    {
        const std::lock_guard hold(relay_->lock);
        relay_->messagesPosted = false;
        messages.swap(relay_->messages);
    }
    for (const GstMessageType type : messages) {
        if (type == GST_MESSAGE_EOS) {
            // Paused at its end, the clip keeps its last picture and no thread of its runs on.
            ended_ = true;
            gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED);
        }
        if (type == GST_MESSAGE_ASYNC_DONE && !ready_) {
            // Ready to play: the streams are known, and the position counts.
            ready_ = true;
            gint videoStreams = 0;
            g_object_get(pipeline_->playbin, "n-video", &videoStreams, nullptr);
            const bool hadPicture = hasPicture();
            hasVideo_ = videoStreams > 0;
            if (!hadPicture && hasVideo_ && pictureAppeared) pictureAppeared();
        }
        if (type == GST_MESSAGE_ERROR) {
            if (failed) failed(); // may drop this pipeline
            return;
        }
    }
}

} // namespace forms::qt

// The clip library's entry points, looked up by name when the media library loads it.
extern "C" Q_DECL_EXPORT bool startClips() {
    return gst_init_check(nullptr, nullptr, nullptr) == TRUE;
}

extern "C" Q_DECL_EXPORT forms::qt::Clip* makeClip(const QString& file, bool muted) {
    return new forms::qt::ClipPipeline(file, muted);
}
