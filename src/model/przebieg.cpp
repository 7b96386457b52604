/*
 * Returns a fixed Polish sentence, without tags, saying that BMI was left out.
 */
#include "model/przebieg.h"

QString uwaga_bez_bmi_html()
{
    return QStringLiteral("Uwaga – program nie uwzględnił współczynnika BMI (jeśli możliwe jest, że masz "
                          "nadwagę albo niedowagę, odznacz opcję \"Nie uwzględniaj współczynnika BMI\")");
}
