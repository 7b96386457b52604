#ifndef WYLICZAK_FORMULARZ_TESTOWY_H
#define WYLICZAK_FORMULARZ_TESTOWY_H

// Helpers for tests that drive a real Form1 through its widgets.

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "form/data_wieczoru.h"
#include "form/form1.h"
#include "form/zegar_teraz.h"

// The settings file lives in the working directory: every test program runs
// in an empty directory of its own, so no file is read and none is left behind.
class KatalogTestowy
{
public:
    KatalogTestowy() : poprzedni(QDir::currentPath())
    {
        // Numbers are typed with a decimal point.
        QLocale::setDefault(QLocale::c());
        QDir::setCurrent(katalog.path());
    }
    ~KatalogTestowy() { QDir::setCurrent(poprzedni); }
    bool gotowy() const { return katalog.isValid(); }

private:
    QString poprzedni;
    QTemporaryDir katalog;
};

// The child of the form (or of any widget) with this object name and type. A
// missing one stops the test program with its name: every later step of the
// test would need it.
template <typename T>
T *widzet(const QObject &rodzic, const QString &nazwa)
{
    T *w = rodzic.findChild<T *>(nazwa);
    if (!w)
        qFatal("no widget %s", qPrintable(nazwa));
    return w;
}

// Types a text into a spin box as the user would: select what it shows,
// type, and confirm it as Enter confirms it in the field. (Enter itself
// would also press "Oblicz", or apply a font size, in a shown window; the
// tests of that press the key themselves.)
inline void wpisz(QAbstractSpinBox *pole, const QString &tekst)
{
    QVERIFY2(pole->isEnabled(), qPrintable(pole->objectName() + " is disabled"));
    pole->selectAll();
    QTest::keyClicks(pole, tekst);
    pole->interpretText();
}

// Selects an item of a combo box by its text.
inline void wybierz(QComboBox *lista, const QString &pozycja)
{
    const int indeks = lista->findText(pozycja);
    QVERIFY2(indeks >= 0, qPrintable(lista->objectName() + " has no item \"" + pozycja + "\""));
    lista->setCurrentIndex(indeks);
}

// The window's clock: the present minute and the date of a new evening.
// A clock of the dates that gives no time gives no date: the evening counts
// day numbers only, and every text is that of an evening without a calendar.
inline DataWieczoru &data_wieczoru(Form1 &f)
{
    DataWieczoru *data = f.findChild<DataWieczoru *>(QStringLiteral("data_wieczoru"));
    if (!data)
        qFatal("no DataWieczoru in the form");
    return *data;
}
inline void ustaw_zegar(Form1 &f, const Zegar &zegar)
{
    f.wykres().zegar_teraz().ustaw_zegar(zegar);
    data_wieczoru(f).ustaw_zegar(zegar);
}
inline void bez_dat(Form1 &f)
{
    data_wieczoru(f).ustaw_zegar([] { return QDateTime(); });
}

// The elimination model as a press reads it from the form into the evening.
inline void model_z_formularza(Form1 &f, float masa_wody, float szybkosc_usuwania)
{
    Wieczor &w = f.zmien_wieczor();
    w.masa_wody = masa_wody;
    w.szybkosc_usuwania = szybkosc_usuwania;
    w.stala_szybkosc = widzet<QRadioButton>(f, "radioButton_stala_szybkosc")->isChecked();
    w.maks_g_na_godz = widzet<QDoubleSpinBox>(f, "doubleSpinBox_maxg_na_godz")->value();
}

#endif
