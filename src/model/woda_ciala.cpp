/*
 * Estimates the drinker's body water in kilograms and words the notice about an unusual body mass
 * index. The sex gives a share of water, the height in metres squared gives the index, and
 * kilograms outside the normal range change the weight before it is multiplied by the share. The
 * functions keep no state, so they can be called in any order, but the height must be above 0, as
 * the weight is divided by its square.
 */
#include "model/woda_ciala.h"

namespace {

constexpr float wspolczynnik_kobiety = 0.6f;
constexpr float wspolczynnik_mezczyzny = 0.7f;
// Part of the kilograms beyond the bounds that is taken off or added.
constexpr double udzial_korekty = 0.85;

}  // namespace

float wspolczynnik_plci(char plec)
{
    return plec == 'k' ? wspolczynnik_kobiety : wspolczynnik_mezczyzny;
}

float kwadrat_wzrostu(int wzrost_cm)
{
    // The division by 100.0 keeps the centimetres: 180 gives 1.8 m and a square of 3.24.
    const double metry = wzrost_cm / 100.0;
    return static_cast<float>(metry * metry);
}

float indeks_masy_ciala(float waga, int wzrost_cm)
{
    return static_cast<float>(static_cast<double>(waga) / kwadrat_wzrostu(wzrost_cm));
}

float korekta_wagi(float waga, int wzrost_cm)
{
    const double a = kwadrat_wzrostu(wzrost_cm);
    // The bounds are compared at full precision here, unlike in the notices.
    const double bmi = waga / a;
    // Stays 0 within the norm. At 100 kg and 180 cm the index is about 30.9, and the correction is
    // 100 - 25 * 3.24 = 19 kg.
    double korekta = 0;
    if (bmi > gorna_granica_bmi)
        korekta = a * (bmi - gorna_granica_bmi);
    else if (bmi < dolna_granica_bmi)
        korekta = a * (bmi - dolna_granica_bmi);
    return static_cast<float>(korekta);
}

float masa_wody_z_korekta(float waga, int wzrost_cm, float wspolczynnik)
{
    // A shortfall is negative, so subtracting it adds weight. For 100 kg, 180 cm and a share of
    // 0.7: (100 - 19 * 0.85) * 0.7 = about 58.7 kg.
    return static_cast<float>((waga - korekta_wagi(waga, wzrost_cm) * udzial_korekty) * wspolczynnik);
}

QString tekst_uwagi_bmi(float bmi)
{
    // QString::number ignores the locale, so the separator is a full stop.
    const QString liczba = QString::number(bmi, 'g', 6);
    const QString opcja = QStringLiteral("\"nie uwzględniaj współczynnika BMI\"");
    if (bmi > gorna_granica_bmi) {
        return QStringLiteral("\nTwój indeks masy ciała wynosi ") + liczba +
               QStringLiteral(" i może wskazywać na nadwagę.\n"
                              "Dlatego program skorygował zawartość płynów ustrojowych.\n"
                              "Jeśli nie masz nadwagi, zaznacz opcję ") +
               opcja;
    }
    if (bmi < dolna_granica_bmi) {
        return QStringLiteral("\nTwój indeks masy ciała wynosi ") + liczba +
               QStringLiteral(" i może wskazywać na niedowagę.\n"
                              "Dlatego program skorygował zawartość płynów ustrojowych.\n"
                              "Jeśli nie masz niedowagi, zaznacz opcję ") +
               opcja;
    }
    return QString();
}
