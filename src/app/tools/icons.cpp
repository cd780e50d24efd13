// SPDX-License-Identifier: MIT
// Build-time generator: the program's icon for the hicolor theme, drawn by Artwork like the
// frame's own, as PNG pictures of every size and one scalable SVG.
//   tippora_icons APP_ID OUT_FOLDER   writes OUT_FOLDER/hicolor/{NxN,scalable}/apps/APP_ID.{png,svg}
#include "windows/Artwork.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {
bool save(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    int one = 1;
    QGuiApplication application(one, argv);
    const QString id = QString::fromLocal8Bit(argv[1]);
    const QString theme = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/hicolor/");
    for (int side : Artwork::AppIconSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !Artwork::logo(side, 0).save(&buffer, "PNG"))
            return 1;
        if (!save(theme + QStringLiteral("%1x%1/apps/%2.png").arg(side).arg(id), png))
            return 1;
    }
    return save(theme + QStringLiteral("scalable/apps/%1.svg").arg(id), Artwork::logoSvg()) ? 0 : 1;
}
