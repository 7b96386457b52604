#ifndef WYLICZAK_IMPREZA_TESTOWA_H
#define WYLICZAK_IMPREZA_TESTOWA_H

// A fresh party for tests of the alcohol model that drive a real Form1. The
// drink list and the model's state are module-level and outlive a form, so
// each test resets them as well as making a new form.

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "form/form1.h"
#include "formularz_testowy.h"
#include "model/napoj.h"
#include "model/plik_imprezy.h"
#include "model/stan_modelu.h"

// QCOMPARE compares floats fuzzily; these values must match to the last bit.
#define ROWNE_DOKLADNIE(wynik, oczekiwany)                                                                   \
    QVERIFY2(static_cast<float>(wynik) == static_cast<float>(oczekiwany),                                    \
             qPrintable(QStringLiteral("%1 != %2")                                                           \
                            .arg(static_cast<double>(wynik), 0, 'g', 9)                                      \
                            .arg(static_cast<double>(oczekiwany), 0, 'g', 9)))

// The test program really works in a new, empty directory: a settings file
// found there would change the form's defaults.
inline void sprawdz_katalog(const KatalogTestowy &katalog)
{
    QVERIFY(katalog.gotowy());
    QVERIFY2(QDir::current().isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             qPrintable(QDir::currentPath()));
}

// Empties the program's drink list without a form: its drinks are destroyed
// and the party has no start or end.
inline void oproznij_liste()
{
    // Each destroyed drink lowers liczba_napojow, so the count is taken once.
    const int n = liczba_napojow;
    for (int k = 1; k <= n; ++k) {
        delete napoje[k];
        napoje[k] = nullptr;
    }
    liczba_napojow = 0;
    najwczesniejszy_poczatek = 0;
    najpozniejszy_koniec = 0;
}

// A new form at its defaults over an empty party: no drinks, no start or end
// of the party, not building the list, no sex code yet.
inline void nowa_impreza(std::unique_ptr<Form1> &formularz)
{
    // Every press of "Oblicz" writes the settings file, and every change of
    // the list the evening's file, which a new form reads.
    QFile::remove(QStringLiteral("wyliczak.rc"));
    QFile::remove(nazwa_pliku_imprezy);
    formularz.reset();
    formularz = std::make_unique<Form1>();
    formularz->usun_napoje();
    QCOMPARE(liczba_napojow, 0);
    // Emptying an empty list leaves these as they were.
    najwczesniejszy_poczatek = 0;
    najpozniejszy_koniec = 0;
    napoje_dodane = 'n';
    plec = 0;
}

// Empties the party's list and closes its form.
inline void koniec_imprezy(std::unique_ptr<Form1> &formularz)
{
    if (formularz)
        formularz->usun_napoje();
    formularz.reset();
}

// One portion for a drink list built by hand, in the order of the arguments
// of Napoj's constructor.
struct Porcja
{
    int ilosc;
    float zawartosc;
    float poczatek;
    float czas_wchlaniania;
    int dl_picia;
};

// Fills the program's drink list with the given portions, setting the start
// and the end of the party the way adding drinks does; empties it again when
// it goes.
class ListaProgramu
{
public:
    explicit ListaProgramu(const std::vector<Porcja> &porcje)
    {
        oproznij_liste();
        for (const Porcja &p : porcje) {
            napoje[++liczba_napojow] =
                new Napoj(p.ilosc, p.zawartosc, p.poczatek, p.czas_wchlaniania, p.dl_picia);
            najwczesniejszy_poczatek =
                liczba_napojow == 1 ? p.poczatek : std::min(najwczesniejszy_poczatek, p.poczatek);
            najpozniejszy_koniec =
                std::max(najpozniejszy_koniec, p.poczatek + p.dl_picia + p.czas_wchlaniania);
        }
    }
    ~ListaProgramu() { oproznij_liste(); }
};

#endif
