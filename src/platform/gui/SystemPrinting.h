// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/PageDevice.h"

#include <QFont>

class QPagedPaintDevice;
class QPainter;

// Draws on any paged device: a printer, or a PDF writer.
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

private:
    void begin();
    double toDevice(double twips) const;

    QPagedPaintDevice* m_device;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    qint32 m_color = 0;
    double m_y = 0; // twips
};

class SystemPrinting : public Printing
{
public:
    std::unique_ptr<PageDevice> openDefaultPrinter(const QString& fallbackPdf) override;
};
