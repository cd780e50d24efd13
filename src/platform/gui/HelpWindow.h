// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <optional>

class QTextBrowser;
class QTreeWidget;

// Where this run keeps its files. The help's Files section shows them in place of its words between
// "<!-- this run -->" and "<!-- /this run -->", which tell both layouts.
struct HelpFolders
{
    bool installed = false; // else portable: everything in the program's folder
    QString data;           // the data file, the database, the log and the printouts
    QString help;
    QString modules; // the printing module
    QString settings;
};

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
    // Shown from the next load on.
    void setFolders(const HelpFolders& folders);
    // The help's text with the run's folders in its Files section.
    static QString withFolders(const QString& html, const HelpFolders& folders);

private:
    void buildContents();

    std::optional<HelpFolders> m_folders;

    QTreeWidget* m_contents;
    QTextBrowser* m_page;
};
