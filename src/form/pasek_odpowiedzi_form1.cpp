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
    if (!pasek || !chwila_teraz.isValid())
        return;
    if (const std::optional<int> m = kalendarz.minuta_chwili(chwila_teraz)) {
        dane_teraz.stezenie = double(krzywa.w_minucie(*m));
        teraz_ = tekst_teraz(chwila_teraz, kalendarz, dane_teraz);
        etap = etap_wieczoru(*m, dane_teraz.chwile);
    }
}

void PasekOdpowiedziWynikow::wyswietl()
{
    if (!pasek)
        return;
    const PasekOdpowiedzi p = pasek_z_teraz(*pasek, teraz_, etap);
    etykieta->setText(pasek_html(p));
    etykieta->setAccessibleDescription(p.pierwsza + QLatin1Char('\n') + p.druga);
}

void PasekOdpowiedziWynikow::wyczysc()
{
    pasek.reset();
    teraz_.clear();
    krzywa = Krzywa();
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
