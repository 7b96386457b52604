#include "model/plan_porcji.h"

#include <QStringList>

#include <cmath>

#include "model/raport.h"
#include "model/teraz.h"

namespace {

int dzien(float minuta)
{
    return czas_wiersza(minuta).dzien;
}

// "22:56", or "00:26 (dzień 2)" when the day is not that of `poprzednia`.
QString godzina_po(float minuta, float poprzednia)
{
    QString tekst = godzina_tabeli(minuta);
    if (dzien(minuta) != dzien(poprzednia))
        tekst += QStringLiteral(" (dzień %1)").arg(dzien(minuta));
    return tekst;
}

}  // namespace

QString wpis_planu(int numer, int liczba, const ZapisNapoju &porcja)
{
    return QStringLiteral("<b>Plan: porcja %1 z %2</b> – %3 ml %4 %, %5")
        .arg(numer)
        .arg(liczba)
        .arg(porcja.ilosc)
        .arg(QString::number(double(porcja.zawartosc), 'g', 6), dzien_i_godzina(porcja.poczatek));
}

QString terminy_porcji(const std::vector<float> &poczatki)
{
    const std::size_t n = poczatki.size();
    if (n == 0)
        return QString();
    if (n > std::size_t(najwiecej_godzin_planu)) {
        const int co_ile = int(std::lround(double(poczatki[1]) - double(poczatki[0])));
        return QStringLiteral("co %1: pierwszą o %2, ostatnią o %3")
            .arg(czas_trwania(co_ile), godzina_tabeli(poczatki.front()),
                 godzina_po(poczatki.back(), poczatki.front()));
    }
    QStringList godziny;
    for (std::size_t i = 0; i < n; ++i)
        godziny << (i == 0 ? godzina_tabeli(poczatki[0]) : godzina_po(poczatki[i], poczatki[i - 1]));
    QString tekst = QStringLiteral("o ");
    if (n == 1)
        return tekst + godziny.front();
    const QString ostatnia = godziny.takeLast();
    return tekst + godziny.join(QStringLiteral(", ")) + QStringLiteral(" i ") + ostatnia;
}

QString zdanie_terminow(const std::vector<float> &poczatki)
{
    if (poczatki.empty())
        return QString();
    if (poczatki.size() == 1)
        return QStringLiteral("Zacznij ją ") + terminy_porcji(poczatki) + QLatin1Char('.');
    return QStringLiteral("Porcje zaczynaj ") + terminy_porcji(poczatki) + QLatin1Char('.');
}

QString zdanie_terminow(const std::vector<ZapisNapoju> &porcje)
{
    std::vector<float> poczatki;
    poczatki.reserve(porcje.size());
    for (const ZapisNapoju &p : porcje)
        poczatki.push_back(p.poczatek);
    return zdanie_terminow(poczatki);
}

QString tytul_planowanych_porcji()
{
    return QStringLiteral("Planowane porcje");
}

QString planowane_porcje_html(const std::vector<OpisNapoju> &porcje)
{
    if (porcje.empty())
        return QString();
    QStringList linie;
    linie << QStringLiteral("<b>%1 (%2):</b>").arg(tytul_planowanych_porcji()).arg(porcje.size());
    for (std::size_t k = 0; k < porcje.size(); ++k) {
        const OpisNapoju &n = porcje[k];
        linie << QStringLiteral("%1. %2 ml, %3 %, od %4, pity %5 min")
                     .arg(k + 1)
                     .arg(n.ilosc)
                     .arg(QString::number(n.zawartosc, 'g', 6), dzien_i_godzina(n.poczatek))
                     .arg(n.dl_picia);
    }
    return linie.join(QStringLiteral("<br>"));
}

QString podpowiedz_planu()
{
    return QStringLiteral("Porcja zaplanowana przyciskiem „Oblicz ile mogę wypić” – jeszcze nie wypita. "
                          "Zmiana w tabeli zamienia plan w wypite napoje.");
}
