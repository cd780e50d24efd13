// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>

struct AppContext;
class QLabel;
class QTimer;

// The About box: title, version, the user's name and an animated logo.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(AppContext& context, QWidget* parent = nullptr);

    static constexpr int Frames = 30;
    void NameUser();
    // One step of the logo animation (the timer's tick).
    void Timer1_Timer();
    // The index of the frame pic1 shows.
    int shownFrame() const { return m_shownFrame; }
    bool animating() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pic1_DblClick();

    AppContext& m_context;
    QList<QPixmap> m_imgLogo;
    QLabel* m_pic1;
    QLabel* m_lblUser;
    QTimer* m_timer1;
    qint16 m_frameCounter = 1; // frame 0 shows from the start
    int m_shownFrame = 0;
};
