#include <QApplication>

#include "form/form1.h"

int main(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    Form1 okno;
    // The dialog is only ever closed, never accepted, so this is always 0.
    return okno.exec();
}
