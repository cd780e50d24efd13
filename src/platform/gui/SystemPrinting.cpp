// SPDX-License-Identifier: MIT
#include "platform/gui/SystemPrinting.h"

#include "platform/core/PrivateFiles.h"
#include "platform/core/RegularFile.h"
#include "platform/core/RuntimeError.h"
#include "platform/gui/QtColour.h"
#include "printing/PrintingModule.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QLibrary>
#include <QPagedPaintDevice>
#include <QPainter>

#include <new>

PainterPageDevice::PainterPageDevice(QPagedPaintDevice* device) : m_device(device) {}

PainterPageDevice::~PainterPageDevice()
{
    abandon();
}

void PainterPageDevice::abandon()
{
    // A document left open (the procedure was left early) is abandoned, not printed half.
    if (m_painter && m_painter->isActive()) {
        abortJob();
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
    return {};
}

struct SystemPrinting::Module
{
    decltype(&tippora_printing_default_printer) defaultPrinter;
    decltype(&tippora_printing_open) open;
    decltype(&tippora_printing_abort) abort;
    decltype(&tippora_printing_saved_as) savedAs;
};

namespace {
// Owns the printer it draws on, which the module made.
class PrinterPageDevice : public PainterPageDevice
{
public:
    PrinterPageDevice(std::unique_ptr<QPagedPaintDevice> printer, SystemPrinting::Module module)
        : PainterPageDevice(printer.get()), m_printer(std::move(printer)), m_module(module)
    {}
    ~PrinterPageDevice() override { abandon(); } // while the printer still exists

    QString savedAs() const override
    {
        QString file;
        if (!m_module.savedAs(m_printer.get(), &file))
            throw std::bad_alloc();
        return file;
    }

protected:
    void abortJob() override { m_module.abort(m_printer.get()); }

private:
    std::unique_ptr<QPagedPaintDevice> m_printer;
    SystemPrinting::Module m_module; // never unloaded
};

// Error 482 with why the module cannot be used.
RuntimeError moduleError(const QString& reason)
{
    return RuntimeError(Err::PrinterError,
                        RuntimeError::standardDescription(Err::PrinterError) + QStringLiteral(": ") + reason);
}

// Resolves one function of the module; on failure the loader's reason goes with error 482.
template <class Function> Function resolved(QLibrary& library, const char* name)
{
    auto* function = reinterpret_cast<Function>(library.resolve(name));
    if (function)
        return function;
    // Qt gives a reason only for a library it could not load.
    const QString reason = library.isLoaded() ? QStringLiteral("Cannot resolve symbol \"%1\" in %2")
                                                    .arg(QLatin1String(name), library.fileName())
                                              : library.errorString();
    throw moduleError(reason);
}
} // namespace

SystemPrinting::SystemPrinting(QString moduleFolder) : m_moduleFolder(std::move(moduleFolder)) {}

SystemPrinting::~SystemPrinting() = default;

const SystemPrinting::Module& SystemPrinting::module()
{
    // Loaded once and kept: the printers it makes and Qt's print plugins live in it. A failed load is
    // tried again at the next printout.
    if (!m_module) {
        const QString file = m_moduleFolder + QStringLiteral("/" TIPPORA_PRINTING_MODULE);
        // Said plainly: the loader's own words name the other file names it tried.
        if (!QFileInfo::exists(file))
            throw moduleError(file + QStringLiteral(" is missing"));
        QLibrary library(file);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        m_module = std::make_unique<Module>(Module{
            .defaultPrinter =
                resolved<decltype(Module::defaultPrinter)>(library, "tippora_printing_default_printer"),
            .open = resolved<decltype(Module::open)>(library, "tippora_printing_open"),
            .abort = resolved<decltype(Module::abort)>(library, "tippora_printing_abort"),
            .savedAs = resolved<decltype(Module::savedAs)>(library, "tippora_printing_saved_as"),
        });
    }
    return *m_module;
}

std::unique_ptr<PageDevice> SystemPrinting::openDefaultPrinter(const QString& fallbackPdf)
{
    const Module& printing = module();
    QString printer;
    if (!printing.defaultPrinter(&printer))
        throw std::bad_alloc();
    // The PDF is written in place: a FIFO there would hold the program for ever, a device swallow it.
    if (printer.isEmpty() && !RegularFile::replaceable(fallbackPdf))
        throw RuntimeError(Err::PathFileAccess);
    // The page holds the player's numbers: the PDF in the data folder is theirs alone.
    if (printer.isEmpty())
        PrivateFiles::prepare(fallbackPdf);
    // The job is named after the page: "Tippora Favorites" for Favorites.pdf, "Tippora Check" for Check.pdf.
    const QString docName = QStringLiteral("Tippora ") + QFileInfo(fallbackPdf).completeBaseName();
    std::unique_ptr<QPagedPaintDevice> device(printing.open(&printer, &fallbackPdf, &docName));
    if (!device)
        throw std::bad_alloc();
    return std::make_unique<PrinterPageDevice>(std::move(device), printing);
}
