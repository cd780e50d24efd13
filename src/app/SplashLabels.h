// SPDX-License-Identifier: MIT
#pragma once

#include "Version.h"
#include "platform/core/Units.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QString>

#include <array>

// The splash screen's labels, for the splash itself and for the build-time generator that draws
// them into pictures: showing the splash then needs no fonts, whose loading costs more than the
// rest of start-up.
namespace SplashLabels {
// A fixed text, or one set when the splash loads: the product name, the version.
enum class Shows { Fixed, ProductName, Version };

struct Label
{
    const char* name;
    QRect geometry;
    int points;
    bool bold;
    QColor colour;
    Shows shows;
    const char* fixedText;
};

inline const std::array<Label, 7> All = {{
    {"lblKestrow_0", Twips::rect(930, 0, 3255, 765), 32, true, Qt::black, Shows::Fixed, "Kestrow"},
    {"lblKestrow_1", Twips::rect(990, -15, 3255, 765), 32, true, QColor(0, 0, 255), Shows::Fixed, "Kestrow"},
    {"lblProductName_0", Twips::rect(105, 795, 3180, 765), 32, true, Qt::black, Shows::ProductName, ""},
    {"lblProductName_1", Twips::rect(165, 780, 3180, 765), 32, true, QColor(0, 0, 255), Shows::ProductName,
     ""},
    {"lblVersion", Twips::rect(105, 1575, 6255, 285), 10, true, Qt::black, Shows::Version, ""},
    {"lblCompany", Twips::rect(105, 2190, 2415, 255), 8, false, Qt::black, Shows::Fixed, "Kestrow"},
    {"lblWarning", Twips::rect(105, 2490, 6195, 240), 8, false, Qt::black, Shows::Fixed,
     QT_TRANSLATE_NOOP("SplashLabels",
                       "This program is free to use; lottery results come without any guarantee.")},
}};

// What a label shows once the splash has loaded.
inline QString loadedText(const Label& label, const QString& appTitle)
{
    switch (label.shows) {
    case Shows::ProductName:
        return appTitle;
    case Shows::Version:
        return QCoreApplication::translate("SplashLabels", "Version %1.%2")
            .arg(Version::Major)
            .arg(Version::Minor);
    case Shows::Fixed:
        break;
    }
    return QCoreApplication::translate("SplashLabels", label.fixedText);
}

// The label's look: name, geometry, face and colour; the text is the caller's.
inline void style(QLabel& target, const Label& label)
{
    target.setObjectName(QLatin1String(label.name));
    target.setGeometry(label.geometry);
    QFont font(QStringLiteral("Arial"), label.points);
    font.setBold(label.bold);
    target.setFont(font);
    QPalette palette = target.palette();
    palette.setColor(QPalette::WindowText, label.colour);
    target.setPalette(palette);
}
} // namespace SplashLabels
