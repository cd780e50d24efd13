// SPDX-License-Identifier: MIT
#include "printing/PrintingModule.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace {
// Runs body; false for whatever it throws (running out of memory), which must not leave the module.
template <class Body> bool guarded(Body&& body) noexcept
{
    // An exception leaving a noexcept function would end the program, so everything is caught here
    // and turned into false.
    try {
        body();
        return true;
    } catch (...) {
        return false;
    }
}
} // namespace

bool tippora_printing_default_printer(QString* name)
{
    return guarded([&] { *name = QPrinterInfo::defaultPrinter().printerName(); });
}

QPagedPaintDevice* tippora_printing_open(const QString* printerName, const QString* pdf,
                                         const QString* docName)
{
    // Stays null unless every step below succeeds. The unique_ptr gives up the printer last, so a
    // setter that throws still frees it.
    QPrinter* made = nullptr;
    guarded([&] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (printerName->isEmpty()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(*pdf);
        } else {
            printer->setPrinterName(*printerName);
        }
        printer->setDocName(*docName);
        made = printer.release();
    });
    return made;
}

void tippora_printing_abort(QPagedPaintDevice* device)
{
    // The cast gives null for a null device or one that is not a QPrinter, and then nothing
    // happens.
    if (auto* printer = dynamic_cast<QPrinter*>(device))
        printer->abort();
}

bool tippora_printing_saved_as(const QPagedPaintDevice* device, QString* file)
{
    // A device that is not a QPrinter clears the file name and still returns true; false means
    // only that something threw.
    return guarded([&] {
        const auto* printer = dynamic_cast<const QPrinter*>(device);
        *file =
            printer && printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
    });
}
