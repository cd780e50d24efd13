// SPDX-License-Identifier: MIT
// Build-time generator: the splash screen's two pictures, drawn once by Artwork, and its labels,
// drawn once by Qt as the splash would draw them, kept in the program as plain pixels, so showing
// the splash screen draws nothing and loads no fonts. (Decoding a PNG or inflating zlib data took
// longer than drawing them.)
#include "app/SplashLabels.h"
#include "context/AppState.h"
#include "windows/Artwork.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

#include <cstdio>
#include <string>

namespace {
// Opaque pictures are kept as RGB32, the others as premultiplied ARGB32: the formats the
// raster backend uses itself, so nothing is converted at start-up.
void writePicture(std::FILE* out, const char* name, const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    std::fprintf(out, "constexpr int %sWidth = %d;\nconstexpr int %sHeight = %d;\n", name, image.width(),
                 name, image.height());
    std::fprintf(out, "constexpr QImage::Format %sFormat = %s;\n", name,
                 image.hasAlphaChannel() ? "QImage::Format_ARGB32_Premultiplied" : "QImage::Format_RGB32");
    std::fprintf(out, "alignas(16) constexpr quint32 %sPixels[] = {", name);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            std::fprintf(out, "%s0x%x,", x % 12 ? "" : "\n", line[x]);
    }
    std::fprintf(out, "\n};\n");
}

// Each label as the splash would paint it on its background, transparent elsewhere, with the
// text it was drawn with: a label showing anything else draws itself.
void writeLabels(std::FILE* out)
{
    const QString appTitle = AppState().AppTitle;
    std::string table;
    int dpi = 0;
    for (std::size_t i = 0; i < SplashLabels::All.size(); ++i) {
        const SplashLabels::Label& look = SplashLabels::All[i];
        QLabel label;
        SplashLabels::style(label, look);
        const QString text = SplashLabels::loadedText(look, appTitle);
        label.setText(text);
        dpi = label.logicalDpiY();
        QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        const std::string name = "splashLabel" + std::to_string(i);
        writePicture(out, name.c_str(), QPixmap::fromImage(image));
        std::string bytes;
        for (const char c : text.toUtf8()) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            bytes += escaped;
        }
        table += "    {" + name + "Width, " + name + "Height, " + name + "Pixels, \"" + bytes + "\"},\n";
    }
    std::fprintf(out, "constexpr int splashLabelDpi = %d;\n", dpi);
    std::fprintf(out,
                 "struct SplashLabelPicture\n{\n    int width;\n    int height;\n    const quint32* pixels;\n"
                 "    const char* text;\n};\n");
    std::fprintf(out, "constexpr SplashLabelPicture splashLabelPictures[] = {\n%s};\n", table.c_str());
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the exit code counts; the build log stays free of Qt's notes about the build machine.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    int one = 1;
    QApplication application(one, argv);
    // Written aside and renamed, so a failed run leaves nothing the build would take as done.
    const std::string part = std::string(argv[1]) + ".part";
    std::FILE* out = std::fopen(part.c_str(), "w");
    if (!out)
        return 1;
    std::fprintf(out, "// Generated at build time from Artwork.\n");
    writePicture(out, "splashBackground",
                 Artwork::splashBackground(Artwork::SplashSize, Artwork::SplashVisible));
    writePicture(out, "splashLogo", Artwork::logo(32, 0));
    writeLabels(out);
    return std::fclose(out) == 0 && std::rename(part.c_str(), argv[1]) == 0 ? 0 : 1;
}
