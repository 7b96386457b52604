/*
 * Shows the evening's drinks as table cells and log lines, and turns an edited cell back into a
 * drink record. The rows are a copy taken by odswiez, at construction and again at the evening's
 * signal, while the calendar is read from the evening itself. An edit goes from setData through
 * ze_zmiana, which builds an altered record, and out by zmianaNapoju; the cell shows the new value
 * only once the evening holds it and has signalled back. Both directions pass through the
 * calendar, because a record holds real minutes and the user sees clock time.
 */
#include "model/tabela_napojow.h"

#include <QLocale>
#include <QTime>

#include <algorithm>
#include <cmath>

#include "model/plan_porcji.h"
#include "model/pola_czasu.h"

QString wpis_dodania(int numer, int ilosc, double zawartosc, int dzien, int godzina, int minuta,
                     const QDate &data)
{
    // An invalid date, which is the default argument, leaves out the brackets as well.
    const QString dnia =
        data.isValid() ? QStringLiteral(" (") + data_slownie(data) + QLatin1Char(')') : QString();
    // The line is rich text. The hour stays unpadded while the minute is filled to two digits, so
    // hour 1 and minute 5 give 1:05; the 'g' format drops trailing zeros, so 4.50 is written 4.5.
    return QStringLiteral("<b>Dodano napój nr ") + QString::number(numer) + QStringLiteral(": </b>") +
           QString::number(ilosc) + QStringLiteral(" ml ") + QString::number(zawartosc, 'g', 6) +
           QStringLiteral(" % dzień ") + QString::number(dzien) + dnia + QStringLiteral(" godzina ") +
           QString::number(godzina) + QLatin1Char(':') +
           QStringLiteral("%1").arg(minuta, 2, 10, QLatin1Char('0'));
}

QString wpis_dodania(int numer, const ZapisNapoju &napoj, const KalendarzWieczoru &kalendarz)
{
    // Real minutes become wall clock minutes before they are split, so the day whose date is
    // looked up below belongs to the hour printed beside it.
    const PolaCzasu pola =
        rozloz_minuty(minuta_pol_zegara(kalendarz, minuta_pol(napoj.poczatek)), ostatni_dzien_imprezy);
    return wpis_dodania(numer, napoj.ilosc, double(napoj.zawartosc), pola.dzien, pola.godzina, pola.minuta,
                        kalendarz.data_dnia(pola.dzien));
}

QString wpis_limitu()
{
    return QStringLiteral("\n<font color=red><b>Osiągnięto limit napojów</b></font>");
}

ZapisListy lista_w_kolejnosci(std::vector<ZapisNapoju> zapisy)
{
    ZapisListy lista;
    const int liczba = int(zapisy.size());
    // The bounds and the empty test read the vector, so they must come before the move below takes
    // its drinks away.
    lista.najwczesniejszy_poczatek = poczatek_imprezy(zapisy.data(), liczba, 0);
    lista.najpozniejszy_koniec = koniec_imprezy(zapisy.data(), liczba);
    lista.napoje_dodane = zapisy.empty() ? nie : tak;
    lista.napoje = std::move(zapisy);
    return lista;
}

int nastepny_poczatek(const ZapisNapoju &ostatni, int czas_miedzy_kieliszkami)
{
    return nastepny_poczatek(ostatni.poczatek, ostatni.dl_picia, ostatni.ilosc, czas_miedzy_kieliszkami);
}

namespace {

// Serves both showing and editing: ze_zmiana starts from the same day and hour that data displays,
// so changing one of them keeps the other as the user saw it.
PolaCzasu pola_poczatku(const ZapisNapoju &n, const KalendarzWieczoru &k)
{
    return rozloz_minuty(minuta_pol_zegara(k, minuta_pol(n.poczatek)), ostatni_dzien_imprezy);
}

// The real minute of a clock time of the calendar; none for one the clocks
// skip.
std::optional<float> minuta_zegara(const KalendarzWieczoru &k, int dzien, int godzina, int minuta)
{
    const MinutyGodziny m = k.minuty(dzien, godzina, minuta);
    if (m.rodzaj == MinutyGodziny::Rodzaj::nie_istnieje)
        return std::nullopt;
    // A float holds whole minutes exactly up to 16777216, and day 99 at 23:59 is only 98 * 1440 +
    // 1439 = 142559, so nothing is rounded here.
    return float(m.pierwsza);
}

// A number typed or given by an editor; text with a point or a comma.
std::optional<double> liczba(const QVariant &wartosc)
{
    bool ok = false;
    double v = 0;
    // The comma becomes a point and the C locale reads the result, so "4,5" gives 4.5 whatever the
    // system's language. A comma is therefore no thousands separator: "1,000" is read as 1.
    if (wartosc.typeId() == QMetaType::QString) {
        QString tekst = wartosc.toString().trimmed();
        tekst.replace(QLatin1Char(','), QLatin1Char('.'));
        v = QLocale::c().toDouble(tekst, &ok);
    } else {
        v = wartosc.toDouble(&ok);
    }
    // Text such as "nan" converts successfully, so ok alone is not enough. A NaN would slip
    // through the content's range check, where both comparisons are false for it.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> calkowita(const QVariant &wartosc, int najmniej, int najwiecej)
{
    const std::optional<double> v = liczba(wartosc);
    // A fraction is refused, not rounded: "500.0" passes and "500.5" does not. The range is tested
    // on the double, before the cast, because casting a number too large for int is undefined.
    if (!v || *v != std::floor(*v) || *v < najmniej || *v > najwiecej)
        return std::nullopt;
    return static_cast<int>(*v);
}

// "h:mm", "hh:mm" or a time.
std::optional<QTime> godzina(const QVariant &wartosc)
{
    // An editor's time loses its seconds, 21:30:45 becoming 21:30, as drinks start on whole
    // minutes here.
    if (wartosc.typeId() == QMetaType::QTime) {
        const QTime t = wartosc.toTime();
        if (!t.isValid())
            return std::nullopt;
        return QTime(t.hour(), t.minute());
    }
    const QString tekst = wartosc.toString().trimmed();
    for (const char *format : {"H:mm", "HH:mm", "H.mm", "HH.mm"}) {
        const QTime t = QTime::fromString(tekst, QLatin1String(format));
        if (t.isValid())
            return t;
    }
    return std::nullopt;
}

}  // namespace

// The evening is not owned and is read on later calls, so it must outlive the use of this model.
// The first odswiez fills the rows without waiting for a signal.
TabelaNapojow::TabelaNapojow(const ObserwowanyWieczor *wieczor_, QObject *rodzic)
    : QAbstractTableModel(rodzic), wieczor(wieczor_)
{
    connect(wieczor, &ObserwowanyWieczor::zmieniony, this, &TabelaNapojow::odswiez);
    odswiez();
}

int TabelaNapojow::rowCount(const QModelIndex &rodzic) const
{
    // A valid parent is a cell, and cells have no children; Qt expects 0 for them in a flat table.
    return rodzic.isValid() ? 0 : static_cast<int>(napoje.size());
}

int TabelaNapojow::columnCount(const QModelIndex &rodzic) const
{
    return rodzic.isValid() ? 0 : liczba_kolumn;
}

QVariant TabelaNapojow::data(const QModelIndex &indeks, int rola) const
{
    if (!indeks.isValid() || indeks.row() >= rowCount())
        return {};
    const ZapisNapoju &n = napoje[std::size_t(indeks.row())];
    const KalendarzWieczoru &kalendarz = wieczor->wartosc().kalendarz;
    const PolaCzasu pola = pola_poczatku(n, kalendarz);
    // Planned portions are the last rows: with 6 rows and a plan of 2, rows 4 and 5 are planned,
    // shown as numbers 5 and 6.
    const bool planowany = w_planie(indeks.row());
    if (rola == rola_planu)
        return planowany;
    if (rola == Qt::ToolTipRole)
        return planowany ? podpowiedz_planu() : QVariant();
    if (rola == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (rola == Qt::DisplayRole) {
        switch (indeks.column()) {
        case kolumna_numer:
            return planowany ? QStringLiteral("%1 (plan)").arg(indeks.row() + 1)
                             : QString::number(indeks.row() + 1);
        case kolumna_ilosc:
            return QString::number(n.ilosc);
        case kolumna_zawartosc:
            return QString::number(double(n.zawartosc), 'g', 6);
        case kolumna_dzien:
            // With a date the shown text is more than a number and could not be read back by
            // calkowita; the edit role below gives the bare day instead.
            if (kalendarz.ma_date())
                return QString::number(pola.dzien) + QStringLiteral(" – ") +
                       data_slownie(kalendarz.data_dnia(pola.dzien));
            return QString::number(pola.dzien);
        case kolumna_godzina:
            return QStringLiteral("%1:%2")
                .arg(pola.godzina, 2, 10, QLatin1Char('0'))
                .arg(pola.minuta, 2, 10, QLatin1Char('0'));
        case kolumna_picie:
            return QString::number(n.dl_picia);
        case kolumna_wchlanianie:
            return QString::number(static_cast<int>(n.czas_wchlaniania));
        }
    }
    // These values have the types ze_zmiana reads back: a QTime for the hour, numbers elsewhere.
    // Opening an editor and closing it unchanged thus yields the same clock time.
    if (rola == Qt::EditRole) {
        switch (indeks.column()) {
        case kolumna_numer:
            return indeks.row() + 1;
        case kolumna_ilosc:
            return n.ilosc;
        case kolumna_zawartosc:
            return double(n.zawartosc);
        case kolumna_dzien:
            return pola.dzien;
        case kolumna_godzina:
            return QTime(pola.godzina, pola.minuta);
        case kolumna_picie:
            return n.dl_picia;
        case kolumna_wchlanianie:
            return static_cast<int>(n.czas_wchlaniania);
        }
    }
    return {};
}

QVariant TabelaNapojow::headerData(int sekcja, Qt::Orientation kierunek, int rola) const
{
    // The bounds test also guards the two arrays below, which are indexed by section. Row headers
    // go to the base class, which numbers them from 1.
    if (kierunek != Qt::Horizontal || sekcja < 0 || sekcja >= liczba_kolumn)
        return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    // Both arrays follow the order of the Kolumna enum; a column added or moved there must be
    // added or moved here too.
    static const char *const naglowki[liczba_kolumn] = {"Nr", "ml", "%", "Dzień", "Godz.", "Picie", "Wchł."};
    static const char *const opisy[liczba_kolumn] = {
        "Numer napoju",           "Ilość napoju (ml)",   "Zawartość alkoholu (%)", "Dzień początku picia",
        "Godzina początku picia", "Długość picia (min)", "Czas wchłaniania (min)"};
    if (rola == Qt::DisplayRole)
        return QString::fromUtf8(naglowki[sekcja]);
    if (rola == Qt::ToolTipRole)
        return QString::fromUtf8(opisy[sekcja]);
    return {};
}

Qt::ItemFlags TabelaNapojow::flags(const QModelIndex &indeks) const
{
    if (!indeks.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The number is just the row's position, so there is nothing in the record to edit; ze_zmiana
    // has no case for it either.
    if (indeks.column() != kolumna_numer)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TabelaNapojow::setData(const QModelIndex &indeks, const QVariant &wartosc, int rola)
{
    if (rola != Qt::EditRole || !indeks.isValid() || indeks.row() >= rowCount())
        return false;
    const ZapisNapoju &stary = napoje[std::size_t(indeks.row())];
    const std::optional<ZapisNapoju> nowy =
        ze_zmiana(stary, indeks.column(), wartosc, wieczor->wartosc().kalendarz);
    if (!nowy)
        return false;
    // An equal value counts as accepted but sends no signal, so it causes no change upstream. A
    // slot may change the evening and so run odswiez before emit returns, replacing the rows; the
    // reference to the old drink must not be used after this.
    if (!(*nowy == stary))
        emit zmianaNapoju(indeks.row(), indeks.column(), *nowy);
    return true;
}

void TabelaNapojow::odswiez()
{
    std::vector<ZapisNapoju> nowe = wieczor->wartosc().napoje();
    // A new date shows the same drinks on other days and hours.
    const QDate data = wieczor->wartosc().kalendarz.dzien_1();
    const int nowy_plan = wieczor->wartosc().porcje_planu();
    // With the same number of rows the cells are only reported as changed, which lets views keep
    // their selection and scroll position. A different number needs the full reset below.
    if (nowe.size() == napoje.size()) {
        // The plan is compared too, since equal drinks may have passed from planned to drunk,
        // which changes their number text and tooltip.
        if (nowe == napoje && nowy_plan == plan && data == dzien_1)
            return;
        dzien_1 = data;
        napoje = std::move(nowe);
        plan = nowy_plan;
        emit dataChanged(index(0, 0), index(rowCount() - 1, liczba_kolumn - 1));
        return;
    }
    // Rows and plan change together between the two reset calls, because rowCount and w_planie
    // read them as soon as views ask again.
    beginResetModel();
    dzien_1 = data;
    napoje = std::move(nowe);
    plan = nowy_plan;
    endResetModel();
}

std::optional<ZapisNapoju> TabelaNapojow::ze_zmiana(const ZapisNapoju &napoj, int kolumna,
                                                    const QVariant &wartosc,
                                                    const KalendarzWieczoru &kalendarz)
{
    // The work is done on a copy with one field replaced, so a refused value leaves no
    // half-changed drink behind.
    ZapisNapoju n = napoj;
    const PolaCzasu pola = pola_poczatku(napoj, kalendarz);
    switch (kolumna) {
    case kolumna_ilosc: {
        const auto v = calkowita(wartosc, najmniejsza_ilosc, najwieksza_ilosc);
        if (!v)
            return std::nullopt;
        n.ilosc = *v;
        return n;
    }
    case kolumna_zawartosc: {
        std::optional<double> v = liczba(wartosc);
        if (!v)
            return std::nullopt;
        // Rounded as the content's field rounds what is typed into it.
        const double zaokraglona = QString::number(*v, 'f', miejsca_zawartosci).toDouble();
        // The range is tested after rounding, so a value slightly above the maximum that rounds to
        // it is accepted.
        if (zaokraglona < 0 || zaokraglona > najwieksza_zawartosc)
            return std::nullopt;
        n.zawartosc = static_cast<float>(zaokraglona);
        return n;
    }
    case kolumna_dzien: {
        const auto v = calkowita(wartosc, 1, ostatni_dzien_imprezy);
        if (!v)
            return std::nullopt;
        // The start is looked up anew rather than shifted by 1440 minutes: 20:00 stays 20:00 on
        // the new day even if a clock change makes a day between 23 or 25 hours long.
        const std::optional<float> m = minuta_zegara(kalendarz, *v, pola.godzina, pola.minuta);
        if (!m)
            return std::nullopt;
        n.poczatek = *m;
        return n;
    }
    case kolumna_godzina: {
        const auto t = godzina(wartosc);
        if (!t)
            return std::nullopt;
        // The day stays fixed, so changing 23:30 to 0:30 moves the start back 23 hours on an
        // ordinary day, not on by one; the following day has to be set in its own column.
        const std::optional<float> m = minuta_zegara(kalendarz, pola.dzien, t->hour(), t->minute());
        if (!m)
            return std::nullopt;
        n.poczatek = *m;
        return n;
    }
    case kolumna_picie: {
        const auto v = calkowita(wartosc, najkrotsze_picie, najdluzsze_picie);
        if (!v)
            return std::nullopt;
        n.dl_picia = *v;
        return n;
    }
    case kolumna_wchlanianie: {
        const auto v = calkowita(wartosc, najkrotsze_wchlanianie, najdluzsze_wchlanianie);
        if (!v)
            return std::nullopt;
        n.czas_wchlaniania = float(*v);
        return n;
    }
    }
    // Reached by the number column and by unknown columns, for which setData then reports failure.
    return std::nullopt;
}

QString TabelaNapojow::opis_zmiany(int kolumna, int numer)
{
    const char *co = "";
    switch (kolumna) {
    case kolumna_ilosc:
        co = "zmiana ilości";
        break;
    case kolumna_zawartosc:
        co = "zmiana zawartości alkoholu";
        break;
    case kolumna_dzien:
    // Day and hour share a text because both edit the same field, the start.
    case kolumna_godzina:
        co = "zmiana początku picia";
        break;
    case kolumna_picie:
        co = "zmiana długości picia";
        break;
    case kolumna_wchlanianie:
        co = "zmiana czasu wchłaniania";
        break;
    default:
        co = "zmiana";
        break;
    }
    return QString::fromUtf8(co) + QStringLiteral(" napoju nr ") + QString::number(numer);
}
