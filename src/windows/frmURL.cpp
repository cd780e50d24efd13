// SPDX-License-Identifier: MIT
#include "windows/frmURL.h"

#include "context/AppContext.h"
#include "diagnostics/Procedure.h"
#include "platform/core/Units.h"
#include "platform/gui/Accessible.h"
#include "windows/Artwork.h"
#include "windows/Look.h"
#include "windows/WindowServices.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// Builds a fixed-size modal window that shows two web addresses in read-only boxes. The
// constructor lays out the widgets and then calls SetProperties, which fills in the texts from the
// shared context. From then on eventFilter selects a box's address when it gets the focus, and
// keyPressEvent keeps plain Escape from closing the window; OK closes it through accept. The
// context is held by reference, so it must outlive the window.
frmURL::frmURL(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_lbl1(new QLabel(this)), m_lbl2(new QLabel(this)),
      m_productPage(new QLineEdit(this)), m_homePage(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmURL"));
    setModal(true);
    setFixedSize(Twips::size(6600, 3180));
    Look::useDesignFont(this);

    auto* img1 = new QLabel(this);
    img1->setObjectName(QStringLiteral("img1"));
    img1->setPixmap(Artwork::logo(48, 0));
    img1->setGeometry(Twips::rect(150, 150, 720, 720));
    m_lbl1->setObjectName(QStringLiteral("lbl1"));
    m_lbl1->setWordWrap(true);
    m_lbl1->setGeometry(Twips::rect(1020, 150, 5430, 900));
    m_lbl2->setObjectName(QStringLiteral("lbl2"));
    m_lbl2->setGeometry(Twips::rect(1020, 1140, 5430, 255));
    m_productPage->setObjectName(QStringLiteral("Txt1"));
    m_productPage->setGeometry(Twips::rect(1020, 1410, 5430, 315));
    auto* label1 = new QLabel(tr("Kestrow website:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(Twips::rect(1020, 1830, 5430, 255));
    m_homePage->setObjectName(QStringLiteral("Txt2"));
    m_homePage->setGeometry(Twips::rect(1020, 2100, 5430, 315));
    // This caption has no text yet; SetProperties sets it later, and the link to its box holds
    // regardless.
    m_lbl2->setBuddy(m_productPage);
    label1->setBuddy(m_homePage);
    for (QLineEdit* box : {m_productPage, m_homePage}) {
        // The addresses are there to be copied, not edited.
        box->setReadOnly(true);
        // Lets eventFilter see the boxes' focus events. It compares against these same two
        // pointers, so a third box would have to be added there too.
        box->installEventFilter(this);
    }
    auto* cmdOk = new QPushButton(tr("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(Twips::rect(3660, 2610, 1275, 405));
    // Enter in an address box presses this button. With the focus on Cancel, Enter goes to Cancel
    // instead and nothing happens.
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Twips::rect(5175, 2610, 1275, 405));
    // Cancel does nothing: the window closes by OK or its close box only.

    setWindowTitle(m_context.state.AppTitle + tr(" - Website"));
    WindowServices::CenterForm(this, m_context.reporter);
    SetProperties();
    Accessible::trimNames(this);
}

// The explanation and the caption are built from the application title, so a title "X" gives the
// caption "X Website:".
void frmURL::SetProperties()
{
    Procedure p(QStringLiteral("frmURL.SetProperties"), m_context.reporter);
    const QString& title = m_context.state.AppTitle;
    p.step([&] {
        m_lbl1->setText(title + tr(" has been unable to establish an Internet connection.") +
                        QStringLiteral("\r\n") +
                        tr("Copy and paste one of the links below into your internet browser and "
                           "then try to establish a connection."));
    });
    p.step([&] { m_productPage->setText(WindowServices::ProductPageAddress(m_context)); });
    p.step([&] { m_homePage->setText(WindowServices::HomePageAddress(m_context)); });
    p.step([&] { m_lbl2->setText(title + tr(" Website:")); });
}

bool frmURL::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == m_productPage || watched == m_homePage)) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, this, [] { WindowServices::SelectAllText(); });
    }
    // The event is passed on, not consumed: returning true for FocusIn would keep the box from
    // handling its own focus.
    return QDialog::eventFilter(watched, event);
}

void frmURL::keyPressEvent(QKeyEvent* event)
{
    // Escape is the keyboard's Cancel, and Cancel does nothing here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Without this branch QDialog would reject on Escape and close the window. Escape with a
        // modifier goes on to QDialog like other keys.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
