// A long table written by a press of "Oblicz" while the window stays in use:
// what the window shows and allows meanwhile, undo and redo keys pressed
// meanwhile, stopping the writing with "Przerwij" or by closing the window,
// the view's layout afterwards, and the rows of the table reached without
// laying the whole document out.

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

#include <memory>

#include "form/eksport_form1.h"
#include "form/form1.h"
#include "form/przeliczanie.h"
#include "impreza_testowa.h"
#include "model/eksport.h"
#include "model/napoj.h"
#include "model/symulacja.h"
#include "przyciski_testowe.h"

namespace {

const QString uwaga_uzytkownika = QStringLiteral(
    "Tabelę przerwano przyciskiem „Przerwij” – pokazane są tylko wiersze zapisane do tej chwili.");
const QString uwaga_o_wierszach = QStringLiteral("Tabelę przerwano po 20000 wierszach");

// What the window looked like at one moment of the press.
struct Chwila
{
    bool oblicz = true;
    bool dodaj = true;
    bool kasuj = true;
    bool przerwij = false;
    int pasek = -1;
    QString widok;
};

// Runs `co` every time the window handles events during the press, until
// it returns true; remembers the window at the first call and at the last.
class WTrakcie : public QObject
{
public:
    WTrakcie(Form1 &f_, std::function<bool(Form1 &)> co_) : f(f_), co(std::move(co_))
    {
        connect(&zegar, &QTimer::timeout, this, [this] {
            if (gotowe)
                return;
            Chwila c;
            c.oblicz = widzet<QPushButton>(f, "pushButton_oblicz")->isEnabled();
            c.dodaj = widzet<QPushButton>(f, "pushButton_dodaj")->isEnabled();
            c.kasuj = widzet<QPushButton>(f, "pushButton_kasuj")->isEnabled();
            c.przerwij = widzet<QPushButton>(f, "pushButton_przerwij")->isVisible();
            c.pasek = widzet<QProgressBar>(f, "progressBar")->value();
            c.widok = widzet<QTextBrowser>(f, "textBrowser_wynik")->toPlainText();
            if (razy++ == 0)
                pierwsza = c;
            ostatnia = c;
            gotowe = co(f);
        });
        zegar.start(0);
    }

    int razy = 0;
    bool gotowe = false;
    Chwila pierwsza;
    Chwila ostatnia;

private:
    Form1 &f;
    std::function<bool(Form1 &)> co;
    QTimer zegar;
};

int wiersze_widoku(const QString &tekst)
{
    static const QRegularExpression wiersz(QStringLiteral("\\d\\d:\\d\\d\\s+\\d+\\.\\d{3}"));
    return int(tekst.count(wiersz));
}

// The concentrations of the table's rows as the view shows them.
QStringList stezenia_widoku(const QString &tekst)
{
    static const QRegularExpression wiersz(QStringLiteral("\\d\\d:\\d\\d\\s+(\\d+\\.\\d{3})"));
    QStringList stezenia;
    for (auto it = wiersz.globalMatch(tekst); it.hasNext();)
        stezenia << it.next().captured(1);
    return stezenia;
}

// The concentration column of each CSV row, found by its header.
QStringList stezenia_csv(const QByteArray &csv)
{
    QStringList stezenia;
    const QList<QByteArray> linie = csv.trimmed().split('\n');
    const qsizetype kolumna = linie.value(0).split(',').indexOf("stezenie_promile");
    if (kolumna < 0)
        return stezenia;
    for (qsizetype k = 1; k < linie.size(); ++k)
        stezenia << QString::fromUtf8(linie[k].split(',').value(kolumna));
    return stezenia;
}

double najwyzsze(const QStringList &stezenia)
{
    double szczyt = -1;
    for (const QString &s : stezenia)
        szczyt = qMax(szczyt, s.toDouble());
    return szczyt;
}

}  // namespace

class TestDlugaTabela : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { sprawdz_katalog(katalog); }
    void init();
    void cleanup() { koniec_imprezy(formularz); }

    void okno_w_trakcie_pisania();
    void cofanie_w_trakcie_pisania_data();
    void cofanie_w_trakcie_pisania();
    void cofanie_w_trakcie_odpowiedzi();
    void przerwij_zostawia_wiersze();
    void zamkniecie_okna_konczy_nacisniecie_data();
    void zamkniecie_okna_konczy_nacisniecie();
    void krotka_tabela_bez_zdarzen();
    void zmiana_w_trakcie_pisania();
    void uklad_w_tle_konczy_sie_pelnym_rozmiarem();
    void po_dlugiej_tabeli_jak_od_nowa();
    void wiersze_bez_ukladu_dokumentu_data();
    void wiersze_bez_ukladu_dokumentu();

private:
    void oblicz() { kliknij(*formularz, "pushButton_oblicz"); }
    QTextBrowser *widok() { return widzet<QTextBrowser>(*formularz, "textBrowser_wynik"); }

    KatalogTestowy katalog;
    std::unique_ptr<Form1> formularz;
};

void TestDlugaTabela::init()
{
    nowa_impreza(formularz);
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    ustaw_co_ile(*formularz, 1);
    sto_butelek(*formularz);
}

// While the rows are written the window answers: the first rows are in
// sight, the bar moves, nothing can start another calculation or change the
// list, and "Przerwij" appears; all of it is back as it was afterwards.
void TestDlugaTabela::okno_w_trakcie_pisania()
{
    WTrakcie w_trakcie(*formularz,
                       [](Form1 &f) { return widzet<QPushButton>(f, "pushButton_przerwij")->isVisible(); });
    oblicz();

    QVERIFY(w_trakcie.razy > 0);
    const Chwila &c = w_trakcie.pierwsza;
    QVERIFY(!c.oblicz);
    QVERIFY(!c.dodaj);
    QVERIFY(!c.kasuj);
    QVERIFY(c.widok.trimmed().startsWith(QStringLiteral("Godzina")));
    QVERIFY(c.widok.contains(QStringLiteral("Dzień 1")));
    QVERIFY2(wiersze_widoku(c.widok) > 0, qPrintable(c.widok.left(300)));
    QVERIFY2(c.pasek > 0 && c.pasek < 100, qPrintable(QString::number(c.pasek)));
    // The button shows up once the writing has lasted a while.
    QVERIFY(w_trakcie.gotowe);

    QVERIFY(widzet<QPushButton>(*formularz, "pushButton_oblicz")->isEnabled());
    QVERIFY(widzet<QPushButton>(*formularz, "pushButton_dodaj")->isEnabled());
    QVERIFY(widzet<QPushButton>(*formularz, "pushButton_kasuj")->isEnabled());
    QVERIFY(!widzet<QPushButton>(*formularz, "pushButton_przerwij")->isVisible());
    QCOMPARE(widzet<QProgressBar>(*formularz, "progressBar")->value(), 100);
    const QString tekst = widok()->toPlainText();
    QCOMPARE(wiersze_widoku(tekst), maks_wierszy_tabeli);
    QVERIFY(tekst.contains(uwaga_o_wierszach));
    QVERIFY(!tekst.contains(uwaga_uzytkownika));
}

// The rows of a table written over one out of date are in sight while they
// are written, without the banner; a weight changed meanwhile runs nothing
// until the press is over, then the strip and the chart follow it and the
// new table is out of date, as it is of the weight before.
void TestDlugaTabela::zmiana_w_trakcie_pisania()
{
    auto *baner = widzet<QLabel>(*formularz, "label_nieaktualna_tabela");
    auto *waga = widzet<QSpinBox>(*formularz, "spinBox_waga");
    QSignalSpy przeliczenia(widzet<Przeliczanie>(*formularz, "przeliczanie"), &Przeliczanie::przeliczono);
    oblicz();
    waga->setValue(waga->value() + 10);
    QVERIFY(przeliczenia.wait());
    QVERIFY(!baner->isHidden());
    przeliczenia.clear();

    bool baner_w_trakcie = true;
    bool szare_w_trakcie = true;
    WTrakcie w_trakcie(*formularz, [&](Form1 &) {
        baner_w_trakcie = !baner->isHidden();
        szare_w_trakcie = widok()->viewport()->graphicsEffect() != nullptr;
        waga->setValue(waga->value() + 10);
        return true;
    });
    oblicz();
    QVERIFY2(w_trakcie.razy > 0, "the table was written without handling events");
    QVERIFY(!baner_w_trakcie);
    QVERIFY(!szare_w_trakcie);
    QCOMPARE(przeliczenia.count(), 0);
    QVERIFY(przeliczenia.wait());
    QVERIFY(!baner->isHidden());
    QVERIFY(widok()->viewport()->graphicsEffect());
    const QString pasek = widzet<QLabel>(*formularz, "label_odpowiedz")->text();
    oblicz();
    QVERIFY(baner->isHidden());
    QCOMPARE(widzet<QLabel>(*formularz, "label_odpowiedz")->text(), pasek);
}

void TestDlugaTabela::cofanie_w_trakcie_pisania_data()
{
    QTest::addColumn<bool>("po_cofnieciu");  // the second drink undone before the press, so redo is at hand
    QTest::addColumn<QList<QKeyCombination>>("klawisze");
    const QKeyCombination cofnij(Qt::ControlModifier, Qt::Key_Z);
    const QKeyCombination ponow(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    const QKeyCombination ponow_y(Qt::ControlModifier, Qt::Key_Y);
    QTest::newRow("Ctrl+Z") << false << QList<QKeyCombination>{cofnij};
    QTest::newRow("Ctrl+Z dwa razy i Ctrl+Y") << false << QList<QKeyCombination>{cofnij, cofnij, ponow_y};
    QTest::newRow("po cofnięciu Ctrl+Shift+Z") << true << QList<QKeyCombination>{ponow};
    QTest::newRow("po cofnięciu Ctrl+Y i Ctrl+Z") << true << QList<QKeyCombination>{ponow_y, cofnij};
}

// Undo and redo keys pressed while a long table is written change nothing:
// afterwards the list, the table, the chart's summary and the CSV describe
// the same drinks, and the history is as before the press.
void TestDlugaTabela::cofanie_w_trakcie_pisania()
{
    QFETCH(bool, po_cofnieciu);
    QFETCH(QList<QKeyCombination>, klawisze);
    QVERIFY(QTest::qWaitForWindowActive(formularz.get()));
    QAction *cofnij = formularz->findChild<QAction *>(QStringLiteral("akcja_cofnij"));
    QAction *ponow = formularz->findChild<QAction *>(QStringLiteral("akcja_ponow"));
    QVERIFY(cofnij && ponow);

    kliknij(*formularz, "pushButton_kasuj");
    // Rows every 3 minutes: still a table written between events, in less time.
    ustaw_co_ile(*formularz, 3);
    ustaw_start(*formularz, 1, 18, 0);
    ustaw_napoj(*formularz, 5000, 40, 30);
    kliknij(*formularz, "pushButton_dodaj");
    ustaw_napoj(*formularz, 1000, 40, 30);
    kliknij(*formularz, "pushButton_dodaj");
    if (po_cofnieciu)
        cofnij->trigger();
    const int napojow = formularz->wieczor().liczba_napojow();
    QCOMPARE(napojow, po_cofnieciu ? 1 : 2);
    const QString do_cofniecia = cofnij->text();
    const QString do_ponowienia = ponow->text();
    QVERIFY(cofnij->isEnabled());
    QCOMPARE(ponow->isEnabled(), po_cofnieciu);

    bool dostepne_w_trakcie = false;
    WTrakcie w_trakcie(*formularz, [&](Form1 &f) {
        dostepne_w_trakcie = dostepne_w_trakcie || cofnij->isEnabled() || ponow->isEnabled();
        for (const QKeyCombination &klawisz : std::as_const(klawisze)) {
            QWidget *cel = QApplication::focusWidget();
            QTest::keyClick(cel ? cel : &f, klawisz.key(), klawisz.keyboardModifiers());
        }
        // Keys pressed a few times over the writing.
        return w_trakcie.razy >= 5;
    });
    oblicz();
    QVERIFY2(w_trakcie.razy >= 5, "the table was written without handling events");

    // The list and its history as before the press, both actions back.
    QCOMPARE(formularz->wieczor().liczba_napojow(), napojow);
    QCOMPARE(cofnij->text(), do_cofniecia);
    QCOMPARE(ponow->text(), do_ponowienia);
    QVERIFY(cofnij->isEnabled());
    QCOMPARE(ponow->isEnabled(), po_cofnieciu);

    // The table, the CSV and the chart's summary tell the same peak.
    QCoreApplication::processEvents();
    const QStringList tabela = stezenia_widoku(widok()->toPlainText());
    QVERIFY2(tabela.size() > 5000, qPrintable(QString::number(tabela.size())));
    const QStringList csv = stezenia_csv(csv_tabeli(formularz->eksport().wiersze_tabeli()));
    QCOMPARE(csv, tabela);
    static const QRegularExpression szczyt(QStringLiteral("Najwyższe stężenie[^0-9]*(\\d+\\.\\d{3})"));
    QTRY_VERIFY(szczyt.match(widzet<QLabel>(*formularz, "label_podsumowanie")->text()).hasMatch());
    // The chart runs minute by minute: its peak may fall between two rows
    // of the table, a few thousandths above the highest of them.
    const double wykresu =
        szczyt.match(widzet<QLabel>(*formularz, "label_podsumowanie")->text()).captured(1).toDouble();
    const double tabeli = najwyzsze(tabela);
    QVERIFY2(wykresu >= tabeli && wykresu - tabeli < 0.01,
             qPrintable(QStringLiteral("%1 %2").arg(wykresu).arg(tabeli)));

    // The same press without any key gives the same table.
    oblicz();
    QCOMPARE(stezenia_widoku(widok()->toPlainText()), tabela);
    // Neither action could be used meanwhile.
    QVERIFY(!dostepne_w_trakcie);
}

// Undo pressed while the allowance page writes its long table keeps the
// history whole: the answer is one step, and the add before it is the next.
void TestDlugaTabela::cofanie_w_trakcie_odpowiedzi()
{
    QVERIFY(QTest::qWaitForWindowActive(formularz.get()));
    QAction *cofnij = formularz->findChild<QAction *>(QStringLiteral("akcja_cofnij"));
    QVERIFY(cofnij);
    kliknij(*formularz, "pushButton_kasuj");
    ustaw_napoj(*formularz, 500, 5.6, 45);
    for (int k = 0; k < 3; ++k)
        kliknij(*formularz, "pushButton_dodaj");
    QCOMPARE(cofnij->text(), QStringLiteral("&Cofnij: dodanie napoju nr 3"));
    ile_wodki(*formularz, 3, 6);

    WTrakcie w_trakcie(*formularz, [&](Form1 &f) {
        QWidget *cel = QApplication::focusWidget();
        QTest::keyClick(cel ? cel : &f, Qt::Key_Z, Qt::ControlModifier);
        return w_trakcie.razy >= 3;
    });
    oblicz();
    QVERIFY2(w_trakcie.razy >= 3, "the table was written without handling events");
    QVERIFY2(wiersze_widoku(widok()->toPlainText()) > 1000, qPrintable(widok()->toPlainText().left(300)));

    QCOMPARE(cofnij->text(), QStringLiteral("&Cofnij: obliczenie, ile mogę wypić"));
    cofnij->trigger();
    QCOMPARE(formularz->wieczor().liczba_napojow(), 3);
    QCOMPARE(cofnij->text(), QStringLiteral("&Cofnij: dodanie napoju nr 3"));
}

// "Przerwij" leaves the rows written so far, in order, with one note of the
// user's stop after them; the settings are written as after every press.
void TestDlugaTabela::przerwij_zostawia_wiersze()
{
    QVERIFY(!QFile::exists(QStringLiteral("wyliczak.rc")));
    WTrakcie w_trakcie(*formularz, [](Form1 &f) {
        QPushButton *przerwij = widzet<QPushButton>(f, "pushButton_przerwij");
        if (!przerwij->isVisible())
            return false;
        przerwij->click();
        return true;
    });
    oblicz();
    QVERIFY(w_trakcie.gotowe);

    const QString tekst = widok()->toPlainText();
    QCOMPARE(tekst.count(uwaga_uzytkownika), 1);
    QVERIFY(!tekst.contains(uwaga_o_wierszach));
    const int wiersze = wiersze_widoku(tekst);
    QVERIFY2(wiersze > wiersze_widoku(w_trakcie.ostatnia.widok) && wiersze < maks_wierszy_tabeli,
             qPrintable(QString::number(wiersze)));
    // The note follows the last row.
    static const QRegularExpression ostatni(QStringLiteral("\\d+\\.\\d{3}\\s*") + uwaga_uzytkownika);
    QVERIFY(tekst.contains(ostatni));
    QVERIFY(!widzet<QPushButton>(*formularz, "pushButton_przerwij")->isVisible());
    QVERIFY(widzet<QPushButton>(*formularz, "pushButton_oblicz")->isEnabled());
    QVERIFY(QFile::exists(QStringLiteral("wyliczak.rc")));

    // The next press writes the whole table again.
    oblicz();
    QCOMPARE(wiersze_widoku(widok()->toPlainText()), maks_wierszy_tabeli);
}

void TestDlugaTabela::zamkniecie_okna_konczy_nacisniecie_data()
{
    QTest::addColumn<int>("sposob");
    QTest::newRow("Koniec") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("zamknięcie okna") << 2;
}

// Closing the window while the table is written stops the writing: the
// press ends at once, and the form can then go.
void TestDlugaTabela::zamkniecie_okna_konczy_nacisniecie()
{
    QFETCH(int, sposob);
    WTrakcie w_trakcie(*formularz, [sposob](Form1 &f) {
        if (sposob == 0)
            kliknij(f, "pushButton_koniec");
        else if (sposob == 1)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            f.close();
        return true;
    });
    oblicz();
    QVERIFY(w_trakcie.gotowe);
    QVERIFY(!formularz->isVisible());
    const QString tekst = widok()->toPlainText();
    QCOMPARE(tekst.count(uwaga_uzytkownika), 1);
    QVERIFY(wiersze_widoku(tekst) < maks_wierszy_tabeli);
    formularz.reset();
}

// A table of an ordinary size is written at once, as before: no event is
// handled in the middle of the press.
void TestDlugaTabela::krotka_tabela_bez_zdarzen()
{
    kliknij(*formularz, "pushButton_kasuj");
    ustaw_co_ile(*formularz, 20);
    int razy = 0;
    QTimer zegar;
    connect(&zegar, &QTimer::timeout, this, [&razy] { ++razy; });
    zegar.start(0);
    oblicz();
    QCOMPARE(razy, 0);
    QVERIFY(wiersze_widoku(widok()->toPlainText()) > 0);
}

// After the press the view lays the long document out between events; once
// that is over the scroll bar covers the whole table.
void TestDlugaTabela::uklad_w_tle_konczy_sie_pelnym_rozmiarem()
{
    oblicz();
    QTextDocument *dokument = widok()->document();
    QTRY_VERIFY_WITH_TIMEOUT(!widok()->findChild<QObject *>(QStringLiteral("ukladanie_w_tle")), 20000);
    // The whole table is laid out: the scroll bar spans all of it.
    const QSizeF rozmiar = dokument->documentLayout()->documentSize();
    QVERIFY(rozmiar.height() > maks_wierszy_tabeli);
    QScrollBar *pion = widok()->verticalScrollBar();
    const int oczekiwane = qCeil(rozmiar.height()) - widok()->viewport()->height();
    QVERIFY2(qAbs(pion->maximum() - oczekiwane) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(pion->maximum()).arg(oczekiwane)));
    // The view still opens at the top of the table.
    QCOMPARE(pion->value(), 0);
}

// The view is cleared of a long table as of any other: the next press
// writes into it exactly what it writes into the view of a new window.
void TestDlugaTabela::po_dlugiej_tabeli_jak_od_nowa()
{
    oblicz();
    QVERIFY(widok()->document()->blockCount() > maks_wierszy_tabeli);
    ustaw_co_ile(*formularz, 20);
    oblicz();
    const QString po_dlugiej = widok()->toHtml();
    const QFont czcionka = widok()->currentFont();
    QVERIFY(po_dlugiej.contains(QStringLiteral("Dzień 1")));

    nowa_impreza(formularz);
    formularz->show();
    QVERIFY(QTest::qWaitForWindowExposed(formularz.get()));
    ustaw_co_ile(*formularz, 20);
    sto_butelek(*formularz);
    oblicz();
    QCOMPARE(widok()->toHtml(), po_dlugiej);
    QCOMPARE(widok()->currentFont(), czcionka);
}

void TestDlugaTabela::wiersze_bez_ukladu_dokumentu_data()
{
    QTest::addColumn<QString>("co");
    QTest::newRow("wiersze tabeli") << "wiersze";
    QTest::newRow("menu wyników") << "menu";
    QTest::newRow("zapis CSV") << "csv";
    QTest::newRow("Kopiuj jako tabelę") << "kopiuj";
}

// The press and whatever reaches the rows of the table afterwards leave the
// layout to the view, which does it between events: nothing lays the whole
// document out at once.
void TestDlugaTabela::wiersze_bez_ukladu_dokumentu()
{
    QFETCH(QString, co);
    oblicz();
    QTextDocument *dokument = widok()->document();
    // The view lays its document out from the top.
    auto ulozony = [dokument] {
        const QTextLayout *uklad = dokument->lastBlock().layout();
        return uklad && uklad->lineCount() > 0;
    };
    QVERIFY(!ulozony());

    if (co == QLatin1String("wiersze")) {
        QCOMPARE(formularz->eksport().wiersze_tabeli().size(), maks_wierszy_tabeli);
    } else if (co == QLatin1String("menu")) {
        const std::unique_ptr<QMenu> menu(formularz->eksport().menu_wynikow(QPoint(1, 1)));
        QAction *csv = formularz->findChild<QAction *>(QStringLiteral("akcja_zapisz_csv"));
        QVERIFY(csv && csv->isEnabled() && menu->actions().contains(csv));
    } else if (co == QLatin1String("csv")) {
        const QString sciezka = QStringLiteral("dluga_tabela.csv");
        QVERIFY(formularz->eksport().zapisz_tabele_csv(sciezka));
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QCOMPARE(plik.readAll().count('\n'), maks_wierszy_tabeli + 1);
        plik.close();
        QVERIFY(plik.remove());
    } else {
        QGuiApplication::clipboard()->clear();
        formularz->eksport().kopiuj_jako_tabele();
        const QString tekst = QGuiApplication::clipboard()->text();
        QCOMPARE(tekst, tekst_tabeli(formularz->eksport().wiersze_tabeli()));
        QCOMPARE(tekst.count(QLatin1Char('\n')), maks_wierszy_tabeli + 1);
    }
    QVERIFY(!ulozony());
}

QTEST_MAIN(TestDlugaTabela)
#include "tst_dluga_tabela.moc"
