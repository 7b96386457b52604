#ifndef WYLICZAK_WYKRES_FORM1_H
#define WYLICZAK_WYKRES_FORM1_H

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

#include "model/kalendarz.h"
#include "model/wykres.h"

class QAreaSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QCheckBox;
class QFont;
class QGraphicsSimpleTextItem;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class PasekOdpowiedziWynikow;
class QWidget;
class Ui_Form;
class Wieczor;
class ZegarTeraz;

// What one calculation hands over to the chart page.
struct DaneWykresu
{
    PrzebiegiWykresu przebiegi;
    std::vector<float> poczatki_napojow;  // minutes at which the drinks drunk start
    std::vector<float> poczatki_planu;    // and the allowance's planned portions
    double limit = 0.2;                   // permitted for drivers, ‰
    QString czyj_limit;                   // whose limit, empty for one typed by hand
    QString przy_objawach;                // punished below the limit with signs of impairment
    bool prog_nietrzezwosci = false;      // the country is Poland: also the 0.5 ‰ line
    double smiertelne = 4;                // life-threatening level, ‰
    double gramy = 0;                     // pure alcohol drunk
    std::optional<float> cel;             // sober-by time of the allowance page
    bool cel_jazdy = false;               // or the time from which to drive
    std::optional<double> teraz;          // the present minute, of an evening with a date
    bool kobieta = false;                 // the summary's words agree with the sex
    OpisImprezy opis;                     // who drank what, for what leaves the program
    KalendarzWieczoru kalendarz;          // the evening's dates and wall clock
};

// The "Wykres" page of the results: the summary, the chart of the curve with
// the band between people, the check box of the band and its explanation.
// The series carry object names (krzywa, pas, limit, prog_05, smiertelne,
// napoje, plan, cel, teraz) so the page can be looked at from outside. The
// drinks drunk have solid marks, the planned portions hollow ones. The
// lines' labels are drawn beside them where nothing else is.
class WykresWynikow : public QObject
{
    Q_OBJECT

public:
    WykresWynikow(QChartView *widok, QLabel *podsumowanie, QCheckBox *rozrzut, QLabel *opis, QObject *parent);

    void pokaz(DaneWykresu dane);
    // The line of the present minute moved, or gone: none, or outside the
    // chart's range, draws none.
    void ustaw_teraz(std::optional<double> minuta);
    // No curve to show: the summary says why.
    void wyczysc(const QString &powod);
    void ustaw_czcionke(const QFont &font);
    // The fonts of the page's summary and band explanation alone, for a
    // page whose chart has not been made yet: they count in the window's size.
    static void ustaw_czcionke_opisow(QLabel *podsumowanie, QLabel *opis, const QFont &font);

    // Points for the current width of the plot area.
    void przerysuj();

    const std::optional<DaneWykresu> &dane() const { return pokazane; }

    // The labels of the lines shown, with their rectangles in the chart's
    // coordinates, and what stands in the plot area: the curve, the band's
    // top edge and the lines, as polylines in the same coordinates.
    struct Etykieta
    {
        QString tekst;
        QRectF prostokat;
    };
    std::vector<Etykieta> etykiety() const;
    std::vector<std::vector<QPointF>> linie_wykresu() const;
    // The text shown on hovering the mark of a drink, empty for no mark there.
    QString opis_napoju(const QPointF &punkt) const;

    // The chart drawn for paper (light colours whatever the theme) at a
    // logical size, `skala` device pixels to a logical one.
    QImage obraz(const QSizeF &rozmiar, qreal skala);
    // The chart as a picture on its own: a title and the summary's first
    // lines above it, `szerokosc` pixels wide.
    QImage obraz_z_tytulem(int szerokosc);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QLineSeries *nowa_linia(const char *nazwa);
    void ustaw_kolory();
    void ustaw_podsumowanie();
    void ustaw_gradient();
    void pokaz_podpowiedz(const QPointF &punkt, bool nad_krzywa);
    void pokaz_napoj(const QPointF &punkt, bool nad_znacznikiem);
    void rozmiesc_etykiety_linii();
    bool ciemny() const;

    QChartView *widok;
    QLabel *podsumowanie;
    QCheckBox *rozrzut;
    QLabel *opis;
    QChart *chart;
    QCategoryAxis *os_czasu;
    QValueAxis *os_stezenia;
    QLineSeries *krzywa;
    QLineSeries *gora_pasa;
    QLineSeries *dol_pasa;
    QAreaSeries *pas;
    QLineSeries *limit;
    QLineSeries *prog_05;
    QLineSeries *smiertelne;
    QLineSeries *cel;
    QLineSeries *teraz;
    QScatterSeries *napoje;
    QScatterSeries *plan;
    // Labels of limit, prog_05, smiertelne, cel and teraz, in that order.
    std::vector<QGraphicsSimpleTextItem *> podpisy;

    std::optional<DaneWykresu> pokazane;
    Pas krawedzie;
    double y_max = 1;
    bool rysowanie = false;
};

// The "Wykres" page of the dialog. The chart is made on first use, when the
// page is first shown or a press has a curve for it; until then the page's
// labels alone take its font, which is kept for the chart. Switched off, a
// press does everything else as before, so the two can be compared.
class StronaWykresu
{
public:
    StronaWykresu(QWidget *wlasciciel, Ui_Form &formularz) : okno(wlasciciel), ui(formularz) {}

    // Once the form's widgets are there.
    void przygotuj();
    // Told of the chart once it is made (the export's picture of it).
    void gdy_utworzony(std::function<void(WykresWynikow *)> co_zrobic)
    {
        po_utworzeniu = std::move(co_zrobic);
    }
    WykresWynikow *wykres() const { return wykres_; }
    // The present minute for the strip and the chart while the window is
    // open; its clock can be replaced by a test's.
    ZegarTeraz &zegar_teraz() const { return *zegar; }

    void wlacz(bool wlaczony) { wlaczony_ = wlaczony; }
    // The answer strip and the chart of a run's curve of the evening (a
    // press's table run or the run that follows a change), with the two
    // people at the edges of the band run beside it, and the form's limits:
    // the one way both are set.
    void pokaz(const Wieczor &w, const Krzywa &krzywa);
    // No table: the summary says why.
    void wyczysc(const QString &powod);
    void ustaw_czcionke(const QFont &font);

private:
    WykresWynikow *utworz();
    void minuta(const QDateTime &teraz);

    QWidget *okno;
    Ui_Form &ui;
    WykresWynikow *wykres_ = nullptr;
    // The answer strip above the results pages, set and emptied with the chart.
    PasekOdpowiedziWynikow *pasek = nullptr;
    ZegarTeraz *zegar = nullptr;
    // The calendar of the evening shown, for the present minute on the chart.
    KalendarzWieczoru kalendarz;
    bool wlaczony_ = true;
    QFont czcionka;
    std::function<void(WykresWynikow *)> po_utworzeniu;
};

#endif
