#ifndef WYLICZAK_FORM1_H
#define WYLICZAK_FORM1_H

#include <QDialog>
#include <QFont>

#include "ui_form.h"

// The program's only window. The slots are declared in the order of their
// meta-object indices (0 to 16); the other members are the operations of the
// alcohol model, the settings and the form, which read the widgets directly.
// Each group of members is defined in the file of its subsystem.
class Form1 : public QDialog
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Form1() override;

public slots:
    void zmiana_napelnienia_zoladka();  // src/ui/presety.cpp
    void zmiana_czasu_picia();          // src/ui/pola_czasu.cpp
    void zmiana_czasu_zakonczenia();    // src/ui/pola_czasu.cpp
    void czytaj_konfiguracje();         // src/settings/konfiguracja.cpp
    void zapisz_konfiguracje();         // src/settings/konfiguracja.cpp
    void zmiana_kraju();                // src/ui/presety.cpp
    void zmiana_ilosci();               // src/ui/presety.cpp
    void zmiana_napoju_ilosci();        // src/ui/presety.cpp
    void zmiana_dop_stez();             // src/ui/presety.cpp
    void zmiana_zawartosci();           // src/ui/presety.cpp
    void zmiana_napoju_zawartosci();    // src/ui/presety.cpp
    void kliknieto_dodaj();             // src/model/lista_napojow.cpp
    void oblicz();                      // src/model/przebieg.cpp
    void kliknieto_kasuj();             // src/model/lista_napojow.cpp
    void wybierz_czcionke_wynikow();    // src/settings/czcionki.cpp
    void wybierz_czcionke_programu();   // src/settings/czcionki.cpp
    void zmiana_czasu_wchlaniania();    // src/ui/pola_czasu.cpp

public:
    // Drink list: src/model/lista_napojow.cpp
    void dodaj_napoj(int ilosc, float poczatek, float zawartosc, float czas_wchlaniania, int dl_picia,
                     char z_obliczenia);
    void dodaj_z_formularza(char z_obliczenia);
    void ustaw_poczatek(int minuty);
    void kasuj_napoje(char przywroc_poczatek);
    void usun_napoje();

    // Body water: src/model/uwaga_bmi.cpp
    float korekta_bmi(float waga);
    float oblicz_mase_wody(float waga, float wspolczynnik);
    void uwaga_bmi(float waga);

    // Simulation: src/model/symuluj.cpp
    float symuluj(char tryb);

    // Results report: src/model/raport_wynikow.cpp
    void naglowek_wynikow();
    void wiersz_wyniku(float stezenie);

    // Calculation run: src/model/przebieg.cpp
    void oblicz_przebieg(char plec, float waga, float tempo_usuwania);
    void ustaw_model_ciala(char plec, float waga, float tempo_usuwania);

    // Drinking allowance: src/model/ile_mozna_wypic.cpp
    void oblicz_ile_mozna_wypic(int waga, char plec);

    // Settings file: src/settings/konfiguracja.cpp
    void ustaw_zakonczenie(int minuty);

    // Fonts: src/settings/czcionki.cpp
    void ustaw_czcionke_programu(const QFont &font);
    void ustaw_czcionke_wynikow(const QFont &font);

private:
    void polacz_sygnaly();  // src/app/form1.cpp

    Ui_Form ui;
};

#endif
