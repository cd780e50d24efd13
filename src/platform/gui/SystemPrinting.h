// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/PageDevice.h"

#include <QFont>

class QPagedPaintDevice;
class QPainter;

// Draws on any paged device: a printer, or a PDF writer. A plain device tells no file it went to.
class PainterPageDevice : public PageDevice
{
public:
    explicit PainterPageDevice(QPagedPaintDevice* device);
    ~PainterPageDevice() override;
    void setFont(int points, bool bold, bool italic) override;
    void setForeColor(qint32 color) override;
    void setCurrentY(int twips) override;
    void printLine(const QString& text, int indent) override;
    void endDoc() override;
    QString savedAs() const override;

protected:
    void abandon();
    // Drops the device's job when a document left open is abandoned; a printer overrides it.
    virtual void abortJob() {}

private:
    void begin();
    double toDevice(double twips) const;

    QPagedPaintDevice* m_device;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    qint32 m_color = 0;
    double m_y = 0; // twips
};

// The default printer through the printing module, loaded from moduleFolder at the first printout.
// A module that cannot be loaded fails that printout with error 482, its reason in the description.
class SystemPrinting : public Printing
{
public:
    explicit SystemPrinting(QString moduleFolder);
    ~SystemPrinting() override;
    std::unique_ptr<PageDevice> openDefaultPrinter(const QString& fallbackPdf) override;

    struct Module;

private:
    const Module& module();

    QString m_moduleFolder;
    std::unique_ptr<Module> m_module; // once loaded
};
