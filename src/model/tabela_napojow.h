#ifndef WYLICZAK_TABELA_NAPOJOW_H
#define WYLICZAK_TABELA_NAPOJOW_H

// The drink list as a table the user can read and change cell by cell, and
// the list that results when a drink is changed or removed: the one that
// adding the remaining drinks in their order would have built.

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <vector>

#include "model/cofanie.h"
#include "model/pola_czasu.h"
#include "model/wieczor.h"
#include "model/zakresy.h"

// The ranges of a drink's values by name, those of the form's fields that
// describe the drink to add.
inline constexpr int najmniejsza_ilosc = int(zakres(Wielkosc::ilosc).najmniej);
inline constexpr int najwieksza_ilosc = int(zakres(Wielkosc::ilosc).najwiecej);
inline constexpr double najwieksza_zawartosc = zakres(Wielkosc::zawartosc).najwiecej;
inline constexpr int miejsca_zawartosci = zakres(Wielkosc::zawartosc).miejsca;
inline constexpr int najkrotsze_picie = int(zakres(Wielkosc::dl_picia).najmniej);
inline constexpr int najdluzsze_picie = int(zakres(Wielkosc::dl_picia).najwiecej);
inline constexpr int najkrotsze_wchlanianie = int(zakres(Wielkosc::wchlanianie).najmniej);
inline constexpr int najdluzsze_wchlanianie = int(zakres(Wielkosc::wchlanianie).najwiecej);
inline constexpr int ostatni_dzien_imprezy = int(zakres(Wielkosc::dzien).najwiecej);

// The log's line of drink `numer` added with these values, as the form shows
// them: the content with 6 significant digits, the minute in two digits.
// With the day's date, the day is followed by it: "dzień 2 (sobota,
// 2 stycznia) godzina 1:30".
QString wpis_dodania(int numer, int ilosc, double zawartosc, int dzien, int godzina, int minuta,
                     const QDate &data = QDate());
// The same for a drink of the list, its start as the start fields show it:
// on the wall clock of the calendar, with its date.
QString wpis_dodania(int numer, const ZapisNapoju &napoj,
                     const KalendarzWieczoru &kalendarz = KalendarzWieczoru());
// The log's line of a drink refused at the list's limit.
QString wpis_limitu();

// The list that adding these drinks one by one in their order builds: the
// party starts at the earliest of them and ends where the last absorption
// does, and the list is built drink by drink unless it is empty.
ZapisListy lista_w_kolejnosci(std::vector<ZapisNapoju> zapisy);

// The start of the next portion after the last of these drinks, as its add
// moves the start fields: after its drinking, and a glass's pause more when
// the portion is a glass of at most 50 ml.
int nastepny_poczatek(const ZapisNapoju &ostatni, int czas_miedzy_kieliszkami);

// One row a drink, in the list's order; the model keeps a copy of the
// evening's list, which it takes again whenever the evening tells of a
// change. A changed cell is checked against the ranges above and handed on
// through `zmianaNapoju`. The model never changes the list itself. The rows
// of the allowance's planned portions say so: "5 (plan)" in the number
// column, a tooltip in every cell and `rola_planu`, by which the view draws
// them apart.
class TabelaNapojow : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Kolumna
    {
        kolumna_numer,
        kolumna_ilosc,
        kolumna_zawartosc,
        kolumna_dzien,
        kolumna_godzina,
        kolumna_picie,
        kolumna_wchlanianie,
        liczba_kolumn
    };
    // True for a row of a planned portion, not a drink drunk.
    static constexpr int rola_planu = Qt::UserRole + 1;

    explicit TabelaNapojow(const ObserwowanyWieczor *wieczor, QObject *rodzic = nullptr);

    int rowCount(const QModelIndex &rodzic = QModelIndex()) const override;
    int columnCount(const QModelIndex &rodzic = QModelIndex()) const override;
    QVariant data(const QModelIndex &indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indeks) const override;
    bool setData(const QModelIndex &indeks, const QVariant &wartosc, int rola = Qt::EditRole) override;

    // Takes the evening's list again.
    void odswiez();
    const std::vector<ZapisNapoju> &wiersze() const { return napoje; }
    bool w_planie(int wiersz) const
    {
        return wiersz >= int(napoje.size()) - plan && wiersz < int(napoje.size());
    }

    // The drink as it would be with this value in this column; nothing when
    // the value is not one the column takes. Text may have a decimal point
    // or comma; the content is rounded as its field rounds it.
    // The day and hour are those of the calendar's wall clock; a time the
    // clocks skip is not taken, one they show twice is its first moment.
    static std::optional<ZapisNapoju> ze_zmiana(const ZapisNapoju &napoj, int kolumna,
                                                const QVariant &wartosc,
                                                const KalendarzWieczoru &kalendarz = KalendarzWieczoru());
    // What changing the column changes, for the undo history.
    static QString opis_zmiany(int kolumna, int numer);

signals:
    void zmianaNapoju(int wiersz, int kolumna, const ZapisNapoju &nowy);

private:
    const ObserwowanyWieczor *wieczor;
    std::vector<ZapisNapoju> napoje;
    QDate dzien_1;  // of the evening the rows were taken from
    int plan = 0;   // the last rows are the allowance's planned portions
};

#endif
