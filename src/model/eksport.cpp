/*
 * Builds table rows from concentrations and writes them out as tab-separated text or CSV.
 * wiersz_tabeli settles the day, clock time, date and class when a row is made; the writers only
 * format what the row holds, so new limits or another calendar need new rows. Both writers use the
 * same helpers for time and decimals and therefore show the same figures. The functions for file
 * names and printed texts work from their arguments alone, and nothing here keeps state between
 * calls.
 */
#include "model/eksport.h"

#include <algorithm>
#include <cmath>

#include "model/plik_ustawien.h"
#include "model/raport.h"

KlasaStezenia klasa_stezenia(float stezenie, double dopuszczalne, double smiertelne)
{
    if (stezenie == 0)
        return KlasaStezenia::zero;
    // Tested before the limit, since a value can pass both tests and the graver class must win.
    // Zero has already returned, so the second condition keeps negative values out.
    if (zagraza_zyciu(stezenie, smiertelne) && stezenie > 0)
        return KlasaStezenia::zagrozenie_zycia;
    if (od_limitu(stezenie, dopuszczalne))
        return KlasaStezenia::powyzej_limitu;
    return KlasaStezenia::ponizej_limitu;
}

QString nazwa_klasy(KlasaStezenia klasa)
{
    switch (klasa) {
    case KlasaStezenia::zero:
        return QStringLiteral("zero");
    case KlasaStezenia::ponizej_limitu:
        return QStringLiteral("ponizej_limitu");
    case KlasaStezenia::powyzej_limitu:
        return QStringLiteral("powyzej_limitu");
    case KlasaStezenia::zagrozenie_zycia:
        return QStringLiteral("zagrozenie_zycia");
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // about a new class left without a name.
    return QString();
}

bool WierszTabeli::operator==(const WierszTabeli &inny) const
{
    // Concentrations compare exactly, so rows that print the same three decimals can still differ.
    return dzien == inny.dzien && godzina == inny.godzina && minuta == inny.minuta &&
           minuta_imprezy == inny.minuta_imprezy && stezenie == inny.stezenie && klasa == inny.klasa &&
           data == inny.data;
}

WierszTabeli wiersz_tabeli(float czas, float poczatek, float stezenie, double dopuszczalne, double smiertelne,
                           const KalendarzWieczoru &kalendarz)
{
    WierszTabeli w;
    if (kalendarz.ma_date()) {
        // Rounded down, not towards zero: minute -0.5 belongs to minute -1, on the day before.
        const PolaCzasu z = kalendarz.zegar(int(std::floor(double(czas))));
        w.dzien = z.dzien;
        w.godzina = z.godzina;
        w.minuta = z.minuta;
        w.data = kalendarz.data_dnia(z.dzien);
    } else {
        const CzasWiersza c = czas_wiersza(czas);
        w.dzien = c.dzien;
        w.godzina = c.godzina;
        w.minuta = c.minuta;
    }
    // Counts elapsed minutes, so a change of the clocks shifts the hour above but not this. The
    // fraction is dropped: 1290.5 - 1200 gives 90.
    w.minuta_imprezy = int(czas - poczatek);
    w.stezenie = stezenie;
    w.klasa = klasa_stezenia(stezenie, dopuszczalne, smiertelne);
    return w;
}

QString godzina_wiersza(const WierszTabeli &wiersz)
{
    return godzina_tabeli(wiersz.godzina, wiersz.minuta);
}

QString tekst_tabeli(const QList<WierszTabeli> &wiersze)
{
    QString tekst = QStringLiteral("Dzień\tGodzina\tStężenie [‰]\n");
    tekst.reserve(tekst.size() + wiersze.size() * 16);
    for (const WierszTabeli &w : wiersze) {
        tekst += QString::number(w.dzien);
        tekst += QLatin1Char('\t');
        tekst += godzina_wiersza(w);
        tekst += QLatin1Char('\t');
        tekst += trzy_miejsca(w.stezenie);
        tekst += QLatin1Char('\n');
    }
    return tekst;
}

QByteArray csv_tabeli(const QList<WierszTabeli> &wiersze)
{
    // No field can hold a comma, a quote or a line break, so none is quoted.
    const bool z_data =
        std::any_of(wiersze.begin(), wiersze.end(), [](const WierszTabeli &w) { return w.data.isValid(); });
    QString tekst = QStringLiteral("dzien,godzina,minuta_imprezy,stezenie_promile,klasa");
    // One dated row adds the column for the whole file; a row without a date then gets an empty
    // field, which keeps the columns even.
    tekst += z_data ? QStringLiteral(",data\n") : QStringLiteral("\n");
    // The 11 extra characters are the comma and a ten-character date.
    tekst.reserve(tekst.size() + wiersze.size() * (z_data ? 43 : 32));
    for (const WierszTabeli &w : wiersze) {
        tekst += QString::number(w.dzien);
        tekst += QLatin1Char(',');
        tekst += godzina_wiersza(w);
        tekst += QLatin1Char(',');
        tekst += QString::number(w.minuta_imprezy);
        tekst += QLatin1Char(',');
        tekst += trzy_miejsca(w.stezenie);
        tekst += QLatin1Char(',');
        tekst += nazwa_klasy(w.klasa);
        if (z_data) {
            tekst += QLatin1Char(',');
            tekst += data_iso(w.data);
        }
        tekst += QLatin1Char('\n');
    }
    return tekst.toUtf8();
}

QString proponowana_nazwa_pliku(const QDate &data, const QString &rozszerzenie, const QString &rodzaj)
{
    QString nazwa = QStringLiteral("wyliczak-");
    if (!rodzaj.isEmpty())
        nazwa += rodzaj + QLatin1Char('-');
    return nazwa + data.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('.') + rozszerzenie;
}

QString naglowek_wydruku()
{
    return QStringLiteral("Wyliczak %1 – stężenie alkoholu we krwi").arg(QLatin1String(wersja_programu));
}

QString data_wydruku(const QDateTime &kiedy)
{
    return kiedy.toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
}

QString stopka_wydruku(int strona, int stron)
{
    // The first arg fills %1 and the second %2, so page 2 of 5 reads "Strona 2 z 5".
    return QStringLiteral("Strona %1 z %2").arg(strona).arg(stron);
}

QString ostrzezenie_wydruku()
{
    return QStringLiteral("Wyniki są tylko szacunkiem. Nie decyduj na ich podstawie o prowadzeniu pojazdu.");
}
