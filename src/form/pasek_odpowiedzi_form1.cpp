#include "form/pasek_odpowiedzi_form1.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include "model/wykres.h"

PasekOdpowiedziWynikow::PasekOdpowiedziWynikow(QLabel *etykieta_, QObject *parent)
    : QObject(parent), etykieta(etykieta_)
{
    etykieta->setTextFormat(Qt::RichText);
    etykieta->setWordWrap(true);
    etykieta->setText(QStringLiteral("Naciśnij „Oblicz”, a zobaczysz tu, od kiedy możesz prowadzić."));
}

void PasekOdpowiedziWynikow::pokaz(const Krzywa &krzywa, double limit, const QString &czyj_limit,
                                   double smiertelne, bool kobieta, const KalendarzWieczoru &kalendarz)
{
    FaktyPrzebiegu fakty = fakty_przebiegu(krzywa, limit, smiertelne);
    fakty.czyj_limit = czyj_limit;
    pasek = pasek_odpowiedzi(fakty, kobieta, kalendarz);
    etykieta->setText(pasek_html(*pasek));
    etykieta->setAccessibleDescription(pasek->pierwsza + QLatin1Char('\n') + pasek->druga);
}

void PasekOdpowiedziWynikow::wyczysc()
{
    pasek.reset();
    // The strip keeps its place while there is no answer (its minimum
    // height), so the pages under it do not move.
    etykieta->clear();
    etykieta->setAccessibleDescription(QString());
}

void PasekOdpowiedziWynikow::ustaw_czcionke(const QFont &font)
{
    QFont wiekszy = font;
    // A fifth larger: the answer stands out from the rows under it without
    // taking a third line at the window's smallest size.
    if (font.pointSizeF() > 0)
        wiekszy.setPointSizeF(font.pointSizeF() * 1.2);
    else if (font.pixelSize() > 0)
        wiekszy.setPixelSize(qRound(font.pixelSize() * 1.2));
    etykieta->setFont(wiekszy);
    // Room for the two lines of an answer, whatever it holds now.
    etykieta->setMinimumHeight(2 * QFontMetrics(wiekszy).lineSpacing());
}
