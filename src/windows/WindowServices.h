// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class ErrorReporter;
class QStatusBar;
class QWidget;
struct AppContext;

namespace WindowServices {

// Centres a top-level window on the whole primary screen.
void CenterForm(QWidget* window, ErrorReporter& reporter);
// Places a child window inside the frame: centred left to right by the frame's outer width, at the top.
void CenterChild(QWidget* child, QWidget* frame);
// Selects the whole text of the focused text box of the active window; errors are ignored.
void SelectAllText();
// Makes a status bar with numbered text panels (panel 1 first).
void AddStatusPanels(QStatusBar* bar, int panels);
void SetStatBarText(QStatusBar* bar, qint16 panel, const QString& text, ErrorReporter& reporter);
// Shows the product page in the browser, or the web page window when no browser takes it.
void OpenProductPage(QWidget* owner, AppContext& context);
// Shows the help file with its contents.
void OpenHelp(QWidget* owner, AppContext& context);
// Shows it at the section of that anchor (F1).
void OpenHelpAt(QWidget* owner, AppContext& context, const QString& topic);

QString ProductPageAddress(AppContext& context);
QString HomePageAddress(AppContext& context);

} // namespace WindowServices
