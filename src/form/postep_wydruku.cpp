#include "form/postep_wydruku.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>

namespace {

// The window handles its events this often.
constexpr int odstep_zdarzen_ms = 40;
// From this long on the progress is shown.
constexpr int pokaz_po_ms = 500;
// The steps of the progress: the copy, the layout and the pages, in shares
// of the whole.
constexpr int krokow = 1000;
// Top-level tables copied at a time; a shorter document is copied at once.
constexpr int tabel_na_raz = 200;
// Characters laid out at a time.
constexpr int znakow_na_raz = 3000;

}  // namespace

PostepWydruku::PostepWydruku(QWidget *okno_, const QString &tytul_) : okno(okno_), tytul(tytul_)
{
    zegar.start();
}

PostepWydruku::~PostepWydruku() = default;

bool PostepWydruku::dalej(int zrobione, int wszystkie, const QString &opis)
{
    if (przerwano)
        return false;
    if (zegar.elapsed() - ostatnie_zdarzenia < odstep_zdarzen_ms)
        return true;
    if (!okno_postepu && zegar.elapsed() >= pokaz_po_ms) {
        okno_postepu = std::make_unique<QProgressDialog>(opis, QStringLiteral("Przerwij"), 0, krokow, okno);
        okno_postepu->setObjectName(QStringLiteral("postep_wydruku"));
        okno_postepu->setWindowTitle(tytul);
        okno_postepu->setWindowModality(Qt::WindowModal);
        okno_postepu->setMinimumDuration(0);
        okno_postepu->setAutoReset(false);
        okno_postepu->setAutoClose(false);
        okno_postepu->show();
    }
    if (okno_postepu) {
        okno_postepu->setLabelText(opis);
        okno_postepu->setValue(wszystkie > 0 ? int(qint64(zrobione) * krokow / wszystkie) : 0);
    }
    QCoreApplication::processEvents();
    ostatnie_zdarzenia = zegar.elapsed();
    if (okno_postepu && okno_postepu->wasCanceled())
        przerwano = true;
    return !przerwano;
}

std::unique_ptr<QTextDocument> kopia_dokumentu(const QTextDocument &zrodlo, PostepWydruku &postep)
{
    const QList<QTextFrame *> ramki = zrodlo.rootFrame()->childFrames();
    if (ramki.size() <= tabel_na_raz)
        return std::unique_ptr<QTextDocument>(zrodlo.clone());

    // What clone() takes over besides the text.
    auto kopia = std::make_unique<QTextDocument>();
    kopia->setDefaultFont(zrodlo.defaultFont());
    kopia->setDefaultTextOption(zrodlo.defaultTextOption());
    kopia->setDefaultStyleSheet(zrodlo.defaultStyleSheet());
    kopia->setIndentWidth(zrodlo.indentWidth());
    kopia->setPageSize(zrodlo.pageSize());
    kopia->setMetaInformation(QTextDocument::DocumentTitle,
                              zrodlo.metaInformation(QTextDocument::DocumentTitle));
    kopia->setMetaInformation(QTextDocument::DocumentUrl, zrodlo.metaInformation(QTextDocument::DocumentUrl));
    kopia->rootFrame()->setFrameFormat(zrodlo.rootFrame()->frameFormat());

    // Cut where a table ends, so each slice holds whole tables.
    QTextCursor z(const_cast<QTextDocument *>(&zrodlo));
    QTextCursor do_kopii(kopia.get());
    int od = 0;
    for (qsizetype i = tabel_na_raz; od >= 0; i += tabel_na_raz) {
        const int do_ = i < ramki.size() ? ramki[i]->lastPosition() + 1 : -1;
        z.setPosition(od);
        if (do_ < 0)
            z.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        else
            z.setPosition(do_, QTextCursor::KeepAnchor);
        do_kopii.movePosition(QTextCursor::End);
        do_kopii.insertFragment(QTextDocumentFragment(z));
        od = do_;
        if (!postep.dalej(int(qMin(i, ramki.size())), int(ramki.size()) * 5 / 2,
                          QStringLiteral("Przygotowanie wydruku…")))
            return nullptr;
    }
    return kopia;
}

namespace {

// The layout's own steps between events grow to hundreds of thousands of
// characters; they are held back while the slices here do the work.
class BezWlasnychKrokow : public QObject
{
protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Timer)
            return true;
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

}  // namespace

bool uloz_dokument(QTextDocument &dokument, PostepWydruku &postep)
{
    QAbstractTextDocumentLayout *uklad = dokument.documentLayout();
    BezWlasnychKrokow filtr;
    uklad->installEventFilter(&filtr);
    const int znakow = dokument.characterCount();
    for (int pozycja = znakow_na_raz; pozycja < znakow; pozycja += znakow_na_raz) {
        // Asking where a block lies lays the document out up to it.
        uklad->blockBoundingRect(dokument.findBlock(pozycja));
        if (!postep.dalej(znakow * 2 / 5 + pozycja * 7 / 20, znakow, QStringLiteral("Układanie stron…")))
            return false;
    }
    dokument.pageCount();
    return true;
}
