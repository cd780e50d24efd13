// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

struct AppContext;
class QLabel;
class QTimer;

// Shown while start-up runs; after its interval it closes and opens the frame.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    frmSplash(AppContext& context, std::function<void()> openFrame, int intervalMs = 3500);

    // Start-up has returned: a tick that came early opens the frame now.
    void startupFinished();
    QTimer* timer() const { return m_timer1; }
    // Called once, after the splash has been painted for the first time (for start-up measurement).
    void setOnFirstPaint(std::function<void()> callback) { m_onFirstPaint = std::move(callback); }

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fill();
    void Timer1_Timer();
    void closeAndOpenFrame();

    AppContext& m_context;
    std::function<void()> m_openFrame;
    std::function<void()> m_onFirstPaint;
    QTimer* m_timer1;
    std::array<QLabel*, 7> m_labels{};
    std::vector<QWidget*> m_controls; // the pictures and the labels
    bool m_filled = false;
    bool m_startupDone = false;
    bool m_tickPending = false;
    bool m_done = false;
};
