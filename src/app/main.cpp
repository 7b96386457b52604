#include <QApplication>
#include <QFile>

#include "form/form1.h"
#include "form/jedna_kopia.h"
#include "form/tlumaczenia_qt.h"
#include "model/bezpieczny_plik.h"
#include "model/miejsce_plikow.h"

int main(int argc, char **argv)
{
    ignoruj_limit_rozmiaru_pliku();
    QApplication aplikacja(argc, argv);
    // The option is the command line's spelling of the variable, which the
    // dialog reads where it reads its settings.
    if (const auto katalog = katalog_z_argumentow(QCoreApplication::arguments()))
        qputenv(zmienna_katalogu, QFile::encodeName(*katalog));
    // A second start on the same folder brings the first one's window
    // forward instead of opening another over the same files. The lock lies
    // in the folder, so a first start makes it now rather than at its first
    // save.
    const QString katalog = katalog_ustawien();
    utworz_katalog(katalog);
    JednaKopia kopia(katalog);
    if (!kopia.pierwsza())
        return 0;
    zaladuj_tlumaczenia_qt(aplikacja);
    Form1 okno;
    kopia.ustaw_okno(&okno);
    // The dialog is only ever closed, never accepted, so this is always 0.
    return okno.exec();
}
