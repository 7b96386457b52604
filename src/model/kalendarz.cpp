#include "model/kalendarz.h"

#include <QTime>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace {

constexpr std::array<const char *, 7> dni_tygodnia = {
    "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota", "niedziela",
};

constexpr std::array<const char *, 12> miesiace = {
    "stycznia", "lutego",   "marca",    "kwietnia",     "maja",      "czerwca",
    "lipca",    "sierpnia", "września", "października", "listopada", "grudnia",
};

constexpr qint64 sekund_w_minucie = 60;
constexpr qint64 sekund_w_dobie = 86400;
// Days after day 1 whose offsets are kept: the time fields reach day 99, and
// a run goes on a while after its last drink.
constexpr qint64 dni_odcinkow = 120;

// Division rounded towards minus infinity, so minutes before day 1 and
// moments before minute 0 fall into the minute and the day they lie in.
qint64 podloga(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

qint64 sekundy_zegara(const QDate &data, const QTime &czas)
{
    return QDateTime(data, czas, QTimeZone::utc()).toSecsSinceEpoch();
}

int przesuniecie(const QTimeZone &strefa, qint64 sekundy)
{
    return strefa.offsetFromUtc(QDateTime::fromSecsSinceEpoch(sekundy, QTimeZone::utc()));
}

// The moments at which the zone's clock shows a date and time given as if it
// were UTC. A moment is one where the zone's offset then is the one that
// makes it that clock time; the offsets tried are those of a day before, of
// the clock time itself and of a day after, so a change of the clocks on
// either side is seen. Qt's own resolution of such times is not used, since
// it has changed between versions.
std::vector<qint64> chwile_zegara(const QTimeZone &strefa, qint64 zegar)
{
    std::vector<int> przesuniecia;
    for (const qint64 obok : {-sekund_w_dobie, qint64(0), sekund_w_dobie})
        przesuniecia.push_back(przesuniecie(strefa, zegar + obok));
    std::sort(przesuniecia.begin(), przesuniecia.end());
    przesuniecia.erase(std::unique(przesuniecia.begin(), przesuniecia.end()), przesuniecia.end());

    std::vector<qint64> chwile;
    for (const int p : przesuniecia) {
        const qint64 utc = zegar - p;
        if (przesuniecie(strefa, utc) == p)
            chwile.push_back(utc);
    }
    std::sort(chwile.begin(), chwile.end());
    return chwile;
}

// The moment a clock time that does not exist is skipped: the change of the
// clocks between the moment the larger offset gives and the one the smaller
// gives.
qint64 koniec_luki(const QTimeZone &strefa, qint64 zegar)
{
    int mniejsze = przesuniecie(strefa, zegar - sekund_w_dobie);
    int wieksze = przesuniecie(strefa, zegar + sekund_w_dobie);
    if (mniejsze > wieksze)
        std::swap(mniejsze, wieksze);
    const auto zmiana =
        strefa.nextTransition(QDateTime::fromSecsSinceEpoch(zegar - wieksze, QTimeZone::utc())).atUtc;
    if (zmiana.isValid())
        return zmiana.toSecsSinceEpoch();
    // A zone without a list of its changes: the time moved on by the gap.
    return zegar - mniejsze;
}

}  // namespace

QDateTime czas_systemowy()
{
    return QDateTime::currentDateTime();
}

QString nazwa_dnia_tygodnia(int dzien_tygodnia)
{
    if (dzien_tygodnia < 1 || dzien_tygodnia > 7)
        return {};
    return QString::fromUtf8(dni_tygodnia[std::size_t(dzien_tygodnia - 1)]);
}

QString nazwa_miesiaca(int miesiac)
{
    if (miesiac < 1 || miesiac > 12)
        return {};
    return QString::fromUtf8(miesiace[std::size_t(miesiac - 1)]);
}

QString data_slownie(const QDate &data)
{
    if (!data.isValid())
        return {};
    return nazwa_dnia_tygodnia(data.dayOfWeek()) + QStringLiteral(", ") + QString::number(data.day()) +
           QLatin1Char(' ') + nazwa_miesiaca(data.month());
}

QString data_slownie_z_rokiem(const QDate &data)
{
    if (!data.isValid())
        return {};
    return data_slownie(data) + QLatin1Char(' ') + QString::number(data.year());
}

QString tytul_dnia(int dzien, const QDate &data)
{
    QString tekst = QStringLiteral("Dzień ") + QString::number(dzien);
    if (data.isValid())
        tekst += QStringLiteral(" – ") + data_slownie(data);
    return tekst;
}

QString data_iso(const QDate &data)
{
    return data.isValid() ? data.toString(Qt::ISODate) : QString();
}

QString chwila_iso(const QDateTime &chwila)
{
    if (!chwila.isValid())
        return {};
    // Qt writes a zone's moment with its offset; the offset is added here
    // for any kind of moment, so UTC reads "+00:00" rather than "Z".
    const QString zegar = chwila.toOffsetFromUtc(chwila.offsetFromUtc()).toString(Qt::ISODate);
    if (zegar.endsWith(QLatin1Char('Z')))
        return zegar.chopped(1) + QStringLiteral("+00:00");
    return zegar;
}

QDate data_dnia_1(const QDateTime &teraz, int godzina, int minuta, const QTimeZone &strefa)
{
    const QDateTime tutaj = teraz.toTimeZone(strefa);
    const int zegar = tutaj.time().hour() * 60 + tutaj.time().minute();
    const int napoj = godzina * 60 + minuta;
    if (napoj - zegar > minut_naprzod_dzis)
        return tutaj.date().addDays(-1);
    return tutaj.date();
}

QDate data_dnia_1(const Zegar &zegar, int godzina, int minuta, const QTimeZone &strefa)
{
    return data_dnia_1(zegar(), godzina, minuta, strefa);
}

KalendarzWieczoru::KalendarzWieczoru(const QDate &dzien_1, const QTimeZone &strefa)
    : dzien_1_(dzien_1), strefa_(strefa)
{
    // A zone the system does not know keeps no changes of the clocks.
    if (!strefa_.isValid())
        strefa_ = QTimeZone::utc();
    if (!dzien_1_.isValid())
        return;
    poczatek_ = dzien_1_.startOfDay(strefa_).toSecsSinceEpoch();

    if (!strefa_.hasTransitions())
        return;
    const qint64 od = poczatek_ - 2 * sekund_w_dobie;
    koniec_odcinkow_ = poczatek_ + dni_odcinkow * sekund_w_dobie;
    odcinki_.push_back({od, przesuniecie(strefa_, od)});
    const auto zmiany =
        strefa_.transitions(QDateTime::fromSecsSinceEpoch(od, QTimeZone::utc()),
                            QDateTime::fromSecsSinceEpoch(koniec_odcinkow_, QTimeZone::utc()));
    for (const QTimeZone::OffsetData &z : zmiany) {
        const qint64 chwila = z.atUtc.toSecsSinceEpoch();
        if (chwila > odcinki_.back().od)
            odcinki_.push_back({chwila, z.offsetFromUtc});
    }
}

QDate KalendarzWieczoru::data_dnia(int dzien) const
{
    if (!ma_date())
        return {};
    return dzien_1_.addDays(dzien - 1);
}

PolaCzasu KalendarzWieczoru::zegar(int minuta) const
{
    if (!ma_date()) {
        const int d = int(podloga(minuta, minut_w_dobie));
        const int w_dniu = minuta - d * minut_w_dobie;
        return {d + 1, w_dniu / 60, w_dniu % 60};
    }
    const qint64 sekundy = poczatek_ + qint64(minuta) * sekund_w_minucie;
    if (odcinki_.empty() || sekundy < odcinki_.front().od || sekundy >= koniec_odcinkow_) {
        const QDateTime c = chwila(minuta);
        const QTime t = c.time();
        return {int(dzien_1_.daysTo(c.date())) + 1, t.hour(), t.minute()};
    }
    const auto po = std::upper_bound(odcinki_.begin(), odcinki_.end(), sekundy,
                                     [](qint64 s, const Odcinek &o) { return s < o.od; });
    const qint64 zegar = sekundy + std::prev(po)->przesuniecie;
    const qint64 doby = podloga(zegar, sekund_w_dobie);
    const int w_dniu = int(zegar - doby * sekund_w_dobie);
    const QDate data = QDate(1970, 1, 1).addDays(doby);
    return {int(dzien_1_.daysTo(data)) + 1, w_dniu / 3600, w_dniu % 3600 / 60};
}

QDateTime KalendarzWieczoru::chwila(int minuta) const
{
    if (!ma_date())
        return {};
    return QDateTime::fromSecsSinceEpoch(poczatek_ + qint64(minuta) * sekund_w_minucie, strefa_);
}

std::optional<int> KalendarzWieczoru::minuta_chwili(const QDateTime &chwila) const
{
    if (!ma_date() || !chwila.isValid())
        return std::nullopt;
    return int(podloga(chwila.toMSecsSinceEpoch() - poczatek_ * 1000, sekund_w_minucie * 1000));
}

int KalendarzWieczoru::poczatek_dnia(int dzien) const
{
    if (!ma_date())
        return (dzien - 1) * minut_w_dobie;
    return int(
        podloga(data_dnia(dzien).startOfDay(strefa_).toSecsSinceEpoch() - poczatek_, sekund_w_minucie));
}

MinutyGodziny KalendarzWieczoru::minuty(int dzien, int godzina, int minuta) const
{
    const int arytmetyka = czas_w_minutach(dzien, godzina, minuta);
    if (!ma_date())
        return {MinutyGodziny::Rodzaj::jedna, arytmetyka, arytmetyka};

    const qint64 od_dnia_1 = arytmetyka;
    const qint64 doby = podloga(od_dnia_1, minut_w_dobie);
    const QDate data = dzien_1_.addDays(doby);
    const QTime czas = QTime::fromMSecsSinceStartOfDay(int(od_dnia_1 - doby * minut_w_dobie) * 60000);
    const qint64 zegar_utc = sekundy_zegara(data, czas);

    const auto minuta_od = [this](qint64 sekundy) {
        return int(podloga(sekundy - poczatek_, sekund_w_minucie));
    };
    const std::vector<qint64> chwile = chwile_zegara(strefa_, zegar_utc);
    if (chwile.empty()) {
        const int m = minuta_od(koniec_luki(strefa_, zegar_utc));
        return {MinutyGodziny::Rodzaj::nie_istnieje, m, m};
    }
    if (chwile.size() == 1) {
        const int m = minuta_od(chwile.front());
        return {MinutyGodziny::Rodzaj::jedna, m, m};
    }
    return {MinutyGodziny::Rodzaj::dwie, minuta_od(chwile.front()), minuta_od(chwile.back())};
}

PolaCzasu KalendarzWieczoru::pola_teraz(const QDateTime &teraz) const
{
    if (const auto m = minuta_chwili(teraz))
        return zegar(*m);
    const QTime t = teraz.toTimeZone(strefa_).time();
    return {1, t.hour(), t.minute()};
}

PolaCzasu KalendarzWieczoru::pola_teraz(const Zegar &zegar) const
{
    return pola_teraz(zegar());
}

int minuta_pol_zegara(const KalendarzWieczoru &kalendarz, int minuta)
{
    const PolaCzasu z = kalendarz.zegar(minuta);
    return czas_w_minutach(z.dzien, z.godzina, z.minuta);
}

QString dzien_i_godzina_zegara(const KalendarzWieczoru &kalendarz, int minuta)
{
    const PolaCzasu z = kalendarz.zegar(minuta);
    const QString godzina = QStringLiteral("%1:%2")
                                .arg(z.godzina, 2, 10, QLatin1Char('0'))
                                .arg(z.minuta, 2, 10, QLatin1Char('0'));
    if (!kalendarz.ma_date())
        return QStringLiteral("dzień %1, ").arg(z.dzien) + godzina;
    return data_slownie(kalendarz.data_dnia(z.dzien)) + QStringLiteral(", ") + godzina;
}

namespace {

QString godzina_i_data(int godzina, int minuta, const QDate &data)
{
    return QStringLiteral("%1:%2 (%3)")
        .arg(godzina, 2, 10, QLatin1Char('0'))
        .arg(minuta, 2, 10, QLatin1Char('0'))
        .arg(data_slownie(data));
}

}  // namespace

QString odmowa_nieistniejacej_godziny(int godzina, int minuta, const QDate &data)
{
    return QStringLiteral("Godzina %1 nie istnieje: tej nocy zegary przestawia się do przodu. Podaj inną "
                          "godzinę.")
        .arg(godzina_i_data(godzina, minuta, data));
}

QString uwaga_o_podwojnej_godzinie(int godzina, int minuta, const QDate &data)
{
    return QStringLiteral("Godzina %1 jest tej nocy dwa razy, bo zegary się cofa – przyjęto pierwszą, "
                          "sprzed cofnięcia zegarów.")
        .arg(godzina_i_data(godzina, minuta, data));
}
