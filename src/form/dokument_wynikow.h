#ifndef WYLICZAK_DOKUMENT_WYNIKOW_H
#define WYLICZAK_DOKUMENT_WYNIKOW_H

#include <QObject>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <memory>

class QAbstractTextDocumentLayout;
class QString;
class QTextBrowser;
class QTextDocument;

// A text view lays its document out again after every insertion, which for a
// long table costs more than the insertions themselves. While this object
// lives the view's own document is out of the view and takes the writes
// through a cursor of its own, and the view shows a copy of what the document
// held when it was taken out. Put back, the view lays it out lazily, as it is
// scrolled. The document, its cursor and everything written are the same as
// if each write had gone to the view.
class OdlaczonyDokument
{
public:
    explicit OdlaczonyDokument(QTextBrowser *widok);
    ~OdlaczonyDokument();
    OdlaczonyDokument(const OdlaczonyDokument &) = delete;
    OdlaczonyDokument &operator=(const OdlaczonyDokument &) = delete;

    // As QTextEdit::insertHtml: at the cursor.
    void wstaw_html(const QString &html);
    // As QTextEdit::append of plain text: a new paragraph at the end.
    void dopisz(const QString &tekst);

    // Gives the document back to the view with the cursor where the writes
    // left it and the view scrolled as the copy was. Called by the
    // destructor if not before.
    void przywroc();

private:
    QTextBrowser *widok;
    QTextDocument *dokument;
    QObject *rodzic;
    QTextCursor kursor;
    std::unique_ptr<QTextDocument> kopia;
};

// The view lays a long document out lazily, in steps that double up to a
// few hundred thousand characters, each taken at once: the window would not
// answer for a third of a second at a time. While this object lives it lays
// the view's document out in slices of a few milliseconds, between the
// window's events, and holds the view's own steps back. It ends, and deletes
// itself, when the document is laid out or is changed.
class UkladanieWTle : public QObject
{
public:
    // Starts on the document the view shows; nothing to do when it is
    // already laid out.
    static void zacznij(QTextBrowser *widok);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    UkladanieWTle(QTextBrowser *widok, int zegar_ukladu);
    void krok();
    void zakoncz();

    QTextBrowser *widok;
    QPointer<QTextDocument> dokument;
    QPointer<QAbstractTextDocumentLayout> uklad;
    int zegar_ukladu;  // the view's timer of lazy layout steps
    int rewizja;
    QTextBlock blok;
    QTimer plasterki;
};

// As QTextEdit::clear. A long document takes as long to clear as several
// pieces of a table take to write, so the view gets an empty document with
// the same settings at once, and the old one is deleted once the event loop
// is back.
void wyczysc_widok(QTextBrowser *widok);

#endif
