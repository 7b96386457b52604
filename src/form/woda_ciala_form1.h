#ifndef WYLICZAK_WODA_CIALA_FORM1_H
#define WYLICZAK_WODA_CIALA_FORM1_H

class Ui_Form;
class Wieczor;
class WypisywanieTabeli;

// The body water of the drinker as the form's fields give it: the height and
// "bez BMI" of the first tab, and the elimination model beside them.
class CialoFormularza
{
public:
    explicit CialoFormularza(const Ui_Form &formularz) : ui(formularz) {}

    // The weight the height's BMI corrects, and the body water from it.
    float korekta_bmi(float waga) const;
    float masa_wody(float waga, float wspolczynnik) const;
    // The BMI note for the weight, where the press's table goes.
    void uwaga_bmi(WypisywanieTabeli &wypisywanie, float waga) const;
    // The drinker and the elimination model of the evening that a press runs.
    void ustaw_model(Wieczor &w, char kod_plci, float waga, float tempo_usuwania) const;

private:
    const Ui_Form &ui;
};

#endif
