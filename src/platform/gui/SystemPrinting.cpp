// SPDX-License-Identifier: MIT
#include "platform/gui/SystemPrinting.h"

#include "platform/core/RegularFile.h"
#include "platform/core/RuntimeError.h"
#include "platform/gui/QtColour.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

PainterPageDevice::PainterPageDevice(QPagedPaintDevice* device) : m_device(device) {}

PainterPageDevice::~PainterPageDevice()
{
    abandon();
}

void PainterPageDevice::abandon()
{
    // A document left open (the procedure was left early) is abandoned, not printed half.
    if (m_painter && m_painter->isActive()) {
        if (auto* printer = dynamic_cast<QPrinter*>(m_device))
            printer->abort();
        m_painter->end();
    }
}

void PainterPageDevice::begin()
{
    if (m_painter)
        return;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device))
        throw RuntimeError(Err::PrinterError);
}

double PainterPageDevice::toDevice(double twips) const
{
    return twips * m_device->logicalDpiY() / 1440.0;
}

void PainterPageDevice::setFont(int points, bool bold, bool italic)
{
    m_font.setPointSize(points);
    m_font.setBold(bold);
    m_font.setItalic(italic);
    m_font.setUnderline(false);
    m_font.setStrikeOut(false);
}

void PainterPageDevice::setForeColor(qint32 color)
{
    m_color = color;
}

void PainterPageDevice::setCurrentY(int twips)
{
    m_y = twips;
}

void PainterPageDevice::printLine(const QString& text, int indent)
{
    begin();
    m_painter->setFont(m_font);
    m_painter->setPen(Colour::toQColor(m_color));
    const QFontMetricsF metrics(m_font, m_device);
    const double x = metrics.horizontalAdvance(QString(indent, QLatin1Char(' ')));
    const double top = toDevice(m_y);
    if (!text.isEmpty())
        m_painter->drawText(QPointF(x, top + metrics.ascent()), text);
    m_y += metrics.lineSpacing() * 1440.0 / m_device->logicalDpiY();
}

void PainterPageDevice::endDoc()
{
    begin();
    if (!m_painter->end())
        throw RuntimeError(Err::PrinterError);
}

QString PainterPageDevice::savedAs() const
{
    auto* printer = dynamic_cast<QPrinter*>(m_device);
    return printer && printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
}

namespace {
// Owns the printer it draws on.
class PrinterPageDevice : public PainterPageDevice
{
public:
    explicit PrinterPageDevice(std::unique_ptr<QPrinter> printer)
        : PainterPageDevice(printer.get()), m_printer(std::move(printer))
    {}
    ~PrinterPageDevice() override { abandon(); } // while the printer still exists

private:
    std::unique_ptr<QPrinter> m_printer;
};
} // namespace

std::unique_ptr<PageDevice> SystemPrinting::openDefaultPrinter(const QString& fallbackPdf)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (info.isNull()) {
        // The PDF is written in place: a FIFO there would hold the program for ever, a device swallow it.
        if (!RegularFile::replaceable(fallbackPdf))
            throw RuntimeError(Err::PathFileAccess);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(fallbackPdf);
    } else {
        printer->setPrinterName(info.printerName());
    }
    // The job is named after the page: "Tippora Favorites" for Favorites.pdf, "Tippora Check" for Check.pdf.
    printer->setDocName(QStringLiteral("Tippora ") + QFileInfo(fallbackPdf).completeBaseName());
    return std::make_unique<PrinterPageDevice>(std::move(printer));
}
