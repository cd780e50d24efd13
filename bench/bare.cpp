// SPDX-License-Identifier: MIT
// A bare Qt Widgets program: one window of the splash's size, quitting after its first paint.
#include <QApplication>
#include <QTimer>
#include <QWidget>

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
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    window.resize(440, 215);
    window.show();
    return QApplication::exec();
}
