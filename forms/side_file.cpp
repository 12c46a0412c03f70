#include "forms/side_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace forms {

namespace {

constexpr std::uintmax_t mebibyte = 1024 * 1024;

// Generous against what the courseware ships: its pictures and sounds are kilobytes, its clips a
// few megabytes. A GIF is decoded whole when it loads, so its bound also bounds that wait.
constexpr std::array<std::pair<SideFileKind, std::uintmax_t>, 4> largestSizes = {{
    {SideFileKind::Picture, 16 * mebibyte},
    {SideFileKind::Sound, 64 * mebibyte},
    {SideFileKind::Clip, 4096 * mebibyte}, // the 32-bit sizes of a RIFF (AVI) file
    {SideFileKind::Tool, 256 * mebibyte},
}};

constexpr std::array<const char*, 3> soundEndings = {".wav", ".mid", ".midi"};

bool acceptable(const struct stat& status, SideFileKind kind) {
    return S_ISREG(status.st_mode) && status.st_size >= 0 &&
           static_cast<std::uintmax_t>(status.st_size) <= largestSideFile(kind);
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

bool endsWith(const std::string& text, const std::string& ending) {
    if (text.size() < ending.size()) return false;
    return std::equal(ending.rbegin(), ending.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

std::uintmax_t largestSideFile(SideFileKind kind) {
    for (const auto& [each, size] : largestSizes)
        if (each == kind) return size;
    return 0;
}

bool mayOpenSideFile(const std::string& path, SideFileKind kind) {
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && acceptable(status, kind);
}

std::optional<QByteArray> readSideFile(const std::string& path, SideFileKind kind) {
    if (!mayOpenSideFile(path, kind)) return std::nullopt;
    // Non-blocking: opening a FIFO that took the file's place returns at once.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !acceptable(status, kind))
        return std::nullopt;
    QByteArray content;
    content.resize(static_cast<qsizetype>(status.st_size));
    qsizetype filled = 0;
    while (filled < content.size()) {
        const ssize_t got = ::read(file.get(), content.data() + filled,
                                   static_cast<size_t>(content.size() - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break; // an error, or the file got shorter meanwhile
        filled += got;
    }
    content.truncate(filled);
    return content;
}

SideFileKind mediaFileKind(const std::string& path) {
    for (const char* ending : soundEndings)
        if (endsWith(path, ending)) return SideFileKind::Sound;
    return SideFileKind::Clip;
}

} // namespace forms
