// SPDX-License-Identifier: MIT
// A bare Qt Widgets program.
//   bench_bare             one window of the splash's size, quitting after its first paint
//   bench_bare --frame MS  a main window as large as the frame: three menus, a tool bar of seven icons,
//                          an MDI area with one child and a status bar, quitting MS ms after it was shown
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QStatusBar>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <charconv>
#include <cstring>

namespace {
class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

private:
    bool m_done = false;
};

int frame(int ms)
{
    QMainWindow window;
    for (const char* name : {"&File", "&Windows", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(name));
        menu->addAction(QStringLiteral("&Open"));
        menu->addAction(QStringLiteral("&Close"));
    }
    // Seven icons, drawn as the frame's are drawn: a picture each.
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    for (int i = 0; i < 7; ++i) {
        QPixmap picture(24, 24);
        picture.fill(QColor::fromHsv(i * 50, 160, 200));
        tools->addAction(QIcon(picture), QStringLiteral("Tool %1").arg(i + 1));
    }
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* child = new QWidget;
    child->resize(480, 400);
    area->addSubWindow(child)->setWindowTitle(QStringLiteral("Child"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(800, 600);
    window.show();
    child->show();
    QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
    return QApplication::exec();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--frame") == 0) {
        int ms = 0;
        std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), ms);
        return frame(ms);
    }
    Window window;
    window.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    window.resize(440, 215);
    window.show();
    return QApplication::exec();
}
