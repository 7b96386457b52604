#include "form/pasek_odpowiedzi_form1.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>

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

PasekOdpowiedziWynikow::PasekOdpowiedziWynikow(QLabel *etykieta_, QLabel *legenda_, QObject *parent)
    : QObject(parent), etykieta(etykieta_), legenda(legenda_)
{
    etykieta->setTextFormat(Qt::RichText);
    etykieta->setWordWrap(true);
    etykieta->setText(QStringLiteral("Naciśnij „Oblicz”, a zobaczysz tu, od kiedy możesz prowadzić."));
    etykieta->installEventFilter(this);
    legenda->setTextFormat(Qt::RichText);
    legenda->setWordWrap(true);
    legenda->hide();
}

void PasekOdpowiedziWynikow::pokaz(const Krzywa &krzywa, double limit, const QString &czyj_limit,
                                   double smiertelne, bool kobieta)
{
    FaktyPrzebiegu fakty = fakty_przebiegu(krzywa, limit, smiertelne);
    fakty.czyj_limit = czyj_limit;
    pasek = pasek_odpowiedzi(fakty, kobieta);
    uloz();
    etykieta->setAccessibleDescription(pasek->pierwsza + QLatin1Char('\n') + pasek->druga);
    // The table of this run is coloured by these limits.
    legenda->setText(legenda_tabeli_html(limit, smiertelne));
    legenda->show();
}

void PasekOdpowiedziWynikow::wyczysc()
{
    pasek.reset();
    // The strip keeps its place while there is no answer (its minimum
    // height), so the pages under it do not move.
    etykieta->clear();
    etykieta->setToolTip(QString());
    etykieta->setAccessibleDescription(QString());
    legenda->hide();
}

void PasekOdpowiedziWynikow::uloz()
{
    if (!pasek)
        return;
    PasekOdpowiedzi widoczny = *pasek;
    // A strip not laid out yet has no width to fit: the whole lines, which
    // its first showing fits.
    const int szerokosc = etykieta->contentsRect().width();
    if (etykieta->isVisible() && szerokosc > 0) {
        QFont czcionka = etykieta->font();
        czcionka.setBold(pasek->pogrubiony);
        const QFontMetrics miara(czcionka);
        widoczny.pierwsza = miesci_sie(pasek->pierwsza, pasek->pierwsza_krotsze, miara, szerokosc);
        widoczny.druga = miesci_sie(pasek->druga, pasek->druga_krotsze, miara, szerokosc);
    }
    const QString tekst = pasek_html(widoczny);
    if (etykieta->text() != tekst)
        etykieta->setText(tekst);
    // What the strip leaves out, in its tooltip.
    const bool skrocony = widoczny.pierwsza != pasek->pierwsza || widoczny.druga != pasek->druga;
    etykieta->setToolTip(skrocony ? pasek->pierwsza + QLatin1Char('\n') + pasek->druga : QString());
}

bool PasekOdpowiedziWynikow::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == etykieta && (zdarzenie->type() == QEvent::Resize || zdarzenie->type() == QEvent::Show))
        uloz();
    return QObject::eventFilter(obiekt, zdarzenie);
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
    uloz();
    // The legend in the table's own font.
    legenda->setFont(font);
}
