#ifndef WYLICZAK_DOKUMENT_WYNIKOW_H
#define WYLICZAK_DOKUMENT_WYNIKOW_H

#include <QTextCursor>

#include <memory>

class QObject;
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

#endif
