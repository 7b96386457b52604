#include "model/odpowiedz.h"

#include <charconv>

#include "model/napoj.h"

QString liczba_ogolna(double x)
{
    // std::to_chars rounds as printf does and never looks at the locale;
    // QString::number rounds a tie away from zero.
    char bufor[32];  // "-1.23457e+308" at the most
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, x, std::chars_format::general, 6);
    return QString::fromLatin1(bufor, wynik.ptr - bufor);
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
    if (o.zagrozenie_zycia) {
        const QString kto = (o.cale <= 0 && o.cwiartki <= 0)
                                ? QStringLiteral("Już ćwierć porcji podniosłaby")
                                : QStringLiteral("Wypicie większej ilości podniosłoby");
        zdanie += QStringLiteral(" <font color=red><b>") + kto +
                  QStringLiteral(" stężenie alkoholu we krwi do poziomu zagrażającego życiu: ") +
                  liczba_ogolna(o.smiertelne) + QStringLiteral(" ‰.</b></font>");
    }
    return zdanie;
}
