#pragma once
// Pictures of window tests for a look by eye: written only when the folder
// DREIECKE_BILDSCHIRMFOTO names is set, never to a fixed place.

#include <QByteArray>
#include <QImage>
#include <QString>

inline void ZumAnsehen(const QImage& Bild, const char* Name)
{
    const QByteArray Ordner = qgetenv("DREIECKE_BILDSCHIRMFOTO");
    if (!Ordner.isEmpty())
        Bild.save(QString::fromLocal8Bit(Ordner) + QLatin1Char('/') + QString::fromUtf8(Name));
}
