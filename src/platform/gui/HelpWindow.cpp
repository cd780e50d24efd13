// SPDX-License-Identifier: MIT
#include "platform/gui/HelpWindow.h"

#include "platform/core/RegularFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// Shows an HTML page beside a tree of its headings. A load reads the file, puts the run's folders
// into the text if they were set, hands it to the browser, and then builds the tree from the
// browser's parsed document. Each tree item keeps its heading's anchor under Qt::UserRole, and
// clicks, activation and showTopic all scroll by that anchor. So folders must be set before a
// load, and a topic can be found only after one.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_contents(new QTreeWidget), m_page(new QTextBrowser)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tippora Help"));
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderLabel(QStringLiteral("Contents"));
    m_page->setObjectName(QStringLiteral("helpPage"));
    m_page->setOpenExternalLinks(true);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_contents);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(820, 560);
    // The action has no button or menu; adding it to the window is what makes its shortcut work,
    // whichever child has the focus.
    auto* close = new QAction(this);
    close->setObjectName(QStringLiteral("helpClose"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    connect(m_contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        m_page->scrollToAnchor(item->data(0, Qt::UserRole).toString());
    });
    connect(m_contents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        m_page->scrollToAnchor(item->data(0, Qt::UserRole).toString());
    });
}

void HelpWindow::load(const QString& helpFile)
{
    // The contents are cleared too, or headings of an earlier page would stay and lead to anchors
    // the message does not have.
    const auto unavailable = [&](const QString& why) {
        m_page->setHtml(QStringLiteral("<h2>Help is not available</h2><p>%1</p>").arg(why.toHtmlEscaped()));
        m_contents->clear();
    };
    QFile file;
    if (RegularFile::openForReading(file, helpFile) != RegularFile::Status::Opened)
        return unavailable(QStringLiteral("The help file %1 could not be opened.").arg(helpFile));
    const QByteArray page = file.readAll();
    // Half a page read is no help: the rest would be missing without a word.
    if (file.error() != QFileDevice::NoError)
        return unavailable(
            QStringLiteral("The help file %1 could not be read: %2").arg(helpFile, file.errorString()));
    const QString html = QString::fromUtf8(page);
    m_page->setHtml(m_folders ? withFolders(html, *m_folders) : html);
    // Reads the document that setHtml has just parsed, so it must come after it.
    buildContents();
}

void HelpWindow::showTopic(const QString& anchor)
{
    // Choosing the current item does not activate it, so the page is scrolled separately below,
    // even when no heading has the anchor.
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == anchor) {
            m_contents->setCurrentItem(*it);
            break;
        }
    }
    m_page->scrollToAnchor(anchor);
}

void HelpWindow::setFolders(const HelpFolders& folders)
{
    m_folders = folders;
}

// Replaces the first marked stretch, markers included; without a begin marker and an end marker
// after it, the text comes back unchanged.
QString HelpWindow::withFolders(const QString& html, const HelpFolders& folders)
{
    static const QString Begin = QStringLiteral("<!-- this run -->");
    static const QString End = QStringLiteral("<!-- /this run -->");
    const qsizetype begin = html.indexOf(Begin);
    const qsizetype end = begin < 0 ? -1 : html.indexOf(End, begin);
    if (end < 0)
        return html;
    QString run = folders.installed
                      ? QStringLiteral("<p>This copy of Tippora is installed: your files are in your own "
                                       "data folder.</p>\n<ul>\n")
                      : QStringLiteral("<p>This copy of Tippora is portable: it keeps your files in its own "
                                       "folder.</p>\n<ul>\n");
    const struct
    {
        const char* what;
        const QString& path;
    } places[] = {{"Your files (the data folder)", folders.data},
                  {"This help", folders.help},
                  {"The printing module", folders.modules},
                  {"The settings", folders.settings}};
    // A folder that is not given gets no line. Both values go into one arg call, so a path
    // containing "%2" is not taken for a placeholder.
    for (const auto& place : places)
        if (!place.path.isEmpty())
            run += QStringLiteral("<li>%1: <b>%2</b></li>\n")
                       .arg(QString::fromLatin1(place.what),
                            QDir::toNativeSeparators(place.path).toHtmlEscaped());
    run += QStringLiteral("</ul>");
    return html.left(begin) + run + html.mid(end + End.size());
}

QString HelpWindow::pageText() const
{
    return m_page->toPlainText();
}

// Level 2 headings become top items and level 3 headings their children; other levels and blank
// headings are left out. A level 3 heading before any level 2 stands in as a section: levels 3, 3,
// 2, 3 give two top items with one child each.
void HelpWindow::buildContents()
{
    m_contents->clear();
    QTreeWidgetItem* section = nullptr;
    for (QTextBlock block = m_page->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 2 || level > 3 || block.text().trimmed().isEmpty())
            continue;
        QString anchor;
        // The first anchor name in the heading's fragments counts; a heading without one keeps an
        // empty anchor, and clicking it scrolls nowhere.
        for (auto it = block.begin(); !it.atEnd() && anchor.isEmpty(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            if (!names.isEmpty())
                anchor = names.first();
        }
        auto* item = new QTreeWidgetItem({block.text()});
        item->setData(0, Qt::UserRole, anchor);
        if (level == 2 || !section) {
            m_contents->addTopLevelItem(item);
            section = item;
        } else {
            section->addChild(item);
        }
    }
    m_contents->expandAll();
}
