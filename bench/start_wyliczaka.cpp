// The program's start as main() makes it, until its window is first painted;
// the benchmark starts it as a whole process.

#include <QApplication>

#include "form/form1.h"
#include "form/tlumaczenia_qt.h"
#include "model/bezpieczny_plik.h"
#include "pierwsze_malowanie.h"

int main(int argc, char **argv)
{
    ignoruj_limit_rozmiaru_pliku();
    QApplication aplikacja(argc, argv);
    zaladuj_tlumaczenia_qt(aplikacja);
    Form1 okno;
    new PierwszeMalowanie(&okno);
    okno.show();
    return aplikacja.exec();
}
