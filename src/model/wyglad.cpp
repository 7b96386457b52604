#include "model/wyglad.h"

#include <QRegularExpression>

#include <cmath>

int szerokosc_dla_czcionki(int bazowa, double znak, double znak_domyslny)
{
    if (!(znak_domyslny > 0.0) || !(znak > znak_domyslny))
        return bazowa;
    // Rounded up, so a grown width is never a pixel short of the proportion.
    return static_cast<int>(std::ceil(bazowa * (znak / znak_domyslny)));
}

QString jednostki_przy_liczbach(const QString &html)
{
    static const QRegularExpression jednostka(
        QStringLiteral("(\\d) (‰|&permil;|%|mg/dm³|mg/dm&sup3;|g\\b|ml\\b|min\\b|h\\b)"));
    QString wynik = html;
    wynik.replace(jednostka, QStringLiteral("\\1&nbsp;\\2"));
    // A word joiner after the slash, where a line may otherwise break.
    static const QRegularExpression objetosc(QStringLiteral("mg/dm(³|&sup3;)"));
    wynik.replace(objetosc, QStringLiteral("mg/\u2060dm\\1"));
    return wynik;
}
