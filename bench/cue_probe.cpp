// Preloaded into a program to note when it cues a sound: a media player's file name is checked
// with stat() before anything else happens to it, so the first stat() of a path ending in
// CUE_PROBE_FILE is the cue. The time, in nanoseconds of CLOCK_MONOTONIC (the steady clock of
// the measuring program), goes into the file CUE_PROBE_OUT. Every other call passes straight
// through, after one comparison of the path's end.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <sys/stat.h>

namespace {

bool noted = false;

void note(const char* path) {
    const char* file = std::getenv("CUE_PROBE_FILE");
    const char* out = std::getenv("CUE_PROBE_OUT");
    if (noted || !path || !file || !out) return;
    const size_t length = std::strlen(path), fileLength = std::strlen(file);
    if (length < fileLength || std::strcmp(path + length - fileLength, file) != 0) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    noted = true;
    FILE* written = std::fopen(out, "w");
    if (!written) return;
    std::fprintf(written, "%lld\n",
                 static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
    std::fclose(written);
}

} // namespace

extern "C" int stat(const char* path, struct stat* status) {
    using Stat = int (*)(const char*, struct stat*);
    static const auto real = reinterpret_cast<Stat>(dlsym(RTLD_NEXT, "stat"));
    note(path);
    return real(path, status);
}
