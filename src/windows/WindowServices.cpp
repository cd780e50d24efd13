// SPDX-License-Identifier: MIT
#include "windows/WindowServices.h"

#include "context/AppContext.h"
#include "diagnostics/Procedure.h"
#include "platform/core/HelpViewer.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Shell.h"
#include "windows/frmURL.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>

namespace WindowServices {

namespace {
// Helpers the windows share: placing them on the screen or in the frame, filling status bars, and
// opening web pages and help. CenterForm and CentreWhenFramed work as a pair: the first attaches
// the second to a window without a frame, and the second calls the first again once the frame
// exists. Status panels are found by names built from the bar's object name, so that name must be
// set before AddStatusPanels and stay the same for SetStatBarText.
const QString CentreAgainName = QStringLiteral("centreWhenFramed");

bool framed(const QWidget* window)
{
    // frameGeometry includes the title bar and borders, size does not; equal sizes therefore count
    // as not framed yet.
    return window->frameGeometry().size() != window->size();
}

// Until the window manager has framed a window, its frame's size is unknown and a window centred
// by its inside alone stands too low; this centres it once more as soon as the frame is known.
class CentreWhenFramed : public QObject
{
public:
    // The window is the parent, so a watcher whose frame never comes is destroyed with it. The
    // reporter is held by reference and must live as long.
    CentreWhenFramed(QWidget* window, ErrorReporter& reporter) : QObject(window), m_reporter(reporter)
    {
        setObjectName(CentreAgainName);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        const QEvent::Type type = event->type();
        if (window && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) &&
            framed(window)) {
            // Unhooked before centring, because the move in CenterForm sends this window another
            // Move event, which would come straight back here. deleteLater is needed as the object
            // is still running its own method.
            window->removeEventFilter(this);
            deleteLater();
            CenterForm(window, m_reporter);
        }
        // The event is just observed; the window still has to handle it.
        return false;
    }

private:
    ErrorReporter& m_reporter;
};
} // namespace

void CenterForm(QWidget* window, ErrorReporter& reporter)
{
    Procedure p(QStringLiteral("CenterForm"), reporter);
    p.step([&] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            throw RuntimeError(Err::InvalidCall);
        const QRect whole = screen->geometry();
        const QSize size = window->frameGeometry().size();
        // On a screen 1920 wide, a window of 381 gives 960 - 190.5 = 769.5, cut to 769. One of
        // 2000 gives -40, which the max below raises to 0. The screen's own left and top are added
        // last, as it need not start at 0, 0.
        const float left = static_cast<float>(whole.width()) / 2.0f - static_cast<float>(size.width()) / 2.0f;
        const float top =
            static_cast<float>(whole.height()) / 2.0f - static_cast<float>(size.height()) / 2.0f;
        // A window larger than the screen keeps its title bar and left edge in reach.
        window->move(whole.left() + std::max(0, static_cast<int>(left)),
                     whole.top() + std::max(0, static_cast<int>(top)));
        // Centring twice before the frame appears must not attach a second watcher, hence the
        // search by name.
        if (!framed(window) && !window->findChild<QObject*>(CentreAgainName, Qt::FindDirectChildrenOnly))
            new CentreWhenFramed(window, reporter);
    });
}

void CenterChild(QWidget* child, QWidget* frame)
{
    QWidget* placed = child;
    // Inside an MDI area the subwindow is what moves; moving the child would shift it within its
    // own wrapper.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget()))
        placed = sub;
    const int left = frame->frameGeometry().width() / 2 - placed->width() / 2;
    placed->move(left, 0);
}

void SelectAllText()
{
    QWidget* active = QApplication::activeWindow();
    // The active window's own focus widget comes first. If there is none, the cast yields null and
    // nothing is selected.
    QWidget* focused = active ? active->focusWidget() : QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focused))
        edit->selectAll();
}

void AddStatusPanels(QStatusBar* bar, int panels)
{
    for (int i = 1; i <= panels; ++i) {
        auto* panel = new QLabel;
        panel->setObjectName(QStringLiteral("%1_panel%2").arg(bar->objectName()).arg(i));
        panel->setMinimumWidth(120);
        // Read as the status it shows, empty or not.
        panel->setAccessibleName(bar->accessibleName().isEmpty() ? QStringLiteral("Status") : bar->accessibleName());
        // The last panel gets the stretch and takes up the remaining width. The bar becomes the
        // label's owner.
        bar->addWidget(panel, i == panels ? 1 : 0);
    }
}

void SetStatBarText(QStatusBar* bar, qint16 panel, const QString& text, ErrorReporter& reporter)
{
    Procedure p(QStringLiteral("maincode_kestrow.SetStatBarText"), reporter);
    p.step([&] {
        // Must build the same name as AddStatusPanels. Asking for panel 3 of a bar with two finds
        // no label and ends in the error below.
        auto* label = bar->findChild<QLabel*>(QStringLiteral("%1_panel%2").arg(bar->objectName()).arg(panel));
        if (!label)
            throw RuntimeError(Err::InvalidPropertyValue);
        label->setText(text);
    });
}

QString ProductPageAddress(AppContext& context)
{
    return context.svc.settings.get(QStringLiteral("ProductPage"),
                                    QStringLiteral("https://tippora.example.com/"));
}

QString HomePageAddress(AppContext& context)
{
    return context.svc.settings.get(QStringLiteral("HomePage"),
                                    QStringLiteral("https://kestrow.example.com/"));
}

void OpenProductPage(QWidget* owner, AppContext& context)
{
    if (context.svc.shell.openUrl(ProductPageAddress(context)))
        return;
    // Reached when openUrl returns false; exec blocks the caller until the dialog closes, so it
    // can live on the stack.
    frmURL window(context, owner);
    window.exec();
}

void OpenHelp(QWidget* owner, AppContext& context)
{
    // Every help entry, the frame's and the windows', passes over a failure of the help viewer.
    Procedure p(QStringLiteral("OpenHelp"), SilentReporter::instance());
    p.step([&] { context.svc.help.show(context.state.HelpFilePath, HelpViewer::HelpFinder, 0, owner); });
}

void OpenHelpAt(QWidget* owner, AppContext& context, const QString& topic)
{
    Procedure p(QStringLiteral("OpenHelp"), SilentReporter::instance());
    p.step([&] { context.svc.help.showTopic(context.state.HelpFilePath, topic, owner); });
}

} // namespace WindowServices
