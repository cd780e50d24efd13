// SPDX-License-Identifier: MIT
// A bare Qt Widgets program.
//   bench_bare             one window of the splash's size, quitting after its first paint
//   bench_bare --frame MS  a main window with a menu bar, a tool bar and an MDI area with one child,
//                          quitting MS ms after it was shown
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <cstdlib>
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
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("New"));
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* child = new QWidget;
    child->resize(480, 400);
    area->addSubWindow(child)->setWindowTitle(QStringLiteral("Child"));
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
    if (argc > 2 && std::strcmp(argv[1], "--frame") == 0)
        return frame(std::atoi(argv[2]));
    Window window;
    window.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    window.resize(440, 215);
    window.show();
    return QApplication::exec();
}
