// Files a program may find where it expects one of its side files: none, nothing readable, or
// something that is not a file at all.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <array>
#include <string>
#include <sys/stat.h>

namespace forms::testing {

enum class BadFile {
    Missing,
    Empty,
    RandomBytes,
    Directory,
    Fifo,      // with no writer: opening it for reading would wait for one
    Oversized, // sparse, so it costs no disk
};

struct BadFileCase {
    const char* name;
    BadFile kind;
};

inline constexpr std::array<BadFileCase, 6> badFiles = {{
    {"missing", BadFile::Missing},
    {"empty", BadFile::Empty},
    {"random bytes", BadFile::RandomBytes},
    {"a directory", BadFile::Directory},
    {"a FIFO", BadFile::Fifo},
    {"oversized", BadFile::Oversized},
}};

// Makes `path` the bad file; `oversize` is the size an oversized one gets. False if it cannot.
inline bool makeBadFile(const std::string& path, BadFile kind, qint64 oversize) {
    const QString name = QString::fromStdString(path);
    QFile::remove(name);
    QDir().rmdir(name);
    QFile file(name);
    switch (kind) {
    case BadFile::Missing:
        return !QFile::exists(name);
    case BadFile::Empty:
        return file.open(QIODevice::WriteOnly);
    case BadFile::RandomBytes: {
        QByteArray bytes(4096, '\0');
        QRandomGenerator generator(20261215);
        for (char& byte : bytes)
            byte = static_cast<char>(generator.bounded(256));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    case BadFile::Directory:
        return QDir().mkdir(name);
    case BadFile::Fifo:
        return ::mkfifo(path.c_str(), 0600) == 0;
    case BadFile::Oversized:
        return file.open(QIODevice::WriteOnly) && file.resize(oversize);
    }
    return false;
}

} // namespace forms::testing
