#include "form/pasek_odpowiedzi_form1.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

#include "model/wykres.h"

namespace {

// The longest form of a line that the strip holds on one line of this
// width; the shortest where none does.
QString miesci_sie(const QString &pelna, const QStringList &krotsze, const QFontMetrics &miara, int szerokosc)
{
    if (miara.horizontalAdvance(pelna) <= szerokosc)
        return pelna;
    for (const QString &linia : krotsze)
        if (miara.horizontalAdvance(linia) <= szerokosc)
            return linia;
    return krotsze.isEmpty() ? pelna : krotsze.last();
}

}  // namespace

PasekOdpowiedziWynikow::PasekOdpowiedziWynikow(QLabel *etykieta_, QObject *parent)
    : QObject(parent), etykieta(etykieta_)
{
    etykieta->setTextFormat(Qt::RichText);
    etykieta->setWordWrap(true);
    etykieta->setText(QStringLiteral("Naciśnij „Oblicz”, a zobaczysz tu, od kiedy możesz prowadzić."));
    etykieta->installEventFilter(this);
}

void PasekOdpowiedziWynikow::pokaz(const Krzywa &krzywa_, double limit, const QString &czyj_limit,
                                   double smiertelne, bool kobieta, const KalendarzWieczoru &kalendarz_)
{
    FaktyPrzebiegu fakty = fakty_przebiegu(krzywa_, limit, smiertelne);
    fakty.czyj_limit = czyj_limit;
    kalendarz = kalendarz_;
    pasek = pasek_odpowiedzi(fakty, kobieta, kalendarz);
    if (kalendarz.ma_date()) {
        krzywa = krzywa_;
        dane_teraz.chwile = chwile_wieczoru(krzywa, limit);
        dane_teraz.limit = limit;
        dane_teraz.kobieta = kobieta;
    } else {
        krzywa = Krzywa();
    }
    czytaj_teraz();
    wyswietl();
}

void PasekOdpowiedziWynikow::teraz(const QDateTime &chwila)
{
    chwila_teraz = chwila;
    const QString poprzedni = teraz_;
    const EtapWieczoru poprzedni_etap = etap;
    czytaj_teraz();
    // An evening without a date, or a minute that reads the same, leaves the label alone.
    if (teraz_ != poprzedni || etap != poprzedni_etap)
        wyswietl();
}

void PasekOdpowiedziWynikow::czytaj_teraz()
{
    teraz_.clear();
    linie_teraz_ = LinieTeraz();
    if (!pasek || !chwila_teraz.isValid())
        return;
    if (const std::optional<int> m = kalendarz.minuta_chwili(chwila_teraz)) {
        dane_teraz.stezenie = double(krzywa.w_minucie(*m));
        teraz_ = tekst_teraz(chwila_teraz, kalendarz, dane_teraz);
        linie_teraz_ = linie_teraz(chwila_teraz, kalendarz, dane_teraz);
        etap = etap_wieczoru(*m, dane_teraz.chwile);
    }
}

void PasekOdpowiedziWynikow::wyswietl()
{
    if (!pasek)
        return;
    const PasekOdpowiedzi p = pasek_z_teraz(*pasek, teraz_, etap);
    PasekOdpowiedzi widoczny = p;
    // A strip not laid out yet has no width to fit: the whole lines, which
    // its first showing fits. The line of the present moment stays whole.
    const int szerokosc = etykieta->contentsRect().width();
    if (etykieta->isVisible() && szerokosc > 0) {
        QFont czcionka = etykieta->font();
        czcionka.setBold(p.pogrubiony);
        const QFontMetrics miara(czcionka);
        widoczny.pierwsza = miesci_sie(p.pierwsza, p.pierwsza_krotsze, miara, szerokosc);
        widoczny.druga = miesci_sie(p.druga, p.druga_krotsze, miara, szerokosc);
        // The line of the present moment too long for one line: the state
        // now and what comes next take the two lines (under the warning of a
        // life-threatening peak, the state alone), and the rest goes to the
        // tooltip.
        const auto w_jednej = [&](const QStringList &formy) {
            return miesci_sie(formy.first(), formy.mid(1), miara, szerokosc);
        };
        if (!linie_teraz_.pierwsza.isEmpty() && !linie_teraz_.druga.isEmpty()) {
            if (p.pogrubiony && p.druga == teraz_ && miara.horizontalAdvance(teraz_) > szerokosc) {
                widoczny.druga = w_jednej(linie_teraz_.pierwsza);
            } else if (!p.pogrubiony && p.pierwsza == teraz_ && miara.horizontalAdvance(teraz_) > szerokosc) {
                widoczny.pierwsza = w_jednej(linie_teraz_.pierwsza);
                widoczny.druga = w_jednej(linie_teraz_.druga);
            }
        }
    }
    // On a dark window the table's pure red reads badly (3 : 1): a lighter
    // red that stands out as well as the window's text does.
    if (etykieta->palette().color(QPalette::Window).lightness() < 128 &&
        widoczny.kolor == QLatin1String("red"))
        widoczny.kolor = QStringLiteral("#ff8080");
    const QString tekst = pasek_html(widoczny);
    if (etykieta->text() != tekst)
        etykieta->setText(tekst);
    etykieta->setAccessibleDescription(p.pierwsza + QLatin1Char('\n') + p.druga);
    // What the strip leaves out, in its tooltip.
    const bool skrocony = widoczny.pierwsza != p.pierwsza || widoczny.druga != p.druga;
    etykieta->setToolTip(skrocony ? p.pierwsza + QLatin1Char('\n') + p.druga : QString());
}

bool PasekOdpowiedziWynikow::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == etykieta && (zdarzenie->type() == QEvent::Resize || zdarzenie->type() == QEvent::Show))
        wyswietl();
    return QObject::eventFilter(obiekt, zdarzenie);
}

void PasekOdpowiedziWynikow::wyczysc()
{
    pasek.reset();
    teraz_.clear();
    linie_teraz_ = LinieTeraz();
    krzywa = Krzywa();
    // The strip keeps its place while there is no answer (its minimum
    // height), so the pages under it do not move.
    etykieta->clear();
    etykieta->setToolTip(QString());
    etykieta->setAccessibleDescription(QString());
}

void PasekOdpowiedziWynikow::ustaw_czcionke(const QFont &font)
{
    QFont wiekszy = font;
    // A point larger (a twelfth at large sizes): the answer stands out from
    // the rows under it and keeps to two lines in the window's opening size.
    if (font.pointSizeF() > 0)
        wiekszy.setPointSizeF(qMax(font.pointSizeF() * 13 / 12, font.pointSizeF() + 1));
    else if (font.pixelSize() > 0)
        wiekszy.setPixelSize(qMax(qRound(font.pixelSize() * 13.0 / 12), font.pixelSize() + 1));
    etykieta->setFont(wiekszy);
    // Room for the two lines of an answer, whatever it holds now.
    etykieta->setMinimumHeight(2 * QFontMetrics(wiekszy).lineSpacing());
    wyswietl();
}
