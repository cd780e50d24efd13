// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

struct AppContext;
class QKeyEvent;
class QLabel;
class QLineEdit;

// Offers the two web addresses for copying when no browser could be started.
class frmURL : public QDialog
{
    Q_OBJECT

public:
    frmURL(AppContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetProperties();

    AppContext& m_context;
    QLabel* m_lbl1;    // the explanation
    QLabel* m_lbl2;    // "<title> Website:"
    QLineEdit* m_productPage; // Txt1: the product page's address
    QLineEdit* m_homePage;    // Txt2: the home page's address
};
