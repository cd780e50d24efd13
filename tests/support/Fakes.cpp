#include "support/Fakes.h"

#include "platform/RuntimeError.h"

int FakeMessageBox::show(const QString& text, int style, const QString& title)
{
    shown.append({text, style, title});
    if (onShow)
        onShow(shown.back());
    if (!answers.isEmpty())
        return answers.takeFirst();
    switch (style & 0x0F) {
    case MsgBox::AbortRetryIgnore:
        return MsgBox::Abort;
    case MsgBox::YesNo:
    case MsgBox::YesNoCancel:
        return MsgBox::Yes;
    case MsgBox::RetryCancel:
        return MsgBox::Retry;
    default:
        return MsgBox::OK;
    }
}

float ScriptedRandom::next()
{
    const float value = values[position % values.size()];
    ++position;
    return value;
}

MemoryGrid::MemoryGrid(int rows, int cols, int width) : width(width), m_rows(rows), m_cols(cols)
{
    m_cells.resize(static_cast<std::size_t>(rows * cols));
    m_widths.assign(static_cast<std::size_t>(cols), 0);
}

void MemoryGrid::check(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        throw RuntimeError(Err::SubscriptOutOfRangeGrid);
}

QString MemoryGrid::TextMatrix(int row, int col) const
{
    check(row, col);
    return m_cells[static_cast<std::size_t>(row * m_cols + col)];
}

void MemoryGrid::setTextMatrix(int row, int col, const QString& text)
{
    check(row, col);
    m_cells[static_cast<std::size_t>(row * m_cols + col)] = text;
}

void MemoryGrid::setRows(int rows)
{
    std::vector<QString> cells(static_cast<std::size_t>(rows * m_cols));
    for (int r = 0; r < std::min(rows, m_rows); ++r)
        for (int c = 0; c < m_cols; ++c)
            cells[static_cast<std::size_t>(r * m_cols + c)] =
                m_cells[static_cast<std::size_t>(r * m_cols + c)];
    m_cells.swap(cells);
    m_rows = rows;
}

void MemoryGrid::setCols(int cols)
{
    std::vector<QString> cells(static_cast<std::size_t>(m_rows * cols));
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < std::min(cols, m_cols); ++c)
            cells[static_cast<std::size_t>(r * cols + c)] = m_cells[static_cast<std::size_t>(r * m_cols + c)];
    m_cells.swap(cells);
    m_cols = cols;
    m_widths.resize(static_cast<std::size_t>(cols), 0);
}

int MemoryGrid::ColWidth(int col) const
{
    check(0, col);
    return m_widths[static_cast<std::size_t>(col)];
}

void MemoryGrid::setColWidth(int col, int twips)
{
    check(0, col);
    m_widths[static_cast<std::size_t>(col)] = twips;
}

void MemoryGrid::Clear()
{
    for (QString& cell : m_cells)
        cell.clear();
}

void MemoryGrid::setRowCells(int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        setTextMatrix(row, c + 1, cells[c]);
}

QStringList MemoryGrid::rowCells(int row, int firstCol, int lastCol) const
{
    QStringList out;
    for (int c = firstCol; c <= lastCol; ++c)
        out << TextMatrix(row, c);
    return out;
}

QString FakeShell::findProgram(const QStringList& names) const
{
    for (const QString& name : names) {
        for (const QString& path : programsOnPath) {
            if (path.endsWith(QLatin1Char('/') + name))
                return path;
        }
    }
    return {};
}

namespace {
class RecordingPage : public PageDevice
{
public:
    explicit RecordingPage(FakePrinting& owner) : m_owner(owner) {}
    void setFont(int points, bool bold, bool italic) override
    {
        m_owner.transcript << QStringLiteral("font %1%2%3")
                                  .arg(points)
                                  .arg(bold ? " bold" : "")
                                  .arg(italic ? " italic" : "");
    }
    void setForeColor(qint32 color) override { m_owner.transcript << QStringLiteral("colour %1").arg(color); }
    void setCurrentY(int twips) override { m_owner.transcript << QStringLiteral("y %1").arg(twips); }
    void printLine(const QString& text, int indent) override
    {
        if (m_owner.refuses)
            throw RuntimeError(Err::PrinterError);
        m_owner.transcript << QStringLiteral("line %1 |%2|").arg(indent).arg(text);
    }
    void endDoc() override { m_owner.transcript << QStringLiteral("end"); }

private:
    FakePrinting& m_owner;
};
} // namespace

std::unique_ptr<PageDevice> FakePrinting::openDefaultPrinter(const QString& fallbackPdf)
{
    fallback = fallbackPdf;
    return std::make_unique<RecordingPage>(*this);
}
