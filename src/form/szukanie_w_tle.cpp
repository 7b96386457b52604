#include "form/szukanie_w_tle.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <memory>

#include "form/pasek_postepu.h"

namespace {

// A search that ends within this long leaves the window as it was, so a
// short one does not flicker the form.
constexpr int bez_blokady_ms = 40;
// How often the bar shows the trials run.
constexpr int odswiez_pasek_ms = 50;
// From this long on the button that stops the search is shown.
constexpr int pokaz_przerwij_po_ms = 500;

}  // namespace

std::optional<OdpowiedzOIlosc> SzukanieWTle::szukaj(const PytanieOIlosc &pytanie) const
{
    return szukaj(pytanie, CelPicia::trzezwosc, 0);
}

std::optional<OdpowiedzOIlosc> SzukanieWTle::szukaj(const PytanieOIlosc &pytanie, CelPicia cel,
                                                    double limit) const
{
    // The thread works on its own copy and its own result: nothing of the
    // window is touched from it. The sober aim keeps its own search, which
    // reuses the portions from trial to trial.
    auto sledzenie = std::make_shared<SledzenieSzukania>();
    auto wynik = std::make_shared<std::optional<OdpowiedzOIlosc>>();
    std::unique_ptr<QThread> watek(QThread::create([pytanie, cel, limit, sledzenie, wynik] {
        if (cel == CelPicia::trzezwosc) {
            *wynik = ile_mozna_wypic(pytanie, *sledzenie);
            return;
        }
        const PrzebiegProby przebieg = [&pytanie](const std::vector<ZapisNapoju> &porcje) {
            return krzywa_proby(pytanie, porcje);
        };
        *wynik = ile_mozna_wypic_do_celu(pytanie, cel, limit, przebieg, *sledzenie);
    }));
    QElapsedTimer zegar;
    zegar.start();
    watek->start();
    if (watek->wait(QDeadlineTimer(bez_blokady_ms)))
        return *wynik;

    QEventLoop petla;
    QObject::connect(watek.get(), &QThread::finished, &petla, &QEventLoop::quit);
    // A thread that finished before the connection quits nothing.
    if (watek->isFinished())
        return *wynik;

    QWidget *fokus = QApplication::focusWidget();
    std::vector<char> wlaczone(blokowane.size());
    for (std::size_t i = 0; i < blokowane.size(); ++i) {
        wlaczone[i] = blokowane[i]->isEnabled();
        blokowane[i]->setEnabled(false);
    }
    wstrzymaj_zmiany(true);
    QWidget *fokus_zastepczy = QApplication::focusWidget();

    const QStringList formaty = teksty_paska(pasek);
    const int minimum = pasek->minimum();
    const int maksimum = pasek->maximum();
    const int wartosc = pasek->value();
    const QString podpowiedz = przerwij->toolTip();
    przerwij->setToolTip(QStringLiteral("Zatrzymaj szukanie – lista napojów zostanie bez zmian"));
    auto przywroc = qScopeGuard([&] {
        przerwij->hide();
        przerwij->setToolTip(podpowiedz);
        pasek->setRange(minimum, maksimum);
        pasek->setValue(wartosc);
        ustaw_teksty_paska(pasek, formaty);
        for (std::size_t i = 0; i < blokowane.size(); ++i)
            blokowane[i]->setEnabled(wlaczone[i]);
        wstrzymaj_zmiany(false);
        // Disabling the widget that had the focus moved it on.
        if (fokus && QApplication::focusWidget() == fokus_zastepczy)
            fokus->setFocus();
    });

    // The number of trials to come is not known: the bar moves as busy and
    // its text counts them.
    pasek->setRange(0, 0);
    auto pokaz_postep = [&] {
        const QString proby = QString::number(sledzenie->proby.load(std::memory_order_relaxed));
        ustaw_teksty_paska(pasek, {QStringLiteral("Szukanie, ile można wypić – próba %1").arg(proby),
                                   QStringLiteral("Szukanie – próba %1").arg(proby), proby});
        if (zegar.elapsed() >= pokaz_przerwij_po_ms)
            przerwij->show();
    };
    pokaz_postep();
    QTimer odswiezanie;
    QObject::connect(&odswiezanie, &QTimer::timeout, &petla, pokaz_postep);
    odswiezanie.start(odswiez_pasek_ms);

    auto zatrzymaj = [sledzenie] { sledzenie->przerwij = true; };
    QObject::connect(przerwij, &QPushButton::clicked, &petla, zatrzymaj);
    QObject::connect(okno, &QDialog::finished, &petla, zatrzymaj);

    petla.exec();
    watek->wait();
    return *wynik;
}
