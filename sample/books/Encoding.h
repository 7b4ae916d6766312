#pragma once

#include <QImage>
#include <QPainter>

#include <functional>

namespace Sample {

/// Runs a program to its end and returns its output. Throws when it fails.
QByteArray RunTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

struct Film {
    QSize size;
    int framesPerSecond = 25;
    double seconds = 0;
    std::function<void(QPainter&, double time)> paint;
    QByteArray sound; ///< Samples as a Narration holds them; empty for a silent film.
};

void WriteMp4(const QString& path, const Film& film);
void WriteMp3(const QString& path, const QByteArray& sound);

} // namespace Sample
