// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QTextBrowser;
class QTreeWidget;

// A window with the help's headings on the left and the page on the right.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Loads the file; a missing or unreadable one shows a message in the page instead.
    void load(const QString& helpFile);
    // Shows the section of that anchor, its heading chosen in the contents.
    void showTopic(const QString& anchor);
    QString pageText() const;

private:
    void buildContents();

    QTreeWidget* m_contents;
    QTextBrowser* m_page;
};
