#include <QApplication>

#include "form/form1.h"
#include "form/tlumaczenia_qt.h"
#include "model/bezpieczny_plik.h"

int main(int argc, char **argv)
{
    ignoruj_limit_rozmiaru_pliku();
    QApplication aplikacja(argc, argv);
    zaladuj_tlumaczenia_qt(aplikacja);
    Form1 okno;
    // The dialog is only ever closed, never accepted, so this is always 0.
    return okno.exec();
}
