#include "form/dokument_wynikow.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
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
    // A document with a page size is laid out after every change, view or
    // no view.
    dokument->setPageSize(QSizeF(0, 0));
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
    // The view gave the document its page size, and its layout has begun.
    // Moving the view's cursor makes it show the cursor, which lays out
    // everything before it at once: with no page size nothing is laid out,
    // and with the size back the view lays the document out lazily again.
    const QSizeF strona = dokument->pageSize();
    dokument->setPageSize(QSizeF(0, 0));
    widok->setTextCursor(kursor);
    dokument->setPageSize(strona);
    pion->setValue(y);
    poziom->setValue(x);
    kopia.reset();
    UkladanieWTle::zacznij(widok);
}

namespace {

// A document of fewer blocks is cleared at once.
constexpr int blokow_do_wyczyszczenia = 2000;

}  // namespace

void wyczysc_widok(QTextBrowser *widok)
{
    QTextDocument *stary = widok->document();
    if (stary->blockCount() < blokow_do_wyczyszczenia) {
        widok->clear();
        return;
    }
    // What clearing keeps of a document.
    auto *nowy = new QTextDocument(stary->parent());
    nowy->setDefaultFont(stary->defaultFont());
    nowy->setDefaultStyleSheet(stary->defaultStyleSheet());
    nowy->setDefaultTextOption(stary->defaultTextOption());
    nowy->setDefaultCursorMoveStyle(stary->defaultCursorMoveStyle());
    nowy->setDocumentMargin(stary->documentMargin());
    nowy->setIndentWidth(stary->indentWidth());
    nowy->setUseDesignMetrics(stary->useDesignMetrics());
    nowy->setMaximumBlockCount(stary->maximumBlockCount());
    nowy->setBaseUrl(stary->baseUrl());
    nowy->setUndoRedoEnabled(stary->isUndoRedoEnabled());
    nowy->setModified(false);
    // The view deletes a document it owns when it is given another one.
    stary->setParent(nullptr);
    widok->setDocument(nowy);
    stary->deleteLater();
}

namespace {

// Blocks laid out between two looks at the clock, and the length of a slice.
constexpr int blokow_na_raz = 64;
constexpr qint64 plasterek_ns = 8'000'000;

}  // namespace

void UkladanieWTle::zacznij(QTextBrowser *widok)
{
    QAbstractTextDocumentLayout *uklad = widok->document()->documentLayout();
    // The lazy layout runs on a timer of the layout's own while there is more
    // to lay out; its other timer only reports the size.
    const auto zegary = QAbstractEventDispatcher::instance()->registeredTimers(uklad);
    for (const QAbstractEventDispatcher::TimerInfo &zegar : zegary) {
        if (zegar.interval > 0) {
            new UkladanieWTle(widok, zegar.timerId);
            return;
        }
    }
}

UkladanieWTle::UkladanieWTle(QTextBrowser *widok_, int zegar)
    : QObject(widok_), widok(widok_), dokument(widok_->document()), uklad(dokument->documentLayout()),
      zegar_ukladu(zegar), rewizja(dokument->revision()), blok(dokument->firstBlock())
{
    setObjectName(QStringLiteral("ukladanie_w_tle"));
    uklad->installEventFilter(this);
    connect(&plasterki, &QTimer::timeout, this, &UkladanieWTle::krok);
    plasterki.start(0);
}

bool UkladanieWTle::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == uklad && zdarzenie->type() == QEvent::Timer &&
        static_cast<QTimerEvent *>(zdarzenie)->timerId() == zegar_ukladu)
        return true;
    return QObject::eventFilter(obiekt, zdarzenie);
}

void UkladanieWTle::krok()
{
    // Anything written or a document of its own again: the view's own
    // layout takes over.
    if (!dokument || !uklad || widok->document() != dokument || dokument->revision() != rewizja) {
        zakoncz();
        return;
    }
    QElapsedTimer zegar;
    zegar.start();
    while (zegar.nsecsElapsed() < plasterek_ns) {
        QTextBlock dalej = blok;
        for (int i = 0; i < blokow_na_raz && dalej.next().isValid(); ++i)
            dalej = dalej.next();
        uklad->blockBoundingRect(dalej);
        if (!dalej.next().isValid()) {
            // The whole size is known now: the view's scroll bars follow it.
            emit uklad->documentSizeChanged(uklad->documentSize());
            zakoncz();
            return;
        }
        blok = dalej;
    }
}

void UkladanieWTle::zakoncz()
{
    plasterki.stop();
    if (uklad)
        uklad->removeEventFilter(this);
    deleteLater();
}
