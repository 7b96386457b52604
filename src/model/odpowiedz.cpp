#include "model/odpowiedz.h"

#include "model/napoj.h"

QString liczba_ogolna(double x)
{
    // QString::number ignores the locale, so the separator is a full stop.
    return QString::number(x, 'g', 6);
}

QString tekst_ulamka(int cwiartki)
{
    switch (cwiartki) {
    case 3:
        return QStringLiteral(" 3/4");
    case 2:
        return QStringLiteral(" 1/2");
    case 1:
        return QStringLiteral(" 1/4");
    default:
        return QString();
    }
}

QString tekst_liczby_porcji(int cale, int cwiartki)
{
    const QString ulamek = tekst_ulamka(cwiartki);
    if (cale <= 0)
        return ulamek;
    if (ulamek.isEmpty())
        return QString::number(cale);
    // " i " and the blank that opens the fraction give two blanks before it.
    return QString::number(cale) + QLatin1String(" i ") + ulamek;
}

float suma_porcji(int cale, int cwiartki, int objetosc)
{
    float suma = 0;
    for (int i = 0; i < cale; ++i)
        suma += static_cast<float>(objetosc);
    // The quarter is counted exactly, although its portion in the list is
    // truncated to whole ml.
    suma = static_cast<float>(suma + objetosc * cwiartki * 0.25);
    return suma;
}

QString zdanie_odpowiedzi(const Odpowiedz &o)
{
    QString zdanie;
    if (o.cale <= 0 && o.cwiartki <= 0) {
        zdanie = QStringLiteral("Nie możesz już nic wypić, jeśli chcesz wytrzeźwieć do podanego czasu.");
    } else {
        zdanie = QStringLiteral("Możesz wypić ") + tekst_liczby_porcji(o.cale, o.cwiartki) +
                 QStringLiteral(" porcji ");
        if (o.indeks_pakietu != 0) {
            zdanie += QLatin1Char('"') + o.nazwa_pakietu + QLatin1Char('"');
        } else {
            zdanie += QString::number(o.objetosc) + QStringLiteral("ml, czyli w sumie ") +
                      liczba_ogolna(suma_porcji(o.cale, o.cwiartki, o.objetosc)) + QStringLiteral(" ml");
        }
        zdanie +=
            QStringLiteral(" o zawartości alkoholu ") + liczba_ogolna(o.zawartosc) + QStringLiteral(" %.");
    }
    if (o.limit_napojow)
        zdanie += QStringLiteral(" Wynik ograniczony jest limitem %1 napojów.").arg(maks_napojow);
    return zdanie;
}
