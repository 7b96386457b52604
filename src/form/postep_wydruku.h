#ifndef WYLICZAK_POSTEP_WYDRUKU_H
#define WYLICZAK_POSTEP_WYDRUKU_H

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QTextDocument;
class QWidget;

// The progress of a printout or a PDF being made: after half a second a
// window over the program's shows how far it is, with "Przerwij" to stop it.
// The program's window handles its events meanwhile, a few times a second.
class PostepWydruku
{
public:
    PostepWydruku(QWidget *okno, const QString &tytul);
    ~PostepWydruku();
    PostepWydruku(const PostepWydruku &) = delete;
    PostepWydruku &operator=(const PostepWydruku &) = delete;

    // `zrobione` of `wszystkie` steps of the work, told as `opis`; false
    // once the user has stopped it.
    bool dalej(int zrobione, int wszystkie, const QString &opis);
    bool przerwany() const { return przerwano; }

private:
    QWidget *okno;
    QString tytul;
    std::unique_ptr<QProgressDialog> okno_postepu;
    QElapsedTimer zegar;
    qint64 ostatnie_zdarzenia = 0;
    bool przerwano = false;
};

// A copy of a document, made in slices of whole top-level tables with the
// window's events between them: a long table's copy takes seconds at once.
// None when the user stopped it.
std::unique_ptr<QTextDocument> kopia_dokumentu(const QTextDocument &zrodlo, PostepWydruku &postep);

// The document laid out for its page size, a slice at a time with the
// window's events between them; false when the user stopped it.
bool uloz_dokument(QTextDocument &dokument, PostepWydruku &postep);

#endif
