#include "form/wykres_form1.h"

#include <QAbstractTextDocumentLayout>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "form/cel_picia_form1.h"
#include "form/pasek_odpowiedzi_form1.h"
#include "form/przebieg_form1.h"
#include "form/zegar_teraz.h"
#include "model/napoj.h"
#include "model/presety.h"
#include "model/raport.h"
#include "model/symulacja.h"
#include "model/wieczor.h"
#include "model/wyglad.h"
#include "ui_form.h"

namespace {

// The colours of the table's rows: no alcohol, below the limit, at or above.
const QColor zielony(0x00, 0xCC, 0x00);
const QColor pomaranczowy(0xFF, 0x77, 0x00);
const QColor czerwony(0xFF, 0x00, 0x00);

// The life-threatening line is drawn once the curve gets this close to it;
// below, the axis would have to squeeze the whole curve into a few pixels.
constexpr double widoczne_smiertelne = 0.5;

QList<QPointF> lista(const std::vector<QPointF> &punkty)
{
    return QList<QPointF>(punkty.begin(), punkty.end());
}

float najwyzej(const Krzywa &k)
{
    return szczyt(k).stezenie;
}

// The ticks of an axis, rebuilt only when they change: a chart drawn again
// and again at the same size keeps the same axis items.
void ustaw_podzialki(QCategoryAxis *os, double poczatek, const std::vector<Podzialka> &podzialki)
{
    const QStringList etykiety = os->categoriesLabels();
    bool takie_same = os->startValue() == poczatek && etykiety.size() == qsizetype(podzialki.size());
    for (std::size_t i = 0; takie_same && i < podzialki.size(); ++i)
        takie_same = etykiety[qsizetype(i)] == podzialki[i].etykieta &&
                     os->endValue(podzialki[i].etykieta) == podzialki[i].minuta;
    if (takie_same)
        return;
    for (const QString &etykieta : etykiety)
        os->remove(etykieta);
    os->setStartValue(poczatek);
    for (const Podzialka &p : podzialki)
        os->append(p.etykieta, p.minuta);
}

}  // namespace

WykresWynikow::WykresWynikow(QChartView *widok_, QLabel *podsumowanie_, QCheckBox *rozrzut_, QLabel *opis_,
                             QObject *parent)
    : QObject(parent), widok(widok_), podsumowanie(podsumowanie_), rozrzut(rozrzut_), opis(opis_),
      chart(new QChart)
{
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    // The lines carry their own labels; the colours of the curve are those
    // of the table, and the band is explained under the chart. The legend
    // names only lines whose labels find no room.
    chart->legend()->hide();
    chart->legend()->setAlignment(Qt::AlignBottom);

    os_czasu = new QCategoryAxis;
    os_czasu->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    os_stezenia = new QValueAxis;
    // Ticks from 0 at the step chosen for the data.
    os_stezenia->setTickType(QValueAxis::TicksDynamic);
    os_stezenia->setTickAnchor(0);
    os_stezenia->setTitleText(QStringLiteral("‰"));
    chart->addAxis(os_czasu, Qt::AlignBottom);
    chart->addAxis(os_stezenia, Qt::AlignLeft);

    gora_pasa = new QLineSeries(this);
    dol_pasa = new QLineSeries(this);
    pas = new QAreaSeries(gora_pasa, dol_pasa);
    pas->setObjectName(QStringLiteral("pas"));
    pas->setName(QStringLiteral("rozrzut między osobami"));
    chart->addSeries(pas);

    limit = nowa_linia("limit");
    prog_05 = nowa_linia("prog_05");
    smiertelne = nowa_linia("smiertelne");
    cel = nowa_linia("cel");
    teraz = nowa_linia("teraz");
    krzywa = nowa_linia("krzywa");
    krzywa->setName(QStringLiteral("stężenie we krwi"));

    napoje = new QScatterSeries;
    napoje->setObjectName(QStringLiteral("napoje"));
    napoje->setName(QStringLiteral("początek napoju"));
    napoje->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    napoje->setMarkerSize(10);
    chart->addSeries(napoje);
    plan = new QScatterSeries;
    plan->setObjectName(QStringLiteral("plan"));
    plan->setName(QStringLiteral("planowana porcja"));
    plan->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    plan->setMarkerSize(10);
    chart->addSeries(plan);
    for (int i = 0; i < 5; ++i) {
        auto *podpis = new QGraphicsSimpleTextItem(chart);
        podpis->setZValue(20);
        podpis->setVisible(false);
        podpisy.push_back(podpis);
    }

    for (QAbstractSeries *s : chart->series()) {
        s->attachAxis(os_czasu);
        s->attachAxis(os_stezenia);
    }
    // The view lets go of the chart it was made with without deleting it.
    QChart *poprzedni = widok->chart();
    widok->setChart(chart);
    delete poprzedni;
    widok->setRenderHint(QPainter::Antialiasing);
    widok->installEventFilter(this);
    ustaw_kolory();

    connect(chart, &QChart::plotAreaChanged, this, [this] { przerysuj(); });
    connect(krzywa, &QLineSeries::hovered, this, &WykresWynikow::pokaz_podpowiedz);
    connect(napoje, &QScatterSeries::hovered, this, &WykresWynikow::pokaz_napoj);
    connect(plan, &QScatterSeries::hovered, this, &WykresWynikow::pokaz_napoj);
    connect(rozrzut, &QCheckBox::toggled, this, [this] {
        ustaw_podsumowanie();
        przerysuj();
    });
    wyczysc(podsumowanie->text());
}

QLineSeries *WykresWynikow::nowa_linia(const char *nazwa)
{
    auto *linia = new QLineSeries;
    linia->setObjectName(QString::fromLatin1(nazwa));
    chart->addSeries(linia);
    return linia;
}

bool WykresWynikow::ciemny() const
{
    return widok->palette().color(QPalette::Base).lightness() < 128;
}

void WykresWynikow::ustaw_kolory()
{
    const QPalette paleta = widok->palette();
    const QColor tekst = paleta.color(QPalette::Text);
    const bool noc = ciemny();

    chart->setBackgroundBrush(paleta.base());
    chart->setBackgroundPen(Qt::NoPen);
    QColor siatka = tekst;
    siatka.setAlpha(40);
    for (QAbstractAxis *os :
         {static_cast<QAbstractAxis *>(os_czasu), static_cast<QAbstractAxis *>(os_stezenia)}) {
        os->setLabelsColor(tekst);
        os->setTitleBrush(tekst);
        os->setLinePenColor(tekst);
        os->setGridLineColor(siatka);
    }

    QColor kolor_pasa = noc ? QColor(150, 170, 255) : QColor(70, 90, 170);
    kolor_pasa.setAlpha(noc ? 70 : 55);
    pas->setBrush(kolor_pasa);
    pas->setPen(Qt::NoPen);

    // Limits drawn in the table's red, darker for the graver ones; in a dark
    // theme lighter, so they stand out from the background.
    limit->setPen(QPen(czerwony, 1.5, Qt::DashLine));
    prog_05->setPen(QPen(noc ? QColor(255, 110, 110) : QColor(170, 0, 0), 1.5, Qt::DashDotLine));
    smiertelne->setPen(QPen(noc ? QColor(255, 120, 255) : QColor(120, 0, 90), 2, Qt::SolidLine));
    cel->setPen(QPen(tekst, 1.5, Qt::DotLine));
    // The present minute in the colour of the drinks' marks: the evening's own events.
    const QColor kolor_napojow = noc ? QColor(120, 190, 255) : QColor(20, 90, 200);
    teraz->setPen(QPen(kolor_napojow, 2, Qt::SolidLine));
    const QColor kolory_podpisow[] = {noc ? QColor(255, 120, 120) : QColor(200, 0, 0),
                                      noc ? QColor(255, 110, 110) : QColor(170, 0, 0),
                                      noc ? QColor(255, 120, 255) : QColor(120, 0, 90), tekst, kolor_napojow};
    for (std::size_t i = 0; i < podpisy.size(); ++i)
        podpisy[i]->setBrush(kolory_podpisow[i]);
    napoje->setColor(kolor_napojow);
    napoje->setBorderColor(paleta.color(QPalette::Base));
    // Hollow: only the outline of a drink that is not drunk yet.
    plan->setBrush(Qt::NoBrush);
    plan->setPen(QPen(kolor_napojow, 1.5));
    ustaw_gradient();
}

namespace {

QFont mniejsza_czcionka(const QFont &font)
{
    QFont mniejsza = font;
    mniejsza.setPointSizeF(std::max(7.0, font.pointSizeF() * 0.8));
    return mniejsza;
}

}  // namespace

void WykresWynikow::ustaw_czcionke_opisow(QLabel *podsumowanie, QLabel *opis, const QFont &font)
{
    podsumowanie->setFont(font);
    opis->setFont(mniejsza_czcionka(font));
}

void WykresWynikow::ustaw_czcionke(const QFont &font)
{
    ustaw_czcionke_opisow(podsumowanie, opis, font);
    const QFont mniejsza = mniejsza_czcionka(font);
    os_czasu->setLabelsFont(mniejsza);
    os_stezenia->setLabelsFont(mniejsza);
    os_stezenia->setTitleFont(mniejsza);
    for (QGraphicsSimpleTextItem *podpis : podpisy)
        podpis->setFont(mniejsza);
    chart->legend()->setFont(mniejsza);
    przerysuj();
}

void WykresWynikow::wyczysc(const QString &powod)
{
    pokazane.reset();
    krawedzie = Pas();
    for (QLineSeries *s : {krzywa, gora_pasa, dol_pasa, limit, prog_05, smiertelne, cel, teraz})
        s->clear();
    napoje->clear();
    plan->clear();
    for (QAbstractSeries *s : chart->series())
        s->setVisible(false);
    for (QGraphicsSimpleTextItem *podpis : podpisy)
        podpis->setVisible(false);
    os_czasu->setVisible(false);
    os_stezenia->setVisible(false);
    podsumowanie->setText(powod);
}

void WykresWynikow::pokaz(DaneWykresu dane)
{
    krawedzie = pas_rozrzutu(dane.przebiegi);
    pokazane = std::move(dane);
    chart->legend()->hide();
    const DaneWykresu &d = *pokazane;

    auto nazwij = [this](int i, QLineSeries *s, const QString &nazwa) {
        s->setName(nazwa);
        podpisy[std::size_t(i)]->setText(nazwa);
    };
    nazwij(0, limit, podpis_limitu(d.limit, d.czyj_limit));
    nazwij(1, prog_05, QStringLiteral("nietrzeźwość %1 ‰").arg(prog_nietrzezwosci, 0, 'g', 6));
    nazwij(2, smiertelne, QStringLiteral("zagrożenie życia %1 ‰").arg(d.smiertelne, 0, 'g', 6));
    if (d.cel) {
        const PolaCzasu z = d.kalendarz.zegar(int(std::floor(double(*d.cel))));
        nazwij(3, cel, QStringLiteral("cel: %1").arg(godzina_tabeli(z.godzina, z.minuta)));
    }
    nazwij(4, teraz, QStringLiteral("teraz"));

    ustaw_podsumowanie();
    przerysuj();
}

void WykresWynikow::ustaw_teraz(std::optional<double> minuta)
{
    if (!pokazane || pokazane->teraz == minuta)
        return;
    pokazane->teraz = minuta;
    przerysuj();
}

void WykresWynikow::ustaw_podsumowanie()
{
    if (!pokazane)
        return;
    DanePodsumowania p;
    p.przebiegi = &pokazane->przebiegi;
    p.limit = pokazane->limit;
    p.czyj_limit = pokazane->czyj_limit;
    p.przy_objawach = pokazane->przy_objawach;
    p.prog_nietrzezwosci = pokazane->prog_nietrzezwosci;
    p.smiertelne = pokazane->smiertelne;
    p.gramy = pokazane->gramy;
    p.rozrzut = rozrzut->isChecked();
    p.kobieta = pokazane->kobieta;
    p.kalendarz = pokazane->kalendarz;
    p.kolor_ostrzezenia = ciemny() ? QStringLiteral("#ff6b6b") : QStringLiteral("#d00000");
    QString tekst = podsumowanie_html(p);
    if (pokazane->cel)
        tekst = (pokazane->cel_jazdy ? QStringLiteral("Chcesz móc prowadzić od: %1<br>")
                                     : QStringLiteral("Chcesz wytrzeźwieć do: %1<br>"))
                    .arg(dzien_i_godzina(*pokazane->cel, pokazane->kalendarz)) +
                tekst;
    podsumowanie->setText(jednostki_przy_liczbach(tekst));
    opis->setVisible(rozrzut->isChecked());
}

void WykresWynikow::przerysuj()
{
    if (!pokazane || rysowanie)
        return;
    rysowanie = true;
    const DaneWykresu &d = *pokazane;
    const bool z_pasem = rozrzut->isChecked();

    const double poczatek = d.przebiegi.srodek.poczatek;
    const qreal szerokosc = chart->plotArea().width();
    const qreal wysokosc = chart->plotArea().height();
    const double koniec = z_pasem ? krawedzie.gorna.koniec() : d.przebiegi.srodek.koniec();
    // Room right of the curve and the band, where they are back at 0, for
    // the labels of the horizontal lines, however many peaks come before.
    qreal najszerszy = 0;
    for (std::size_t i = 0; i < 3; ++i)
        najszerszy = std::max(najszerszy, podpisy[i]->boundingRect().width());
    const double wolne = std::clamp((najszerszy + 12) / (szerokosc > 10 ? szerokosc : 400.0), 0.02, 0.5);
    double do_ = std::max(koniec + (koniec - poczatek) * wolne / (1 - wolne), poczatek + 60);
    // Room right of the sober-by line for its label.
    if (d.cel)
        do_ = std::max(do_, double(*d.cel) + (double(*d.cel) - poczatek) * 0.12);
    // Room left of the first minute for half a drink's mark.
    const double margines = (napoje->markerSize() / 2 + 2) / (szerokosc > 10 ? szerokosc : 400.0);
    const double od = poczatek - (do_ - poczatek) * margines / (1 - margines);

    // Two points per column of device pixels at most. Before the page has
    // been laid out the plot area is empty; it is drawn again once it is.
    const int kolumny =
        std::max(1, int(std::lround((szerokosc > 10 ? szerokosc : 800.0) * widok->devicePixelRatioF())));

    const std::vector<QPointF> punkty = punkty_kolumn(d.przebiegi.srodek, od, do_, kolumny);
    krzywa->replace(lista(punkty));
    if (z_pasem) {
        gora_pasa->replace(lista(punkty_kolumn(krawedzie.gorna, od, do_, kolumny)));
        dol_pasa->replace(lista(punkty_kolumn(krawedzie.dolna, od, do_, kolumny)));
    }

    const double szczyt_krzywej = najwyzej(d.przebiegi.srodek);
    double gora = z_pasem ? najwyzej(krawedzie.gorna) : szczyt_krzywej;
    gora = std::max(gora, d.limit);
    if (d.prog_nietrzezwosci)
        gora = std::max(gora, prog_nietrzezwosci);
    const bool z_smiertelnym = szczyt_krzywej >= d.smiertelne * widoczne_smiertelne;
    if (z_smiertelnym)
        gora = std::max(gora, d.smiertelne);
    // Room above the highest line and the curve for the labels.
    gora = std::max(gora * 1.12, 0.05);

    // Ticks at a round step, a label's height and as much again apart.
    const QFontMetrics miara(os_czasu->labelsFont());
    const PodzialkaStezenia os_y =
        podzialka_stezenia(gora, int(wysokosc > 10 ? wysokosc : 300), miara.height() * 2 + 4);
    y_max = os_y.gora;
    os_stezenia->setRange(0, y_max);
    os_stezenia->setTickInterval(os_y.krok);
    // The labels with the step's decimals, so each prints its exact value.
    const QString &etykieta_kroku = os_y.podzialki.size() > 1 ? os_y.podzialki[1].etykieta : QString();
    const qsizetype kropka = etykieta_kroku.indexOf(QLatin1Char('.'));
    os_stezenia->setLabelFormat(
        QStringLiteral("%.%1f").arg(kropka < 0 ? 0 : etykieta_kroku.size() - kropka - 1));
    // A plot area lower than two labels shows none rather than two on
    // top of each other.
    os_stezenia->setLabelsVisible(!(wysokosc > 10 && wysokosc < miara.height() * 1.2));

    auto pozioma = [od, do_](QLineSeries *s, double y) { s->replace(QList<QPointF>{{od, y}, {do_, y}}); };
    pozioma(limit, d.limit);
    pozioma(prog_05, prog_nietrzezwosci);
    pozioma(smiertelne, d.smiertelne);
    if (d.cel)
        cel->replace(QList<QPointF>{{*d.cel, 0}, {*d.cel, y_max}});
    const bool z_teraz = d.teraz && *d.teraz >= od && *d.teraz <= do_;
    if (z_teraz)
        teraz->replace(QList<QPointF>{{*d.teraz, 0}, {*d.teraz, y_max}});
    else
        teraz->clear();

    // The marks of the drinks stand on the time axis, clear of the curve:
    // a point half a mark above 0.
    const double pol_znacznika = napoje->markerSize() / 2 * y_max / std::max<qreal>(wysokosc, 1);
    for (auto [seria, minuty] :
         {std::pair{napoje, &d.poczatki_napojow}, std::pair{plan, &d.poczatki_planu}}) {
        QList<QPointF> poczatki;
        for (float m : *minuty)
            poczatki.append(QPointF(m, pol_znacznika));
        seria->replace(poczatki);
    }

    // Category labels must differ from each other, and a clock time comes
    // back every day: invisible zero-width spaces tell them apart.
    // With dates the longest label names a day: "środa, 30 października".
    const QString najdluzsza = d.kalendarz.ma_date()
                                   ? QStringLiteral("środa, 30 października")
                                   : QStringLiteral("Dzień %1").arg(czas_wiersza(float(do_)).dzien);
    const int na_etykiete = miara.horizontalAdvance(najdluzsza) + miara.averageCharWidth() * 2;
    const std::vector<Podzialka> podzialki =
        podzialki_czasu(od, do_, int(szerokosc > 10 ? szerokosc : 400), na_etykiete, d.kalendarz);
    std::vector<Podzialka> podzialki_x = podzialki;
    for (std::size_t i = 0; i < podzialki_x.size(); ++i)
        podzialki_x[i].etykieta += QString(qsizetype(i), QChar(0x200B));
    ustaw_podzialki(os_czasu, od, podzialki_x);
    os_czasu->setRange(od, do_);

    krzywa->setVisible(true);
    pas->setVisible(z_pasem);
    limit->setVisible(true);
    prog_05->setVisible(d.prog_nietrzezwosci);
    smiertelne->setVisible(z_smiertelnym);
    cel->setVisible(d.cel.has_value());
    teraz->setVisible(z_teraz);
    napoje->setVisible(true);
    plan->setVisible(true);
    os_czasu->setVisible(true);
    os_stezenia->setVisible(true);
    ustaw_gradient();
    rozmiesc_etykiety_linii();
    rysowanie = false;
}

std::vector<std::vector<QPointF>> WykresWynikow::linie_wykresu() const
{
    std::vector<std::vector<QPointF>> linie;
    for (QLineSeries *s : {krzywa, gora_pasa, limit, prog_05, smiertelne, cel, teraz}) {
        const bool widoczna = s == gora_pasa ? pas->isVisible() : s->isVisible();
        if (!widoczna || s->count() == 0)
            continue;
        std::vector<QPointF> linia;
        linia.reserve(std::size_t(s->count()));
        for (const QPointF &p : s->points())
            linia.push_back(chart->mapToPosition(p, s));
        linie.push_back(std::move(linia));
    }
    return linie;
}

void WykresWynikow::rozmiesc_etykiety_linii()
{
    const QLineSeries *linie[] = {limit, prog_05, smiertelne, cel, teraz};
    std::vector<EtykietaLinii> etykiety;
    std::vector<QGraphicsSimpleTextItem *> pokazane_podpisy;
    for (std::size_t i = 0; i < podpisy.size(); ++i) {
        QGraphicsSimpleTextItem *podpis = podpisy[i];
        const QLineSeries *s = linie[i];
        podpis->setVisible(s->isVisible() && s->count() > 0);
        if (!podpis->isVisible())
            continue;
        EtykietaLinii e;
        e.rozmiar = podpis->boundingRect().size();
        e.pionowa = s == cel || s == teraz;
        const QPointF punkt = chart->mapToPosition(s->at(0), const_cast<QLineSeries *>(s));
        e.polozenie = e.pionowa ? punkt.x() : punkt.y();
        etykiety.push_back(e);
        pokazane_podpisy.push_back(podpis);
    }
    const std::vector<QRectF> miejsca = rozmiesc_etykiety(chart->plotArea(), etykiety, linie_wykresu());
    for (std::size_t i = 0; i < miejsca.size(); ++i) {
        pokazane_podpisy[i]->setVisible(!miejsca[i].isNull());
        pokazane_podpisy[i]->setPos(miejsca[i].topLeft());
    }

    // A line whose label finds no room beside it is named in the legend
    // under the chart instead; the legend shows only those.
    bool w_legendzie = false;
    for (QAbstractSeries *s : chart->series()) {
        const auto it = std::find(std::begin(linie), std::end(linie), s);
        const bool bez_podpisu = it != std::end(linie) && s->isVisible() &&
                                 !podpisy[std::size_t(it - std::begin(linie))]->isVisible();
        for (QLegendMarker *znacznik : chart->legend()->markers(s))
            znacznik->setVisible(bez_podpisu);
        w_legendzie = w_legendzie || bez_podpisu;
    }
    // Before the page is laid out there is no plot area to judge by.
    if (chart->plotArea().width() > 10)
        chart->legend()->setVisible(w_legendzie);
}

std::vector<WykresWynikow::Etykieta> WykresWynikow::etykiety() const
{
    std::vector<Etykieta> wynik;
    for (const QGraphicsSimpleTextItem *podpis : podpisy)
        if (podpis->isVisible())
            wynik.push_back({podpis->text(), QRectF(podpis->pos(), podpis->boundingRect().size())});
    return wynik;
}

QString WykresWynikow::opis_napoju(const QPointF &punkt) const
{
    if (!pokazane)
        return QString();
    // Drinks started at the same minute share a mark's place: all of them.
    QStringList opisy;
    const auto &napoje_ = pokazane->opis.napoje;
    for (std::size_t k = 0; k < napoje_.size(); ++k) {
        if (std::abs(double(napoje_[k].poczatek) - punkt.x()) > 0.5)
            continue;
        opisy << QStringLiteral("Napój %1: %2 ml, %3 % (%4)")
                     .arg(k + 1)
                     .arg(napoje_[k].ilosc)
                     .arg(napoje_[k].zawartosc, 0, 'g', 6)
                     .arg(dzien_i_godzina(napoje_[k].poczatek));
    }
    const auto &plan_ = pokazane->opis.planowane;
    for (std::size_t k = 0; k < plan_.size(); ++k) {
        if (std::abs(double(plan_[k].poczatek) - punkt.x()) > 0.5)
            continue;
        opisy << QStringLiteral("Plan: porcja %1 z %2: %3 ml, %4 % (%5)")
                     .arg(k + 1)
                     .arg(plan_.size())
                     .arg(plan_[k].ilosc)
                     .arg(plan_[k].zawartosc, 0, 'g', 6)
                     .arg(dzien_i_godzina(plan_[k].poczatek));
    }
    return opisy.join(QLatin1Char('\n'));
}

void WykresWynikow::pokaz_napoj(const QPointF &punkt, bool nad_znacznikiem)
{
    const QString tekst = nad_znacznikiem ? opis_napoju(punkt) : QString();
    if (tekst.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), tekst, widok);
}

QImage WykresWynikow::obraz(const QSizeF &rozmiar, qreal skala)
{
    // Paper is white: the chart is drawn in the light colours for it,
    // whatever the desktop's theme, and set back afterwards.
    const bool wlasna_paleta = widok->testAttribute(Qt::WA_SetPalette);
    const QPalette paleta = widok->palette();
    QPalette jasna = paleta;
    jasna.setColor(QPalette::Base, Qt::white);
    jasna.setColor(QPalette::Window, Qt::white);
    jasna.setColor(QPalette::Text, Qt::black);
    jasna.setColor(QPalette::WindowText, Qt::black);
    widok->setPalette(jasna);

    // Laid out for the size asked for, whatever the window's, and drawn
    // from the chart's scene; the view gets its own size back after.
    const QRectF geometria = chart->geometry();
    chart->setGeometry(QRectF(QPointF(0, 0), rozmiar));
    // Twice: the labels placed for the new plot area may show or hide the
    // legend, which changes the plot area once more.
    for (int i = 0; i < 2; ++i) {
        if (QGraphicsLayout *uklad = chart->layout())
            uklad->activate();
        przerysuj();
    }
    // The axes' new ticks are laid out before the scene is drawn.
    if (QGraphicsLayout *uklad = chart->layout()) {
        uklad->invalidate();
        uklad->activate();
    }

    QImage wynik((rozmiar * skala).toSize(), QImage::Format_ARGB32_Premultiplied);
    wynik.setDevicePixelRatio(skala);
    wynik.fill(Qt::white);
    {
        QPainter malarz(&wynik);
        malarz.setRenderHint(QPainter::Antialiasing);
        chart->scene()->render(&malarz, QRectF(QPointF(0, 0), rozmiar), chart->geometry());
    }

    chart->setGeometry(geometria);
    if (QGraphicsLayout *uklad = chart->layout())
        uklad->activate();
    // An empty palette gives the view back the one it inherits.
    widok->setPalette(wlasna_paleta ? paleta : QPalette());
    przerysuj();
    return wynik;
}

QImage WykresWynikow::obraz_z_tytulem(int szerokosc)
{
    if (!pokazane)
        return QImage();
    // 800 logical pixels wide, the chart at 16:9, drawn at the scale that
    // gives the width asked for.
    constexpr qreal logiczna = 800;
    const qreal skala = std::max<qreal>(1, szerokosc / logiczna);
    const QImage wykres_ = obraz(QSizeF(logiczna, logiczna * 9 / 16), skala);

    // The summary up to the sober line: the peak, the limits and the end.
    QStringList linie = podsumowanie->text().split(QStringLiteral("<br>"));
    qsizetype ile = linie.size();
    for (qsizetype i = 0; i < linie.size(); ++i) {
        if (linie[i].startsWith(QStringLiteral("Trzeźw"))) {
            ile = i + 1;
            break;
        }
    }
    const QString tytul = QStringLiteral("Wyliczak – stężenie alkoholu we krwi");
    const QString pierwsze_linie = linie.first(ile).join(QStringLiteral("<br>"));
    QTextDocument tekst;
    QFont czcionka = podsumowanie->font();
    czcionka.setPointSizeF(11);
    tekst.setDefaultFont(czcionka);
    tekst.setDocumentMargin(12);
    tekst.setTextWidth(logiczna);
    tekst.setHtml(
        QStringLiteral("<p style=\"font-size:14pt\"><b>%1</b></p><p>%2</p>").arg(tytul, pierwsze_linie));
    const qreal wysokosc_tekstu = tekst.size().height();

    QImage wynik(QSizeF(logiczna * skala, (wysokosc_tekstu + logiczna * 9 / 16) * skala).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    wynik.setDevicePixelRatio(skala);
    wynik.fill(Qt::white);
    QPainter malarz(&wynik);
    malarz.setRenderHint(QPainter::Antialiasing);
    QAbstractTextDocumentLayout::PaintContext kontekst;
    kontekst.palette.setColor(QPalette::Text, Qt::black);
    tekst.documentLayout()->draw(&malarz, kontekst);
    malarz.drawImage(QPointF(0, wysokosc_tekstu), wykres_);
    // The same words in the file, for programs that list pictures by them.
    wynik.setText(QStringLiteral("Title"), tytul);
    wynik.setText(QStringLiteral("Description"),
                  QTextDocumentFragment::fromHtml(pierwsze_linie).toPlainText());
    return wynik;
}

void WykresWynikow::ustaw_gradient()
{
    // The curve takes the table's colour of the value it passes through: a
    // vertical gradient in the plot area's own coordinates, with hard steps
    // just above zero and at the limit.
    const qreal wysokosc = std::max<qreal>(chart->plotArea().height(), 1);
    const double lim = pokazane ? pokazane->limit : 0.2;
    QLinearGradient gradient(QPointF(0, wysokosc), QPointF(0, 0));
    const double zero = std::min(2.0 / wysokosc, 0.5);
    const double prog = std::clamp(lim / y_max, 0.0, 1.0);
    gradient.setColorAt(0, zielony);
    gradient.setColorAt(zero, zielony);
    if (prog > zero + 1e-6) {
        gradient.setColorAt(std::nextafter(zero, 1.0), pomaranczowy);
        gradient.setColorAt(std::nextafter(prog, 0.0), pomaranczowy);
        gradient.setColorAt(prog, czerwony);
    } else {
        gradient.setColorAt(std::nextafter(zero, 1.0), czerwony);
    }
    gradient.setColorAt(1, czerwony);
    krzywa->setPen(QPen(QBrush(gradient), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void WykresWynikow::pokaz_podpowiedz(const QPointF &punkt, bool nad_krzywa)
{
    if (!nad_krzywa || !pokazane) {
        QToolTip::hideText();
        return;
    }
    const double minuta = std::round(punkt.x());
    QString tekst = dzien_i_godzina(float(minuta)) + QStringLiteral(": ") +
                    trzy_miejsca(pokazane->przebiegi.srodek.w_minucie(minuta)) + QStringLiteral(" ‰");
    if (rozrzut->isChecked()) {
        tekst += QStringLiteral("\nzwykle od %1 do %2 ‰")
                     .arg(trzy_miejsca(krawedzie.dolna.w_minucie(minuta)),
                          trzy_miejsca(krawedzie.gorna.w_minucie(minuta)));
    }
    QToolTip::showText(QCursor::pos(), tekst, widok);
}

bool WykresWynikow::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == widok &&
        (zdarzenie->type() == QEvent::PaletteChange || zdarzenie->type() == QEvent::StyleChange)) {
        ustaw_kolory();
        ustaw_podsumowanie();
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}

// ------------------------------------------------------------- Form1 ---

namespace {

// Runs once, when the widget is first shown.
class PrzyPierwszymPokazaniu : public QObject
{
public:
    PrzyPierwszymPokazaniu(QWidget *widzet, std::function<void()> co_zrobic)
        : QObject(widzet), dzialanie(std::move(co_zrobic))
    {
        widzet->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Show) {
            obiekt->removeEventFilter(this);
            dzialanie();
            deleteLater();
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    std::function<void()> dzialanie;
};

}  // namespace

void StronaWykresu::przygotuj()
{
    czcionka = ui.textBrowser_wynik->font();
    WykresWynikow::ustaw_czcionke_opisow(ui.label_podsumowanie, ui.label_rozrzut, czcionka);
    // The view takes on the minimum size of its chart at every resize. Taken
    // now, before the window is laid out, its first resize, when the page is
    // opened, changes nothing that the layout has counted on.
    QChartView *widok = ui.chartView_wykres;
    widok->setMinimumSize(widok->chart()->minimumSize().toSize().expandedTo(widok->minimumSize()));
    new PrzyPierwszymPokazaniu(ui.chartView_wykres, [this] { utworz(); });
    pasek = new PasekOdpowiedziWynikow(ui.label_odpowiedz, okno);
    zegar = new ZegarTeraz(okno);
    QObject::connect(zegar, &ZegarTeraz::minuta, pasek, [this](const QDateTime &teraz) { minuta(teraz); });
}

void StronaWykresu::minuta(const QDateTime &teraz)
{
    pasek->teraz(teraz);
    if (wykres_ && wlaczony_)
        wykres_->ustaw_teraz(kalendarz.minuta_chwili(teraz));
}

WykresWynikow *StronaWykresu::utworz()
{
    if (!wykres_) {
        wykres_ = new WykresWynikow(ui.chartView_wykres, ui.label_podsumowanie, ui.checkBox_rozrzut,
                                    ui.label_rozrzut, okno);
        wykres_->ustaw_czcionke(czcionka);
        if (po_utworzeniu)
            po_utworzeniu(wykres_);
    }
    return wykres_;
}

void StronaWykresu::pokaz(const Wieczor &w, const Krzywa &krzywa)
{
    // The strip answers above every results page, with or without the chart.
    // The limit is the evening's, as it was read from the form.
    const int kraj = w.kraj;
    const bool z_tabeli = kraj > kraj_wlasna_wartosc && kraj < liczba_krajow;
    pasek->pokaz(krzywa, w.dopuszczalne_stezenie,
                 z_tabeli ? czyj_limit(limity_krajow[kraj], w.kierowca) : QString(),
                 ui.doubleSpinBox_dawka_smiertelna->value(), w.plec == 'k', w.kalendarz);
    kalendarz = w.kalendarz;
    const QDateTime teraz = zegar->teraz();
    pasek->teraz(teraz);
    if (!wlaczony_)
        return;

    // The run's curve, with the two people at the edges of the band run
    // beside it.
    DaneWykresu dane;
    dane.przebiegi = przebiegi_wykresu(w.napoje().data(), w.liczba_napojow(), w.parametry(1), krzywa);

    for (int k = 0; k < w.liczba_napojow(); ++k)
        (w.w_planie(k) ? dane.poczatki_planu : dane.poczatki_napojow)
            .push_back(w.napoje()[std::size_t(k)].poczatek);
    dane.limit = w.dopuszczalne_stezenie;
    if (z_tabeli) {
        dane.czyj_limit = czyj_limit(limity_krajow[kraj], w.kierowca);
        dane.przy_objawach = uwaga_przy_objawach(limity_krajow[kraj], w.kierowca);
    }
    dane.prog_nietrzezwosci = kraj == kraj_polska;
    dane.smiertelne = ui.doubleSpinBox_dawka_smiertelna->value();
    dane.gramy = gramy_w_napojach(w.napoje().data(), w.liczba_napojow());
    dane.kobieta = w.plec == 'k';
    dane.kalendarz = w.kalendarz;
    OpisImprezy &opis = dane.opis;
    opis.kalendarz = w.kalendarz;
    opis.kobieta = dane.kobieta;
    opis.waga = ui.spinBox_waga->value();
    opis.wzrost = ui.spinBox_wzrost->value();
    opis.bmi = !ui.checkBox_bmi->isChecked();
    opis.stala_szybkosc = ui.radioButton_stala_szybkosc->isChecked();
    opis.promile_na_godzine = ui.doubleSpinBox_prom_na_godz->value();
    opis.gramy_na_godzine = ui.doubleSpinBox_maxg_na_godz->value();
    opis.kraj = ui.comboBox_kraj->itemText(kraj);
    if (!dane.czyj_limit.isEmpty() && w.kierowca != Kierowca::zwykly)
        opis.kraj += QStringLiteral(" (%1)").arg(kierowca_w_zdaniu(w.kierowca));
    opis.limit = dane.limit;
    for (int k = 0; k < w.liczba_napojow(); ++k) {
        const ZapisNapoju &n = w.napoje()[std::size_t(k)];
        (w.w_planie(k) ? opis.planowane : opis.napoje)
            .push_back({n.ilosc, double(n.zawartosc), n.poczatek, n.dl_picia});
    }
    dane.cel_jazdy = wybrany_cel(ui.comboBox_cel) == CelPicia::jazda;
    if (ui.tabWidget_3->currentWidget() == strona_obliczenia(ui, Obliczenie::ile_mozna_wypic))
        dane.cel = float(w.kalendarz
                             .minuty(ui.spinBox_czas_dzien_2->value(), ui.spinBox_czas_godz_2->value(),
                                     ui.spinBox_czas_min_2->value())
                             .pierwsza);
    if (const std::optional<int> m = kalendarz.minuta_chwili(teraz))
        dane.teraz = *m;
    utworz()->pokaz(std::move(dane));
}

void StronaWykresu::wyczysc(const QString &powod)
{
    pasek->wyczysc();
    if (!wlaczony_)
        return;
    // A chart not made yet has nothing to clear; its summary says why.
    if (wykres_)
        wykres_->wyczysc(powod);
    else
        ui.label_podsumowanie->setText(powod);
}

void StronaWykresu::ustaw_czcionke(const QFont &font)
{
    // The family and the rest as the results view has them: a font that
    // names only its size would otherwise get whatever the system matches.
    czcionka = font.resolve(ui.textBrowser_wynik->font());
    pasek->ustaw_czcionke(czcionka);
    if (wykres_)
        wykres_->ustaw_czcionke(czcionka);
    else
        WykresWynikow::ustaw_czcionke_opisow(ui.label_podsumowanie, ui.label_rozrzut, czcionka);
}
