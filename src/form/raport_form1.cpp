#include "form/form1.h"
#include "model/raport.h"
#include "model/stan_modelu.h"

namespace {

// Rows of the writing run in progress, inserted in one piece.
ZebraneWiersze zebrane_wiersze;

}  // namespace

void Form1::zbieraj_wiersze()
{
    zebrane_wiersze.rozpocznij();
}

void Form1::wstaw_zebrane_wiersze(bool dalej)
{
    const QString html = zebrane_wiersze.zabierz();
    if (!dalej)
        zebrane_wiersze.zakoncz();
    if (!html.isEmpty())
        ui.textBrowser_wynik->insertHtml(html);
}

void Form1::naglowek_wynikow()
{
    ui.textBrowser_wynik->insertHtml(naglowek_tabeli_html());
}

void Form1::wiersz_wyniku(float stezenie)
{
    const CzasWiersza czas = czas_wiersza(czas_symulacji);

    if (ostatni_dzien != czas.dzien) {
        // The heading is a paragraph of its own, so the rows collected so far
        // must be in the document before it.
        if (zebrane_wiersze.zbiera())
            wstaw_zebrane_wiersze(true);
        ui.textBrowser_wynik->append(QStringLiteral("\n"));
        ui.textBrowser_wynik->insertHtml(naglowek_dnia_html(czas.dzien));
        ostatni_dzien = czas.dzien;
    }

    const QString wiersz =
        wiersz_html(czas.godzina, czas.minuta, stezenie, ui.doubleSpinBox_dop_stez->value(),
                    ui.doubleSpinBox_dawka_smiertelna->value());
    if (zebrane_wiersze.zbiera())
        zebrane_wiersze.dodaj(wiersz);
    else
        ui.textBrowser_wynik->insertHtml(wiersz);
}
