// Sound files written by the tests: a tone, a tune, and a way to write any bytes.
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace forms::testing {

inline void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Two seconds of a quiet 440 Hz tone as 16-bit mono PCM.
inline QByteArray toneWav() {
    constexpr int rate = 22050, samples = rate * 2;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16(3000 * std::sin(2 * std::numbers::pi * 440 * i / rate));
    return bytes;
}

// A standard MIDI file: four piano notes, half a second each.
inline QByteArray tuneMidi() {
    QByteArray track;
    for (char note : {60, 64, 67, 72}) {
        track.append("\x00\x90", 2).append(note).append('\x64');
        track.append("\x83\x60\x80", 3).append(note).append('\x00'); // 480 ticks later
    }
    track.append("\x00\xff\x2f\x00", 4);
    QByteArray bytes("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0", 14);
    bytes.append("MTrk", 4);
    const quint32 size = static_cast<quint32>(track.size());
    for (int shift : {24, 16, 8, 0})
        bytes.append(static_cast<char>(size >> shift & 0xff));
    return bytes + track;
}

} // namespace forms::testing
