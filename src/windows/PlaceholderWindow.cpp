/*
 * Shows a window that holds one line of text, with its object name and the end of its title chosen
 * by the window kind given to the constructor.
 */
#include "windows/PlaceholderWindow.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderWindow::PlaceholderWindow(WindowKind kind, WindowEnv env, QWidget* parent)
    : ChildWindow(kind, env, parent)
{
    QString name;
    QString caption;
    switch (kind) {
    case WindowKind::Customize6:
        name = QStringLiteral("frmCustomize6");
        caption = QStringLiteral(" - Customize 6");
        break;
    case WindowKind::Favorites:
        name = QStringLiteral("frmFavorites");
        caption = QStringLiteral(" - Favorites");
        break;
    // Any kind but the two above gets the Bankroll name and title, so a further kind needs its own
    // case.
    default:
        name = QStringLiteral("frmBankroll");
        caption = QStringLiteral(" - Bankroll");
        break;
    }
    setObjectName(name);
    setWindowTitle(m_env.ctx.state.AppTitle + caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("This window is not available yet.")));
    resize(360, 160);
    buildMenus({});
}
