#include <QApplication>

#include "form/form1.h"
#include "form/jedna_kopia.h"
#include "form/tlumaczenia_qt.h"
#include "model/bezpieczny_plik.h"

int main(int argc, char **argv)
{
    ignoruj_limit_rozmiaru_pliku();
    QApplication aplikacja(argc, argv);
    // A second start on the same folder brings the first one's window
    // forward instead of opening another over the same files.
    JednaKopia kopia(katalog_ustawien());
    if (!kopia.pierwsza())
        return 0;
    zaladuj_tlumaczenia_qt(aplikacja);
    Form1 okno;
    kopia.ustaw_okno(&okno);
    // The dialog is only ever closed, never accepted, so this is always 0.
    return okno.exec();
}
