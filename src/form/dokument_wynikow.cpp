#include "form/dokument_wynikow.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

OdlaczonyDokument::OdlaczonyDokument(QTextBrowser *widok_)
    : widok(widok_), dokument(widok_->document()), rodzic(dokument->parent()), kursor(widok_->textCursor()),
      kopia(dokument->clone())
{
    QScrollBar *pion = widok->verticalScrollBar();
    QScrollBar *poziom = widok->horizontalScrollBar();
    const int y = pion->value();
    const int x = poziom->value();
    // The view deletes a document it owns when it is given another one.
    dokument->setParent(nullptr);
    widok->setDocument(kopia.get());
    pion->setValue(y);
    poziom->setValue(x);
}

OdlaczonyDokument::~OdlaczonyDokument()
{
    przywroc();
}

void OdlaczonyDokument::wstaw_html(const QString &html)
{
    kursor.insertHtml(html);
}

void OdlaczonyDokument::dopisz(const QString &tekst)
{
    // What the view's append does with text that is not rich text: a new
    // block at the end in the format of the view's cursor, which keeps the
    // character format it had.
    QTextCursor koniec(dokument);
    koniec.beginEditBlock();
    koniec.movePosition(QTextCursor::End);
    if (!dokument->isEmpty())
        koniec.insertBlock(kursor.blockFormat(), kursor.charFormat());
    else
        koniec.setCharFormat(kursor.charFormat());
    const QTextCharFormat format = kursor.charFormat();
    koniec.insertText(tekst);
    if (!kursor.hasSelection())
        kursor.setCharFormat(format);
    koniec.endEditBlock();
}

void OdlaczonyDokument::przywroc()
{
    if (!kopia)
        return;
    QScrollBar *pion = widok->verticalScrollBar();
    QScrollBar *poziom = widok->horizontalScrollBar();
    const int y = pion->value();
    const int x = poziom->value();

    dokument->setParent(rodzic);
    // A font chosen meanwhile went to the copy.
    if (dokument->defaultFont() != widok->font())
        dokument->setDefaultFont(widok->font());
    widok->setDocument(dokument);
    dokument->documentLayout()->setPaintDevice(widok->viewport());
    // Moving the view's cursor makes it show the cursor, which lays out
    // everything before it at once. With no page size nothing is laid out;
    // with the size back the view lays the document out lazily again.
    const QSizeF strona = dokument->pageSize();
    dokument->setPageSize(QSizeF());
    widok->setTextCursor(kursor);
    dokument->setPageSize(strona);
    pion->setValue(y);
    poziom->setValue(x);
    kopia.reset();
}
