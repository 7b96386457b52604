#ifndef WYLICZAK_IMPREZA_TESTOWA_H
#define WYLICZAK_IMPREZA_TESTOWA_H

// A fresh party for tests of the alcohol model that drive a real Form1: a new
// form, with its own empty evening, and no settings or evening file it would
// read.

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
    bez_dat(*formularz);
    formularz->usun_napoje();
    QCOMPARE(formularz->wieczor().liczba_napojow(), 0);
    QCOMPARE(formularz->wieczor().poczatek(), 0.0f);
    QCOMPARE(formularz->wieczor().napoje_dodane, nie);
    QCOMPARE(formularz->wieczor().plec, '\0');
}

// Empties the party's list and closes its form.
inline void koniec_imprezy(std::unique_ptr<Form1> &formularz)
{
    if (formularz)
        formularz->usun_napoje();
    formularz.reset();
}

// One portion for a drink list built by hand, in the order of the fields
// of ZapisNapoju.
using Porcja = ZapisNapoju;

// Fills the form's drink list with the given portions, the party's start and
// end following from them as after adding drinks; empties it again when it
// goes.
class ListaProgramu
{
public:
    ListaProgramu(Form1 &formularz, const std::vector<Porcja> &porcje) : f(formularz)
    {
        f.zmien_wieczor().wyczysc();
        for (const Porcja &p : porcje)
            f.zmien_wieczor().dodaj(p);
    }
    ~ListaProgramu() { f.zmien_wieczor().wyczysc(); }
    ListaProgramu(const ListaProgramu &) = delete;
    ListaProgramu &operator=(const ListaProgramu &) = delete;

private:
    Form1 &f;
};

#endif
