// The program's form alone, as the form file builds it, in a bare dialog
// started as a whole process until its window is first painted: what the
// start costs before any of the program's own work.

#include <QApplication>
#include <QDialog>

#include "pierwsze_malowanie.h"
#include "ui_form.h"

int main(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    QDialog okno;
    Ui::Form ui;
    ui.setupUi(&okno);
    new PierwszeMalowanie(&okno);
    okno.show();
    return aplikacja.exec();
}
