// SPDX-License-Identifier: MIT
#include "support/Fakes.h"

#include "platform/core/RuntimeError.h"

#include <memory>
#include <stdexcept>

// These fakes record what the program asks of its message box, help viewer and printer, and answer
// from fields the test sets beforehand. Requests are recorded before a scripted failure is thrown,
// so a test can still inspect them. A fake printing job hands out a page that writes back into its
// owner's transcript.
QStringList FakeMessageBox::texts() const
{
    QStringList out;
    for (const Shown& s : shown)
        out << s.text;
    return out;
}

int FakeMessageBox::show(const QString& text, int style, const QString& title)
{
    shown.append({text, style, title});
    std::function<void()> giveFocusBack;
    if (stealsFocus) {
        if (!focusThief)
            throw std::logic_error("a box that steals the focus needs a rig with widgets");
        giveFocusBack = focusThief(title);
    }
    // The hook runs before the answer is picked, so it can still queue an answer or change
    // defaultAnswer for this very box.
    if (onShow)
        onShow(shown.back());
    const int chosen = answer(style);
    if (giveFocusBack)
        giveFocusBack();
    return chosen;
}

// A queued answer wins over defaultAnswer, which wins over the button set.
int FakeMessageBox::answer(int style)
{
    if (!answers.isEmpty())
        return answers.takeFirst();
    if (defaultAnswer != 0)
        return defaultAnswer;
    // The low four bits hold the button set; a style of 0x24, for example, is masked to 4.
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

void FakeHelpViewer::show(const QString& helpFile, int command, int data, QWidget*)
{
    requests.append({helpFile, command, data, {}});
    if (fails)
        throw RuntimeError(Err::FileNotFound);
}

void FakeHelpViewer::showTopic(const QString& helpFile, const QString& topic, QWidget*)
{
    requests.append({helpFile, -1, 0, topic});
    if (fails)
        throw RuntimeError(Err::FileNotFound);
}

float ScriptedRandom::next()
{
    // With three values, position 3 wraps to index 0. The list must not be empty, since its size
    // is the divisor.
    const float value = values[position % values.size()];
    ++position;
    return value;
}

QString FakeShell::findProgram(const QStringList& names) const
{
    for (const QString& name : names) {
        for (const QString& path : programsOnPath) {
            // The slash forces a whole file name to match: "open" does not find
            // "/usr/bin/xdg-open". Earlier names win over earlier paths.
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
        // Only printing a line can fail; font, colour and position calls made before it stay in
        // the transcript.
        if (m_owner.refuses)
            throw RuntimeError(Err::PrinterError);
        m_owner.transcript << QStringLiteral("line %1 |%2|").arg(indent).arg(text);
    }
    void endDoc() override { m_owner.transcript << QStringLiteral("end"); }
    QString savedAs() const override { return m_owner.noPrinter ? m_owner.fallback : QString(); }

private:
    // The page must not outlive the FakePrinting it writes to.
    FakePrinting& m_owner;
};
} // namespace

std::unique_ptr<PageDevice> FakePrinting::openDefaultPrinter(const QString& fallbackPdf)
{
    // Kept even when the job is passed on; savedAs() reads it later.
    fallback = fallbackPdf;
    if (through)
        return through->openDefaultPrinter(fallbackPdf);
    return std::make_unique<RecordingPage>(*this);
}
