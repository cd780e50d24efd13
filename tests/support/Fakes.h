#pragma once

#include "platform/Clock.h"
#include "platform/HelpViewer.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/NumberGrid.h"
#include "platform/PageDevice.h"
#include "platform/RandomSource.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

#include <QList>
#include <QMap>
#include <QQueue>
#include <QStringList>

#include <functional>
#include <vector>

// Answers boxes from a queue (OK or the first button of the set when it runs dry) and keeps what it showed.
class FakeMessageBox : public MessageBoxService
{
public:
    struct Shown
    {
        QString text;
        int style;
        QString title;
    };
    int show(const QString& text, int style, const QString& title) override;

    QList<int> answers; // taken from the front
    QList<Shown> shown;
    // Runs while the box would be open (for tests that look at the program in that moment).
    std::function<void(const Shown&)> onShow;
};

class FakeSettings : public SettingsStore
{
public:
    QString get(const QString& key, const QString& defaultValue) override
    {
        return values.value(key, defaultValue);
    }
    void save(const QString& key, const QString& value) override { values[key] = value; }
    QMap<QString, QString> values;
};

class FakeClock : public Clock
{
public:
    QDateTime now() const override { return time; }
    QDateTime time{QDate(2026, 3, 14), QTime(15, 9, 26)};
};

// Plays back a script of values, then repeats it from the start.
class ScriptedRandom : public RandomSource
{
public:
    void seed(std::uint64_t value) override { seeds.push_back(value); }
    float next() override;
    std::vector<float> values{0.0f};
    std::size_t position = 0;
    std::vector<std::uint64_t> seeds;
};

class FakeShell : public Shell
{
public:
    bool openUrl(const QString& url) override
    {
        opened << url;
        return browser;
    }
    QString findProgram(const QStringList& names) const override;
    bool startDetached(const QString& program) override
    {
        started << program;
        return true;
    }
    bool browser = true;
    QStringList programsOnPath; // full paths that "exist"
    QStringList opened;
    QStringList started;
};

class FakeHelpViewer : public HelpViewer
{
public:
    struct Request
    {
        QString file;
        int command;
        int data;
    };
    void show(const QString& helpFile, int command, int data, QWidget*) override
    {
        requests.append({helpFile, command, data});
    }
    QList<Request> requests;
};

// Keeps what was printed as lines of text: "font 18 bold italic", "colour 16711680", "y 500",
// "line 4 |text|", "end"; a printer that refuses the job fails at the first output.
class FakePrinting : public Printing
{
public:
    std::unique_ptr<PageDevice> openDefaultPrinter(const QString& fallbackPdf) override;
    QStringList transcript;
    QString fallback;
    bool refuses = false;
};

class FakeInstanceLock : public InstanceLock
{
public:
    bool acquire() override { return free; }
    bool free = true;
};

// A grid of text cells in memory, 11 rows by default.
class MemoryGrid : public NumberGrid
{
public:
    MemoryGrid(int rows = 11, int cols = 50, int width = 4000);
    QString TextMatrix(int row, int col) const override;
    void setTextMatrix(int row, int col, const QString& text) override;
    int Rows() const override { return m_rows; }
    void setRows(int rows) override;
    int Cols() const override { return m_cols; }
    void setCols(int cols) override;
    void setFixedCols(int cols) override { fixedCols = cols; }
    int ColWidth(int col) const override;
    void setColWidth(int col, int twips) override;
    int Width() const override { return width; }
    void Clear() override;
    int Row() const override { return m_row; }
    void setRow(int row) override { m_row = row; }
    int RowSel() const override { return m_row; }

    // Fills row r from its cells, column 1 onwards.
    void setRowCells(int row, const QStringList& cells);
    QStringList rowCells(int row, int firstCol, int lastCol) const;

    int width;
    int fixedCols = 1;

private:
    void check(int row, int col) const;
    int m_rows;
    int m_cols;
    int m_row = 0;
    std::vector<QString> m_cells;
    std::vector<int> m_widths;
};
