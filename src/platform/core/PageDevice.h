// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

// A page to print on, line by line: set a font, a colour and a position, then print a line. Positions are in
// twips from the top of the printable area; the document and page begin with the first output. A device that
// cannot begin or finish fails with error 482.
class PageDevice
{
public:
    virtual ~PageDevice() = default;
    virtual void setFont(int points, bool bold, bool italic) = 0;
    virtual void setForeColor(qint32 color) = 0;
    virtual void setCurrentY(int twips) = 0;
    // Prints one line at the current position, indented by character positions, then moves down a line.
    virtual void printLine(const QString& text, int indent = 0) = 0;
    virtual void endDoc() = 0;
    // The file the page goes to when no printer is set up; empty when it goes to a printer.
    virtual QString savedAs() const = 0;
};

// Opens the default printer without a dialog; where the system has none, the page goes to a PDF.
class Printing
{
public:
    virtual ~Printing() = default;
    // fallbackPdf is where the page goes when there is no default printer.
    virtual std::unique_ptr<PageDevice> openDefaultPrinter(const QString& fallbackPdf) = 0;
};
