// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/HelpViewer.h"
#include "platform/core/InstanceLock.h"
#include "platform/core/MemoryGrid.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PageDevice.h"
#include "platform/core/RandomSource.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Shell.h"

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
    // The texts of the boxes shown, in order.
    QStringList texts() const;

    QList<int> answers;    // taken from the front
    int defaultAnswer = 0; // when the queue is empty; 0 picks by the button set
    QList<Shown> shown;
    // Runs while the box would be open (for tests that look at the program in that moment).
    std::function<void(const Shown&)> onShow;
    // As a real box: a window of its own takes the focus while it is open and gives it back after.
    bool stealsFocus = false;
    // Opens that window and returns what closes it; only rigs with widgets have one (support/WindowFakes.h).
    std::function<std::function<void()>(const QString& title)> focusThief;

private:
    int answer(int style);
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
        QString topic; // of showTopic, whose command is -1
    };
    void show(const QString& helpFile, int command, int data, QWidget*) override;
    void showTopic(const QString& helpFile, const QString& topic, QWidget*) override;
    QList<Request> requests;
    bool fails = false; // throws as a viewer that cannot start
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
    bool noPrinter = false;      // the page goes to the fallback file
    Printing* through = nullptr; // when set, the pages go to this one (the real printing) instead
};

class FakeInstanceLock : public InstanceLock
{
public:
    bool acquire() override { return free; }
    bool free = true;
};
