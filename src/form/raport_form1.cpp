#include "form/raport_form1.h"

#include <QBoxLayout>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBrowser>

#include <optional>

#include "form/dokument_wynikow.h"
#include "form/eksport_form1.h"
#include "form/pasek_postepu.h"
#include "model/raport.h"

namespace {

// A table with more rows is written into the view's document while the view
// does not show it.
constexpr int wierszy_w_widoku = 1000;
// While such a table is written the window handles its events this often.
constexpr qint64 odstep_zdarzen_ns = 40'000'000;
// From this long on the button that stops the writing is shown.
constexpr int pokaz_przerwij_po_ms = 500;

}  // namespace

WypisywanieTabeli::WypisywanieTabeli(QDialog *okno, QTextBrowser *widok_, QProgressBar *pasek_,
                                     std::vector<QPushButton *> blokowane_,
                                     std::function<void(bool)> wstrzymaj_zmiany_)
    : QObject(okno), widok(widok_), pasek(pasek_), blokowane(blokowane_.begin(), blokowane_.end()),
      wstrzymaj_zmiany(std::move(wstrzymaj_zmiany_))
{
    przerwij = new QPushButton(QStringLiteral("Przerwij"), pasek->parentWidget());
    przerwij->setObjectName(QStringLiteral("pushButton_przerwij"));
    przerwij->setToolTip(
        QStringLiteral("Zatrzymaj pisanie tabeli – zostaną w niej wiersze zapisane do tej chwili"));
    // Enter in a field of the dialog must not stop the table.
    przerwij->setAutoDefault(false);
    przerwij->hide();

    // Beside the progress bar, in the row it takes.
    if (auto *uklad = qobject_cast<QBoxLayout *>(pasek->parentWidget()->layout())) {
        const int miejsce = uklad->indexOf(pasek);
        uklad->removeWidget(pasek);
        auto *rzad = new QHBoxLayout;
        rzad->addWidget(pasek);
        rzad->addWidget(przerwij);
        uklad->insertLayout(miejsce, rzad);
    }

    connect(przerwij, &QPushButton::clicked, this, [this] { przerwane = true; });
    // Closing the window while a table is written stops the writing, so the
    // press ends at once.
    connect(okno, &QDialog::finished, this, [this] {
        if (pisanie)
            przerwane = true;
    });
}

WypisywanieTabeli::~WypisywanieTabeli() = default;

void WypisywanieTabeli::zacznij_nacisniecie()
{
    nacisniecie = true;
}

void WypisywanieTabeli::zakoncz_nacisniecie()
{
    nacisniecie = false;
    oddaj_widok();
}

void WypisywanieTabeli::wstaw(const QString &html)
{
    if (odlaczony)
        odlaczony->wstaw_html(html);
    else
        widok->insertHtml(html);
}

void WypisywanieTabeli::dopisz(const QString &tekst)
{
    if (odlaczony)
        odlaczony->dopisz(tekst);
    else
        widok->append(tekst);
}

void WypisywanieTabeli::oddaj_widok()
{
    odlaczony.reset();
}

bool WypisywanieTabeli::wypisz(const ZebranaTabela &tabela)
{
    wypisuje = true;
    auto koniec = qScopeGuard([this] { wypisuje = false; });

    OdswiezaniePaska odswiezanie(pasek);
    auto pisz = [&](const ZebranaTabela::Kawalek &k) {
        if (k.dzien != 0) {
            // The heading is a paragraph of its own after the rows before it.
            dopisz(QStringLiteral("\n"));
            wstaw(naglowek_dnia_html(k.dzien, k.data));
        }
        if (!k.html.isEmpty())
            wstaw(k.html);
        for (int w = k.pierwszy; w < k.pierwszy + k.wiersze; ++w) {
            const ZebranaTabela::Stan &stan = tabela.stan(w);
            minuta_wiersza = stan.czas;
            if (stan.postep >= 0)
                odswiezanie.ustaw(stan.postep);
        }
    };

    const std::vector<ZebranaTabela::Kawalek> &kawalki = tabela.kawalki();
    if (tabela.wiersze() <= wierszy_w_widoku || odlaczony) {
        for (const ZebranaTabela::Kawalek &k : kawalki)
            pisz(k);
        return true;
    }

    // The first rows go into the view and stay in sight while the rest is
    // written into the document out of it.
    pisz(kawalki.front());
    odlaczony = std::make_unique<OdlaczonyDokument>(widok);

    // While the window handles events nothing may start another calculation
    // or change the drink list, undo and redo included.
    std::optional<ZajeteOkno> w_uzyciu;
    auto odblokuj = qScopeGuard([&] {
        pisanie = false;
        w_uzyciu.reset();
    });
    przerwane = false;

    QElapsedTimer zegar;
    zegar.start();
    qint64 ostatnie_zdarzenia = 0;
    // A piece takes about as long as the one before it (the document grows
    // slowly): it is written before the events only when it ends in time.
    qint64 ostatni_kawalek = 0;
    const auto pisz_mierzac = [&](const ZebranaTabela::Kawalek &k) {
        const qint64 poczatek = zegar.nsecsElapsed();
        pisz(k);
        ostatni_kawalek = zegar.nsecsElapsed() - poczatek;
    };
    for (std::size_t i = 1; i < kawalki.size(); ++i) {
        // Events first of all, so the first rows are painted at once.
        if (pisanie && zegar.nsecsElapsed() - ostatnie_zdarzenia + ostatni_kawalek < odstep_zdarzen_ns) {
            pisz_mierzac(kawalki[i]);
            continue;
        }
        if (!pisanie) {
            pisanie = true;
            // Undo and redo would change the list under the table, the
            // chart and the history that this press is still making.
            w_uzyciu.emplace(pasek, przerwij, blokowane, wstrzymaj_zmiany);
        }
        if (zegar.elapsed() >= pokaz_przerwij_po_ms)
            przerwij->show();
        // The bar's value follows the minutes of the rows, which may have
        // passed the end of absorption long before the last row: its text
        // tells how much of the table is written.
        const QString napisane = QString::number(kawalki[i].pierwszy);
        const QString wszystkie = QString::number(tabela.wiersze());
        ustaw_teksty_paska(pasek,
                           {QStringLiteral("Pisanie tabeli – %1 z %2 wierszy").arg(napisane, wszystkie),
                            QStringLiteral("%1 z %2 wierszy").arg(napisane, wszystkie),
                            QStringLiteral("%1/%2").arg(napisane, wszystkie)});
        odswiezanie.obsluz_zdarzenia();
        ostatnie_zdarzenia = zegar.nsecsElapsed();
        if (przerwane)
            return false;
        pisz_mierzac(kawalki[i]);
    }
    // The last piece is not added to the wait at the end of the press.
    if (pisanie)
        odswiezanie.obsluz_zdarzenia();
    return true;
}
