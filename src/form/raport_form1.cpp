#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBrowser>

#include "form/dokument_wynikow.h"
#include "form/form1.h"
#include "form/pasek_postepu.h"
#include "model/raport.h"
#include "model/stan_modelu.h"

namespace {

// A table with more rows is written into the view's document while the view
// does not show it.
constexpr int wierszy_w_widoku = 1000;
// While such a table is written the window handles its events this often.
constexpr int odstep_zdarzen_ms = 40;
// From this long on the button that stops the writing is shown.
constexpr int pokaz_przerwij_po_ms = 500;

}  // namespace

void Form1::naglowek_wynikow()
{
    zacznij_wiersze_tabeli();
    ui.textBrowser_wynik->insertHtml(naglowek_tabeli_html());
}

void Form1::wiersz_wyniku(float stezenie)
{
    const CzasWiersza czas = czas_wiersza(czas_symulacji);

    if (ostatni_dzien != czas.dzien) {
        ui.textBrowser_wynik->append(QStringLiteral("\n"));
        ui.textBrowser_wynik->insertHtml(naglowek_dnia_html(czas.dzien));
        ostatni_dzien = czas.dzien;
    }
    ui.textBrowser_wynik->insertHtml(wiersz_html(czas.godzina, czas.minuta, stezenie,
                                                 ui.doubleSpinBox_dop_stez->value(),
                                                 ui.doubleSpinBox_dawka_smiertelna->value()));
}

void Form1::wstaw_wynik(const QString &html)
{
    if (odlaczony_wynik)
        odlaczony_wynik->wstaw_html(html);
    else
        ui.textBrowser_wynik->insertHtml(html);
}

void Form1::dopisz_wynik(const QString &tekst)
{
    if (odlaczony_wynik)
        odlaczony_wynik->dopisz(tekst);
    else
        ui.textBrowser_wynik->append(tekst);
}

void Form1::przywroc_widok_wynikow()
{
    odlaczony_wynik.reset();
}

bool Form1::wypisz_tabele(const ZebranaTabela &tabela)
{
    OdswiezaniePaska pasek(ui.progressBar);
    auto pisz = [&](const ZebranaTabela::Kawalek &k) {
        if (k.dzien != 0) {
            // The heading is a paragraph of its own after the rows before it.
            dopisz_wynik(QStringLiteral("\n"));
            wstaw_wynik(naglowek_dnia_html(k.dzien));
        }
        if (!k.html.isEmpty())
            wstaw_wynik(k.html);
        // The model's state follows the rows as they are written.
        for (int w = k.pierwszy; w < k.pierwszy + k.wiersze; ++w) {
            const ZebranaTabela::Stan &stan = tabela.stan(w);
            czas_symulacji = stan.czas;
            gramy_alkoholu = stan.gramy;
            if (stan.postep >= 0)
                pasek.ustaw(stan.postep);
        }
    };

    const std::vector<ZebranaTabela::Kawalek> &kawalki = tabela.kawalki();
    if (tabela.wiersze() <= wierszy_w_widoku || odlaczony_wynik) {
        for (const ZebranaTabela::Kawalek &k : kawalki)
            pisz(k);
        return true;
    }

    // The first rows go into the view and stay in sight while the rest is
    // written into the document out of it.
    pisz(kawalki.front());
    odlaczony_wynik = std::make_unique<OdlaczonyDokument>(ui.textBrowser_wynik);

    // While the window handles events nothing may start another calculation
    // or change the drink list, undo and redo included.
    QPushButton *const przyciski[] = {ui.pushButton_oblicz, ui.pushButton_dodaj, ui.pushButton_kasuj};
    bool wlaczone[std::size(przyciski)] = {};
    QWidget *fokus = nullptr;
    QWidget *fokus_zastepczy = nullptr;
    const QStringList formaty = teksty_paska(ui.progressBar);
    auto odblokuj = qScopeGuard([&] {
        if (!pisanie_tabeli)
            return;
        pisanie_tabeli = false;
        pushButton_przerwij->hide();
        ustaw_teksty_paska(ui.progressBar, formaty);
        for (std::size_t i = 0; i < std::size(przyciski); ++i)
            przyciski[i]->setEnabled(wlaczone[i]);
        wstrzymaj_cofanie(false);
        // Disabling the button that had the focus moved it on.
        if (fokus && QApplication::focusWidget() == fokus_zastepczy)
            fokus->setFocus();
    });
    przerwij_tabele = false;

    QElapsedTimer zegar;
    zegar.start();
    qint64 ostatnie_zdarzenia = 0;
    for (std::size_t i = 1; i < kawalki.size(); ++i) {
        // Events first of all, so the first rows are painted at once.
        if (pisanie_tabeli && zegar.elapsed() - ostatnie_zdarzenia < odstep_zdarzen_ms) {
            pisz(kawalki[i]);
            continue;
        }
        if (!pisanie_tabeli) {
            pisanie_tabeli = true;
            fokus = QApplication::focusWidget();
            for (std::size_t j = 0; j < std::size(przyciski); ++j) {
                wlaczone[j] = przyciski[j]->isEnabled();
                przyciski[j]->setEnabled(false);
            }
            // Undo and redo would change the list under the table, the
            // chart and the history that this press is still making.
            wstrzymaj_cofanie(true);
            fokus_zastepczy = QApplication::focusWidget();
        }
        if (zegar.elapsed() >= pokaz_przerwij_po_ms)
            pushButton_przerwij->show();
        // The bar's value follows the minutes of the rows, which may have
        // passed the end of absorption long before the last row: its text
        // tells how much of the table is written.
        const QString napisane = QString::number(kawalki[i].pierwszy);
        const QString wszystkie = QString::number(tabela.wiersze());
        ustaw_teksty_paska(ui.progressBar,
                           {QStringLiteral("Pisanie tabeli – %1 z %2 wierszy").arg(napisane, wszystkie),
                            QStringLiteral("%1 z %2 wierszy").arg(napisane, wszystkie),
                            QStringLiteral("%1/%2").arg(napisane, wszystkie)});
        pasek.obsluz_zdarzenia();
        ostatnie_zdarzenia = zegar.elapsed();
        if (przerwij_tabele)
            return false;
        pisz(kawalki[i]);
    }
    // The last piece is not added to the wait at the end of the press.
    if (pisanie_tabeli)
        pasek.obsluz_zdarzenia();
    return true;
}

void Form1::przygotuj_przerywanie()
{
    pushButton_przerwij = new QPushButton(QStringLiteral("Przerwij"), ui.progressBar->parentWidget());
    pushButton_przerwij->setObjectName(QStringLiteral("pushButton_przerwij"));
    pushButton_przerwij->setToolTip(
        QStringLiteral("Zatrzymaj pisanie tabeli – zostaną w niej wiersze zapisane do tej chwili"));
    // Enter in a field of the dialog must not stop the table.
    pushButton_przerwij->setAutoDefault(false);
    pushButton_przerwij->hide();

    // Beside the progress bar, in the row it takes.
    if (auto *uklad = qobject_cast<QBoxLayout *>(ui.progressBar->parentWidget()->layout())) {
        const int miejsce = uklad->indexOf(ui.progressBar);
        uklad->removeWidget(ui.progressBar);
        auto *rzad = new QHBoxLayout;
        rzad->addWidget(ui.progressBar);
        rzad->addWidget(pushButton_przerwij);
        uklad->insertLayout(miejsce, rzad);
    }

    connect(pushButton_przerwij, &QPushButton::clicked, this, [this] { przerwij_tabele = true; });
    // Closing the window while a table is written stops the writing, so the
    // press ends at once.
    connect(this, &QDialog::finished, this, [this] {
        if (pisanie_tabeli)
            przerwij_tabele = true;
    });
}
