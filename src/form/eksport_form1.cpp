#include "form/eksport_form1.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QTimer>

#include "form/postep_wydruku.h"
#include "form/raport_form1.h"
#include "form/wykres_form1.h"
#include "model/bezpieczny_plik.h"
#include "model/eksport.h"
#include "model/napoj.h"
#include "model/raport.h"
#include "model/wykres.h"
#include "ui_form.h"

namespace {

// Ctrl+C in the results view: the rows go to the clipboard as a table beside
// the HTML the view puts there itself.
class KopiowanieWynikow : public QObject
{
public:
    KopiowanieWynikow(EksportWynikow *eksport_, QObject *rodzic) : QObject(rodzic), eksport(eksport_) {}

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(zdarzenie)->matches(QKeySequence::Copy)) {
            eksport->kopiuj_zaznaczenie();
            return true;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    EksportWynikow *eksport;
};

// Found by position: a cursor in the cell would have the view lay out the
// whole document before it, at once.
QString tekst_komorki(QTextTable *tabela, int kolumna)
{
    return tabela->document()->findBlock(tabela->cellAt(0, kolumna).firstPosition()).text();
}

QAction *nowa_akcja(QWidget *rodzic, const char *nazwa, const QString &tekst, const QKeySequence &skrot)
{
    auto *akcja = new QAction(tekst, rodzic);
    akcja->setObjectName(QLatin1String(nazwa));
    akcja->setShortcut(skrot);
    // Only while the results tab has the focus: elsewhere these keys belong
    // to the settings and the form.
    akcja->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    rodzic->addAction(akcja);
    return akcja;
}

// The chart on paper, in pixels of a 96 dpi screen: 17 cm, the width of an
// A4 page between its margins.
constexpr qreal szerokosc_wykresu_na_papierze = 640;

// Pixels across a saved picture of the chart.
constexpr int szerokosc_obrazu_wykresu = 1600;

// Sizes of the page's furniture are scaled to the device the document is
// laid out for, so the printout looks the same at any resolution.
qreal milimetry(const QPaintDevice &urzadzenie, qreal mm)
{
    return urzadzenie.logicalDpiY() * mm / 25.4;
}

}  // namespace

EksportWynikow::EksportWynikow(QWidget *okno, const Ui_Form &ui, WykresWynikow *wykres_,
                               const WypisywanieTabeli *wypisywanie_)
    : QObject(okno), glowne_okno(okno), widok(ui.textBrowser_wynik), widok_wykresu(ui.chartView_wykres),
      podsumowanie(ui.label_podsumowanie), rozrzut(ui.checkBox_rozrzut), opis_rozrzutu(ui.label_rozrzut),
      dawka_smiertelna(ui.doubleSpinBox_dawka_smiertelna), wykres(wykres_), wypisywanie(wypisywanie_)
{
    akcje.kopiuj_tabele = nowa_akcja(ui.tab, "akcja_kopiuj_tabele", QStringLiteral("Kopiuj jako tabelę"),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    akcje.zapisz_csv = nowa_akcja(ui.tab, "akcja_zapisz_csv", QStringLiteral("Zapisz tabelę jako CSV…"),
                                  QKeySequence(Qt::CTRL | Qt::Key_S));
    akcje.zapisz_pdf = nowa_akcja(ui.tab, "akcja_zapisz_pdf", QStringLiteral("Zapisz jako PDF…"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    akcje.drukuj =
        nowa_akcja(ui.tab, "akcja_drukuj", QStringLiteral("Drukuj…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(akcje.kopiuj_tabele, &QAction::triggered, this, &EksportWynikow::kopiuj_jako_tabele);
    connect(akcje.zapisz_csv, &QAction::triggered, this, &EksportWynikow::zapisz_csv_z_okna);
    connect(akcje.zapisz_pdf, &QAction::triggered, this, &EksportWynikow::zapisz_pdf_z_okna);
    connect(akcje.drukuj, &QAction::triggered, this, &EksportWynikow::drukuj_z_okna);
    akcje.zapisz_wykres = new QAction(QStringLiteral("Zapisz wykres jako obraz…"), this);
    akcje.zapisz_wykres->setObjectName(QStringLiteral("akcja_zapisz_wykres"));
    connect(akcje.zapisz_wykres, &QAction::triggered, this, &EksportWynikow::zapisz_wykres_z_okna);

    widok->installEventFilter(new KopiowanieWynikow(this, this));
    widok->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widok, &QWidget::customContextMenuRequested, this, [this](const QPoint &pozycja) {
        QMenu *menu = menu_wynikow(pozycja);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(widok->viewport()->mapToGlobal(pozycja));
    });

    widok_wykresu->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widok_wykresu, &QWidget::customContextMenuRequested, this, [this](const QPoint &pozycja) {
        QMenu *menu = menu_wykresu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(widok_wykresu->mapToGlobal(pozycja));
    });

    // The actions follow the results view: at once at the end of a press of
    // "Oblicz" or "Kasuj", which call this, and once the event loop is back
    // after any other change, so a long table is looked over once, not at
    // every insertion.

    auto *odswiezanie = new QTimer(this);
    odswiezanie->setSingleShot(true);
    odswiezanie->setInterval(0);
    connect(odswiezanie, &QTimer::timeout, this, &EksportWynikow::odswiez_akcje);
    connect(widok, &QTextEdit::textChanged, odswiezanie, qOverload<>(&QTimer::start));
    odswiez_akcje();
}

void EksportWynikow::odswiez_akcje()
{
    const bool jest_tabela = !tabele_wierszy().isEmpty();
    akcje.kopiuj_tabele->setEnabled(jest_tabela);
    akcje.zapisz_csv->setEnabled(jest_tabela);
    akcje.zapisz_pdf->setEnabled(jest_tabela);
    akcje.drukuj->setEnabled(jest_tabela);
    akcje.zapisz_wykres->setEnabled(jest_wykres());
}

bool EksportWynikow::jest_wykres() const
{
    return wykres && wykres->dane().has_value();
}

void EksportWynikow::zacznij_wiersze()
{
    wiersze_tabeli_wynikow.clear();
}

void EksportWynikow::dodaj_wiersz(float czas, float poczatek, float stezenie, double dopuszczalne,
                                  const KalendarzWieczoru &kalendarz)
{
    wiersze_tabeli_wynikow.append(
        wiersz_tabeli(czas, poczatek, stezenie, dopuszczalne, dawka_smiertelna->value(), kalendarz));
}

QList<QTextTable *> EksportWynikow::tabele_wierszy() const
{
    // The view shows the rows of the last table only while nothing else has
    // been written over it: its tables after the header must be those rows,
    // or the first of them when the writing of the table was cut short.
    QList<QTextTable *> tabele;
    // Nothing leaves while a press is still writing its table.
    if (wiersze_tabeli_wynikow.isEmpty() || wypisywanie->w_nacisnieciu())
        return tabele;
    bool po_naglowku = false;
    const auto ramki = widok->document()->rootFrame()->childFrames();
    for (QTextFrame *ramka : ramki) {
        auto *tabela = qobject_cast<QTextTable *>(ramka);
        if (!tabela)
            continue;
        // After the header every table is a row; the rows and the saved
        // ones are compared below. Asking each its shape would have each of
        // up to 20,000 tables just written work out its grid at once.
        if (po_naglowku)
            tabele.append(tabela);
        else
            po_naglowku = tabela->rows() == 1 && tabela->columns() == 2 &&
                          tekst_komorki(tabela, 0) == QLatin1String("Godzina");
    }
    if (tabele.isEmpty() || tabele.size() > wiersze_tabeli_wynikow.size() ||
        tekst_komorki(tabele.first(), 0) != godzina_wiersza(wiersze_tabeli_wynikow.first()) ||
        tekst_komorki(tabele.last(), 0) != godzina_wiersza(wiersze_tabeli_wynikow[tabele.size() - 1]) ||
        bez_znaku_teraz(tekst_komorki(tabele.last(), 1)) !=
            trzy_miejsca(wiersze_tabeli_wynikow[tabele.size() - 1].stezenie))
        tabele.clear();
    return tabele;
}

QList<WierszTabeli> EksportWynikow::wiersze_tabeli() const
{
    return wiersze_tabeli_wynikow.first(tabele_wierszy().size());
}

QList<WierszTabeli> EksportWynikow::zaznaczone_wiersze() const
{
    const QTextCursor kursor = widok->textCursor();
    if (!kursor.hasSelection())
        return {};
    const int od = kursor.selectionStart();
    const int do_ = kursor.selectionEnd();
    const QList<QTextTable *> tabele = tabele_wierszy();
    QList<WierszTabeli> wiersze;
    for (qsizetype k = 0; k < tabele.size(); ++k) {
        // A row counts when any part of it is selected.
        if (tabele[k]->firstPosition() < do_ && tabele[k]->lastPosition() >= od)
            wiersze.append(wiersze_tabeli_wynikow[k]);
    }
    return wiersze;
}

void EksportWynikow::kopiuj_zaznaczenie()
{
    widok->copy();
    const QList<WierszTabeli> wiersze = zaznaczone_wiersze();
    if (wiersze.isEmpty())
        return;
    // Everything the view offers stays; only its plain text becomes the table.
    QClipboard *schowek = QGuiApplication::clipboard();
    const QMimeData *widoku = schowek->mimeData();
    auto *dane = new QMimeData;
    if (widoku) {
        const QStringList formaty = widoku->formats();
        for (const QString &format : formaty)
            dane->setData(format, widoku->data(format));
    }
    dane->setText(tekst_tabeli(wiersze));
    schowek->setMimeData(dane);
}

void EksportWynikow::kopiuj_jako_tabele()
{
    QList<WierszTabeli> wiersze = zaznaczone_wiersze();
    if (wiersze.isEmpty())
        wiersze = wiersze_tabeli();
    if (wiersze.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(tekst_tabeli(wiersze));
}

QMenu *EksportWynikow::menu_wynikow(const QPoint &pozycja)
{
    const QPoint w_dokumencie =
        pozycja + QPoint(widok->horizontalScrollBar()->value(), widok->verticalScrollBar()->value());
    QMenu *menu = widok->createStandardContextMenu(w_dokumencie);
    menu->setParent(widok, menu->windowFlags());

    // The standard "Copy" is replaced by one that also puts the rows on the
    // clipboard as a table, as Ctrl+C does.
    if (QAction *standardowa = menu->findChild<QAction *>(QStringLiteral("edit-copy"))) {
        auto *kopiuj = new QAction(standardowa->icon(), standardowa->text(), menu);
        kopiuj->setObjectName(QStringLiteral("edit-copy"));
        kopiuj->setEnabled(standardowa->isEnabled());
        connect(kopiuj, &QAction::triggered, this, &EksportWynikow::kopiuj_zaznaczenie);
        menu->insertAction(standardowa, kopiuj);
        delete standardowa;
    }

    odswiez_akcje();
    menu->addSeparator();
    menu->addAction(akcje.kopiuj_tabele);
    menu->addAction(akcje.zapisz_csv);
    menu->addSeparator();
    menu->addAction(akcje.zapisz_pdf);
    menu->addAction(akcje.drukuj);
    return menu;
}

QMenu *EksportWynikow::menu_wykresu()
{
    odswiez_akcje();
    auto *menu = new QMenu(widok_wykresu);
    menu->addAction(akcje.zapisz_wykres);
    menu->addSeparator();
    menu->addAction(akcje.zapisz_pdf);
    menu->addAction(akcje.drukuj);
    return menu;
}

QString EksportWynikow::wybierz_plik_do_zapisu(const QString &tytul, const QString &filtr,
                                               const QString &rozszerzenie, const QString &rodzaj)
{
    if (katalog_zapisu.isEmpty()) {
        katalog_zapisu = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (katalog_zapisu.isEmpty() || !QDir(katalog_zapisu).exists())
            katalog_zapisu = QDir::homePath();
    }
    QFileDialog okno(glowne_okno, tytul, katalog_zapisu, filtr);
    okno.setAcceptMode(QFileDialog::AcceptSave);
    okno.setDefaultSuffix(rozszerzenie);
    okno.selectFile(proponowana_nazwa_pliku(QDate::currentDate(), rozszerzenie, rodzaj));
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty())
        return QString();
    const QString sciezka = okno.selectedFiles().constFirst();
    katalog_zapisu = QFileInfo(sciezka).absolutePath();
    return sciezka;
}

bool EksportWynikow::zapisz_plik(const QString &sciezka, const QByteArray &tresc)
{
    // The whole content is made before the file is touched and written in
    // one go to a new file beside the old one, put in its place only when
    // complete, so a failure leaves the old file as it was. The name is
    // checked as the settings file's is: a link planted by someone else in
    // a shared folder, or one that leads nowhere, is not followed.
    QString blad;
    if (tresc.isEmpty()) {
        blad = QStringLiteral("nie udało się przygotować zawartości pliku");
    } else {
        const WynikZapisu wynik = zapisz_plik_bezpiecznie(sciezka, tresc);
        if (wynik.udany())
            return true;
        blad = wynik.przyczyna();
    }

    QMessageBox okno(QMessageBox::Warning, QStringLiteral("Błąd zapisu"),
                     QStringLiteral("Nie udało się zapisać pliku\n%1").arg(QDir::toNativeSeparators(sciezka)),
                     QMessageBox::Ok, glowne_okno);
    okno.setObjectName(QStringLiteral("komunikat_bledu_zapisu"));
    okno.setInformativeText(QStringLiteral("Przyczyna: %1\nPlik o tej nazwie, jeśli już istniał, pozostał "
                                           "bez zmian.")
                                .arg(blad));
    okno.exec();
    return false;
}

bool EksportWynikow::zapisz_tabele_csv(const QString &sciezka)
{
    const QByteArray csv = csv_tabeli(wiersze_tabeli());
    return zapisz_plik(sciezka, csv);
}

void EksportWynikow::zapisz_csv_z_okna()
{
    if (wiersze_tabeli().isEmpty())
        return;
    const QString sciezka = wybierz_plik_do_zapisu(QStringLiteral("Zapisz tabelę jako CSV"),
                                                   QStringLiteral("Pliki CSV (*.csv);;Wszystkie pliki (*)"),
                                                   QStringLiteral("csv"));
    if (!sciezka.isEmpty())
        zapisz_tabele_csv(sciezka);
}

bool EksportWynikow::zapisz_wykres(const QString &sciezka)
{
    if (!jest_wykres())
        return false;
    // A picture that stands on its own, whatever the window's size: a title
    // and the summary's first lines above the chart.
    const QImage obraz = wykres->obraz_z_tytulem(szerokosc_obrazu_wykresu);
    QByteArray png;
    QBuffer bufor(&png);
    if (!bufor.open(QIODevice::WriteOnly) || !QImageWriter(&bufor, "png").write(obraz))
        png.clear();
    return zapisz_plik(sciezka, png);
}

void EksportWynikow::zapisz_wykres_z_okna()
{
    if (!jest_wykres())
        return;
    const QString sciezka = wybierz_plik_do_zapisu(QStringLiteral("Zapisz wykres jako obraz"),
                                                   QStringLiteral("Obrazy PNG (*.png);;Wszystkie pliki (*)"),
                                                   QStringLiteral("png"), QStringLiteral("wykres"));
    if (!sciezka.isEmpty())
        zapisz_wykres(sciezka);
}

EksportWynikow::WykresDoWydruku EksportWynikow::wykres_do_wydruku()
{
    WykresDoWydruku wynik;
    if (!jest_wykres())
        return wynik;
    // Laid out for the width of the page, whatever the window's size.
    const QSizeF rozmiar(szerokosc_wykresu_na_papierze, szerokosc_wykresu_na_papierze * 9 / 16);
    wynik.obraz = wykres->obraz(rozmiar, 3);
    wynik.podsumowanie = podsumowanie->text();
    if (rozrzut->isChecked())
        wynik.opis = opis_rozrzutu->text();
    return wynik;
}

std::unique_ptr<QTextDocument> EksportWynikow::dokument_wydruku(PostepWydruku &postep)
{
    std::unique_ptr<QTextDocument> dokument = kopia_dokumentu(*widok->document(), postep);
    if (!dokument)
        return nullptr;
    dokument->setDefaultFont(widok->font());

    // Who drank what, then the summary and the chart of the "Wykres" page
    // come before the table.
    const WykresDoWydruku wykres_strony = wykres_do_wydruku();
    if (!postep.dalej(2, 5, QStringLiteral("Przygotowanie wydruku…")))
        return nullptr;
    if (!wykres_strony.obraz.isNull()) {
        const QUrl nazwa(QStringLiteral("wyliczak:wykres.png"));
        dokument->addResource(QTextDocument::ImageResource, nazwa, wykres_strony.obraz);
        QTextCursor kursor(dokument.get());
        kursor.movePosition(QTextCursor::Start);
        kursor.insertHtml(QStringLiteral("<p>%1</p>").arg(opis_imprezy_html(wykres->dane()->opis)));
        kursor.insertBlock();
        kursor.insertHtml(QStringLiteral("<p>%1</p>").arg(wykres_strony.podsumowanie));
        kursor.insertBlock();
        QTextImageFormat obraz;
        obraz.setName(nazwa.toString());
        const QSizeF logiczny = wykres_strony.obraz.deviceIndependentSize();
        obraz.setWidth(logiczny.width());
        obraz.setHeight(logiczny.height());
        kursor.insertImage(obraz);
        if (!wykres_strony.opis.isEmpty()) {
            kursor.insertBlock();
            kursor.insertHtml(QStringLiteral("<small>%1</small>").arg(wykres_strony.opis.toHtmlEscaped()));
        }
        kursor.insertBlock();
    }
    return dokument;
}

bool EksportWynikow::rysuj_wydruk(QTextDocument &dokument, QPagedPaintDevice &urzadzenie,
                                  PostepWydruku &postep) const
{
    QPainter malarz;
    if (!malarz.begin(&urzadzenie))
        return false;

    // The document is laid out for the device itself: fonts and the table's
    // fixed widths then come out at their size on paper.
    dokument.documentLayout()->setPaintDevice(&urzadzenie);
    // The layout must not go on with a device that is gone.
    const auto bez_urzadzenia =
        qScopeGuard([&dokument] { dokument.documentLayout()->setPaintDevice(nullptr); });
    const QRectF strona = urzadzenie.pageLayout().paintRectPixels(urzadzenie.logicalDpiY());
    QFont czcionka = widok->font();
    czcionka.setPointSizeF(8);
    malarz.setFont(czcionka);
    const QFontMetricsF miara(czcionka, &urzadzenie);
    const qreal linia = miara.height();
    const qreal odstep = milimetry(urzadzenie, 4);
    const qreal gora = linia + odstep;
    const qreal tresc = strona.height() - 2 * (linia + odstep);
    if (tresc <= 0)
        return false;
    dokument.setPageSize(QSizeF(strona.width(), tresc));
    if (!uloz_dokument(dokument, postep))
        return false;

    const int stron = dokument.pageCount();
    const QString naglowek = naglowek_wydruku();
    const QString wydrukowano = data_wydruku(QDateTime::currentDateTime());
    const QString ostrzezenie = ostrzezenie_wydruku();
    const QPen kreska(QColor(0x80, 0x80, 0x80), milimetry(urzadzenie, 0.2));
    QAbstractTextDocumentLayout::PaintContext kontekst;
    // Black on white whatever the desktop's theme; the rows keep their colours.
    kontekst.palette.setColor(QPalette::Text, Qt::black);

    for (int k = 0; k < stron; ++k) {
        if (!postep.dalej(stron * 3 + k, stron * 4, QStringLiteral("Strona %1 z %2").arg(k + 1).arg(stron)))
            return false;
        if (k > 0 && !urzadzenie.newPage())
            return false;
        const QRectF gorna(0, 0, strona.width(), linia);
        const QRectF dolna(0, strona.height() - linia, strona.width(), linia);
        malarz.setPen(Qt::black);
        malarz.drawText(gorna, Qt::AlignLeft | Qt::AlignVCenter, naglowek);
        malarz.drawText(gorna, Qt::AlignRight | Qt::AlignVCenter, wydrukowano);
        malarz.drawText(dolna, Qt::AlignLeft | Qt::AlignVCenter, ostrzezenie);
        malarz.drawText(dolna, Qt::AlignRight | Qt::AlignVCenter, stopka_wydruku(k + 1, stron));
        malarz.setPen(kreska);
        malarz.drawLine(QPointF(0, linia + odstep / 2), QPointF(strona.width(), linia + odstep / 2));
        malarz.drawLine(QPointF(0, dolna.top() - odstep / 2),
                        QPointF(strona.width(), dolna.top() - odstep / 2));

        malarz.save();
        malarz.translate(0, gora - k * tresc);
        kontekst.clip = QRectF(0, k * tresc, strona.width(), tresc);
        malarz.setClipRect(kontekst.clip);
        dokument.documentLayout()->draw(&malarz, kontekst);
        malarz.restore();
    }
    return malarz.end();
}

void EksportWynikow::pokaz_przerwanie(const QString &tekst)
{
    QMessageBox okno(QMessageBox::Information, QStringLiteral("Przerwano"), tekst, QMessageBox::Ok,
                     glowne_okno);
    okno.setObjectName(QStringLiteral("komunikat_przerwania"));
    okno.exec();
}

bool EksportWynikow::zapisz_pdf(const QString &sciezka)
{
    if (wiersze_tabeli().isEmpty())
        return false;
    PostepWydruku postep(glowne_okno, QStringLiteral("Zapisz jako PDF"));
    std::unique_ptr<QTextDocument> dokument = dokument_wydruku(postep);
    QByteArray tresc;
    QBuffer bufor(&tresc);
    bool gotowy = dokument && bufor.open(QIODevice::WriteOnly);
    if (gotowy) {
        QPdfWriter pdf(&bufor);
        pdf.setTitle(QStringLiteral("Wyliczak – wyniki obliczeń"));
        pdf.setCreator(naglowek_wydruku());
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        gotowy = rysuj_wydruk(*dokument, pdf, postep);
    }
    dokument.reset();
    // Stopped, the file is not touched: a file of that name stays as it was.
    if (postep.przerwany()) {
        pokaz_przerwanie(QStringLiteral("Zapis do PDF przerwany – plik nie został zapisany."));
        return false;
    }
    if (!gotowy)
        tresc.clear();
    return zapisz_plik(sciezka, tresc);
}

bool EksportWynikow::drukuj(QPrinter *drukarka)
{
    if (wiersze_tabeli().isEmpty())
        return false;
    PostepWydruku postep(glowne_okno, QStringLiteral("Drukuj wyniki"));
    wydruk_przerwany = false;
    std::unique_ptr<QTextDocument> dokument = dokument_wydruku(postep);
    bool gotowy = false;
    const QString plik = drukarka->outputFileName();
    if (dokument && plik.isEmpty()) {
        gotowy = rysuj_wydruk(*dokument, *drukarka, postep);
        if (postep.przerwany())
            drukarka->abort();
    } else if (dokument) {
        // Printed into a file: first into one of its own, which takes the
        // file's place only when whole, so a stopped printout leaves no file
        // or the old one.
        QTemporaryFile tymczasowy;
        if (tymczasowy.open()) {
            tymczasowy.close();
            drukarka->setOutputFileName(tymczasowy.fileName());
            gotowy = rysuj_wydruk(*dokument, *drukarka, postep);
            drukarka->setOutputFileName(plik);
            if (gotowy && tymczasowy.open())
                gotowy = zapisz_plik_bezpiecznie(plik, tymczasowy.readAll()).udany();
            else
                gotowy = false;
        }
    }
    dokument.reset();
    wydruk_przerwany = postep.przerwany();
    if (wydruk_przerwany) {
        pokaz_przerwanie(QStringLiteral("Drukowanie przerwane – nic nie zostało wydrukowane."));
        return false;
    }
    return gotowy;
}

void EksportWynikow::zapisz_pdf_z_okna()
{
    if (wiersze_tabeli().isEmpty())
        return;
    const QString sciezka = wybierz_plik_do_zapisu(
        QStringLiteral("Zapisz wyniki jako PDF"),
        QStringLiteral("Dokumenty PDF (*.pdf);;Wszystkie pliki (*)"), QStringLiteral("pdf"));
    if (!sciezka.isEmpty())
        zapisz_pdf(sciezka);
}

void EksportWynikow::drukuj_z_okna()
{
    if (wiersze_tabeli().isEmpty())
        return;
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setDocName(QStringLiteral("Wyliczak – wyniki obliczeń"));
    QPrintDialog okno(&drukarka, glowne_okno);
    okno.setWindowTitle(QStringLiteral("Drukuj wyniki"));
    if (okno.exec() != QDialog::Accepted)
        return;
    // A printout the user stopped has said so already.
    if (!drukuj(&drukarka) && !wydruk_przerwany)
        QMessageBox::warning(glowne_okno, QStringLiteral("Błąd drukowania"),
                             QStringLiteral("Nie udało się wydrukować wyników."));
}
