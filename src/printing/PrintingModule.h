// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class QPagedPaintDevice;
class QString;

// The functions of tippora-printing.so, the one part of the program on Qt PrintSupport: the program
// loads it at its first printout, so a start does not pay for binding that library. Only Qt types
// cross, and no exception: a function that fails says so in its result.
extern "C" {
// The default printer's name into *name; empty when the system has none.
Q_DECL_EXPORT bool tippora_printing_default_printer(QString* name);
// A printer for printerName, or where that is empty a PDF printer writing pdf; the job is named
// docName. The caller owns the device. Null when it cannot be made.
Q_DECL_EXPORT QPagedPaintDevice* tippora_printing_open(const QString* printerName, const QString* pdf,
                                                       const QString* docName);
// Drops the job of a device from tippora_printing_open, so the printer gets no half page.
Q_DECL_EXPORT void tippora_printing_abort(QPagedPaintDevice* device);
// The PDF file the device writes into *file; empty when it goes to a printer.
Q_DECL_EXPORT bool tippora_printing_saved_as(const QPagedPaintDevice* device, QString* file);
}
