#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>

#include "form/form1.h"
#include "form/pasek_postepu.h"
#include "form/tlumaczenia_qt.h"
#include "formularz_testowy.h"
#include "model/plik_imprezy.h"
#include "model/wyglad.h"

// The window on the screen the test runs on (ctest runs this program on a
// 1280 x 1024 screen, at twice the scale there, on 1366 x 768 at 1.25 and
// under the dark GTK theme), with program fonts across the size field's
// range, in the theme's palette and a dark one.

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double luminancja(QRgb kolor)
{
    const auto skladowa = [](int wartosc) {
        const double c = wartosc / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * skladowa(qRed(kolor)) + 0.7152 * skladowa(qGreen(kolor)) +
           0.0722 * skladowa(qBlue(kolor));
}

double kontrast(QRgb a, QRgb b)
{
    const double la = luminancja(a);
    const double lb = luminancja(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A dark palette of the kind dark desktop themes give: light text on dark
// windows and fields.
QPalette ciemna_paleta()
{
    QPalette p(QColor(53, 53, 53), QColor(53, 53, 53));
    for (const auto grupa : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(grupa, QPalette::Window, QColor(53, 53, 53));
        p.setColor(grupa, QPalette::WindowText, QColor(238, 238, 236));
        p.setColor(grupa, QPalette::Base, QColor(36, 36, 36));
        p.setColor(grupa, QPalette::AlternateBase, QColor(45, 45, 45));
        p.setColor(grupa, QPalette::Text, QColor(238, 238, 236));
        p.setColor(grupa, QPalette::Button, QColor(53, 53, 53));
        p.setColor(grupa, QPalette::ButtonText, QColor(238, 238, 236));
        p.setColor(grupa, QPalette::Link, QColor(120, 170, 255));
        p.setColor(grupa, QPalette::LinkVisited, QColor(200, 140, 255));
    }
    return p;
}

// How `tekst` of the view's document stands out as painted: the strongest
// contrast any pixel of its line has against the line's background.
double kontrast_tekstu(QTextBrowser *widok, const QString &tekst)
{
    const QTextCursor znalezione = widok->document()->find(tekst);
    if (znalezione.isNull())
        return -1;
    widok->setTextCursor(znalezione);
    widok->ensureCursorVisible();
    QTextCursor poczatek = znalezione;
    poczatek.setPosition(znalezione.selectionStart());
    QTextCursor koniec = znalezione;
    koniec.setPosition(znalezione.selectionEnd());
    // No selection highlight in the picture.
    QTextCursor bez = znalezione;
    bez.clearSelection();
    widok->setTextCursor(bez);
    const QRect linia = widok->cursorRect(poczatek).united(widok->cursorRect(koniec)).adjusted(2, 0, -2, 0);
    const QImage obraz = widok->viewport()->grab().toImage();
    const qreal skala = obraz.devicePixelRatio();
    // The background is what most of the line's pixels show, as painted.
    QList<QRgb> piksele;
    for (int y = int(linia.top() * skala); y < int(linia.bottom() * skala); ++y) {
        for (int x = int(linia.left() * skala); x < int(linia.right() * skala); ++x) {
            if (x >= 0 && y >= 0 && x < obraz.width() && y < obraz.height())
                piksele.append(obraz.pixel(x, y));
        }
    }
    QHash<QRgb, int> ile;
    for (QRgb p : piksele)
        ++ile[p];
    QRgb tlo = 0;
    int najczestszy = 0;
    for (auto it = ile.cbegin(); it != ile.cend(); ++it) {
        if (it.value() > najczestszy) {
            najczestszy = it.value();
            tlo = it.key();
        }
    }
    double najlepszy = 1.0;
    for (QRgb p : piksele)
        najlepszy = qMax(najlepszy, kontrast(p, tlo));
    return najlepszy;
}

// What of `widzet` the window shows, in the window's coordinates.
QRect widoczny(const QWidget *widzet)
{
    const QRect caly = widzet->visibleRegion().boundingRect();
    return QRect(widzet->mapTo(widzet->window(), caly.topLeft()), caly.size());
}

// What in `obszar` is squeezed below the size it needs to show its text:
// combo boxes need room for the item they show, spin boxes for their number,
// the rest their minimum size. With `uklad`, only below what the layout
// itself asks for (a minimum width set on a field counts).
QString scisniete(const QWidget *obszar, bool uklad = false)
{
    QStringList bledy;
    for (QWidget *w : obszar->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (uklad) {
            QSize potrzebne = w->minimumSizeHint();
            if (w->minimumWidth() > 0)
                potrzebne.setWidth(w->minimumWidth());
            if (w->minimumHeight() > 0)
                potrzebne.setHeight(w->minimumHeight());
            potrzebne = potrzebne.boundedTo(w->maximumSize());
            if ((qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w) ||
                 qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)) &&
                (w->width() < potrzebne.width() || w->height() < potrzebne.height()))
                bledy << QStringLiteral("%1: %2x%3, needs %4x%5")
                             .arg(w->objectName())
                             .arg(w->width())
                             .arg(w->height())
                             .arg(potrzebne.width())
                             .arg(potrzebne.height());
            continue;
        }
        if (auto *lista = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox opcja;
            opcja.initFrom(lista);
            const QRect pole = lista->style()->subControlRect(QStyle::CC_ComboBox, &opcja,
                                                              QStyle::SC_ComboBoxEditField, lista);
            const int tekst =
                lista->fontMetrics().horizontalAdvance(lista->currentText()) +
                (lista->itemIcon(lista->currentIndex()).isNull() ? 0 : lista->iconSize().width() + 4);
            if (pole.width() < tekst)
                bledy << QStringLiteral("%1: %2 px for \"%3\" (%4 px)")
                             .arg(w->objectName())
                             .arg(pole.width())
                             .arg(lista->currentText())
                             .arg(tekst);
            continue;
        }
        if (auto *pole = qobject_cast<QAbstractSpinBox *>(w)) {
            // Its number and unit fit in the field.
            const QLineEdit *edycja = pole->findChild<QLineEdit *>();
            const int tekst = edycja->fontMetrics().horizontalAdvance(pole->text());
            if (edycja->width() < tekst || pole->height() < pole->minimumSizeHint().height())
                bledy << QStringLiteral("%1: %2x%3 for \"%4\" (%5 px)")
                             .arg(w->objectName())
                             .arg(edycja->width())
                             .arg(pole->height())
                             .arg(pole->text())
                             .arg(tekst);
            continue;
        }
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLabel *>(w))
            continue;
        const QSize potrzebne = w->minimumSizeHint().boundedTo(w->maximumSize());
        if (w->width() < potrzebne.width() || w->height() < potrzebne.height())
            bledy << QStringLiteral("%1: %2x%3, needs %4x%5")
                         .arg(w->objectName())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(potrzebne.width())
                         .arg(potrzebne.height());
    }
    return bledy.join(QStringLiteral("; "));
}

}  // namespace

class TestWyglad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void szerokosc_rosnie_z_czcionka_data();
    void szerokosc_rosnie_z_czcionka();
    void jednostki_przy_liczbach_data();
    void jednostki_przy_liczbach();
    void okno_na_ekranie_data();
    void okno_na_ekranie();
    void najmniejsze_okno();
    void domyslny_wyglad_bez_przewijania();
    void czytelne_wyniki_data();
    void czytelne_wyniki();
    void listy_rozwijane_data();
    void listy_rozwijane();
    void wybor_nie_rusza_okna_data();
    void wybor_nie_rusza_okna();
    void linia_panelu_nie_rusza_okna();
    void menu_po_polsku();

    void rozmiar_okna();
    void wyniki_bez_przewijania_w_bok_data();
    void wyniki_bez_przewijania_w_bok();
    void formularz_w_zasiegu();
    void pola_z_jednostkami_data();
    void pola_z_jednostkami();
    void pierwszy_fokus_i_tab();
    void enter_oblicza_data();
    void enter_oblicza();
    void enter_nie_z_listy_ani_widoku();
    void enter_w_polu_czcionki();
    void oblicz_pokazuje_wyniki();
    void nazwy_dostepne();
    void ikony_zakladek_data();
    void ikony_zakladek();
    void strona_wykresu_data();
    void strona_wykresu();
    void pasek_w_dwoch_liniach_data();
    void pasek_w_dwoch_liniach();

private:
    std::unique_ptr<Form1> otworz(int czcionka, bool z_pliku);
    KatalogTestowy katalog;
    std::unique_ptr<Form1> form;
    QPalette paleta_motywu;
};

void TestWyglad::initTestCase()
{
    QVERIFY(katalog.gotowy());
    paleta_motywu = QApplication::palette();
    qInfo("screen %dx%d available, scale %g, window colour %s",
          QGuiApplication::primaryScreen()->availableGeometry().width(),
          QGuiApplication::primaryScreen()->availableGeometry().height(),
          QGuiApplication::primaryScreen()->devicePixelRatio(),
          qPrintable(paleta_motywu.color(QPalette::Window).name()));
}

void TestWyglad::init()
{
    // Each case starts as a first run: no settings, no evening and no
    // window's place kept from the one before.
    QFile::remove(QStringLiteral("wyliczak.rc"));
    QFile::remove(nazwa_pliku_imprezy);
}

void TestWyglad::cleanup()
{
    form.reset();
    QApplication::setPalette(paleta_motywu);
    QFile::remove(QStringLiteral("wyliczak.rc"));
    QFile::remove(nazwa_pliku_imprezy);
}

// Shows the results tab, where the progress bar lies.
static void zakladki_wynikow(QWidget &okno)
{
    okno.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(0);
    QCoreApplication::processEvents();
}

// Opens the window with this program font, read from the settings file at
// start or applied with the size field's "OK" once the window is shown.
std::unique_ptr<Form1> TestWyglad::otworz(int czcionka, bool z_pliku)
{
    if (z_pliku) {
        QFile plik(QStringLiteral("wyliczak.rc"));
        if (plik.open(QIODevice::WriteOnly))
            plik.write("wersja = 0.8.0\nplec = m\nmasa = 70\nwzrost = 175\nusuwanie_stale = 0.12\nkraj = 27\n"
                       "smierc = 4\nobjetosc = 500\nzawartosc = 5.6\nczcionka_programu_wielkosc = " +
                       QByteArray::number(czcionka) + "\n");
    }
    auto okno = std::make_unique<Form1>();
    // The texts of an evening of day numbers, whatever today's date is.
    bez_dat(*okno);
    okno->show();
    if (!QTest::qWaitForWindowExposed(okno.get()))
        return nullptr;
    if (!z_pliku) {
        widzet<QSpinBox>(*okno, "spinBox_cz_pr_wi")->setValue(czcionka);
        QTest::mouseClick(widzet<QPushButton>(*okno, "pushButton_ok_pr"), Qt::LeftButton);
    }
    QCoreApplication::processEvents();
    return okno;
}

void TestWyglad::szerokosc_rosnie_z_czcionka_data()
{
    QTest::addColumn<double>("znak");
    QTest::addColumn<int>("oczekiwana");
    QTest::newRow("domyślna") << 7.0 << 350;
    QTest::newRow("mniejsza zostawia 350") << 4.5 << 350;
    QTest::newRow("dwa razy szersza") << 14.0 << 700;
    QTest::newRow("ułamek w górę") << 7.01 << 351;
}

void TestWyglad::szerokosc_rosnie_z_czcionka()
{
    QFETCH(double, znak);
    QFETCH(int, oczekiwana);
    QCOMPARE(szerokosc_dla_czcionki(350, znak, 7.0), oczekiwana);
}

void TestWyglad::jednostki_przy_liczbach_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("oczekiwany");
    const QString nbsp = QStringLiteral("&nbsp;");
    const QString wj(QChar(0x2060));
    QTest::newRow("promile") << QStringLiteral("<b>0.289 ‰</b> (dzień 1, 01:18)")
                             << QStringLiteral("<b>0.289%1‰</b> (dzień 1, 01:18)").arg(nbsp);
    QTest::newRow("gramy i porcje") << QStringLiteral("22.120 g (2.212 porcji po 10 g);")
                                    << QStringLiteral("22.120%1g (2.212 porcji po 10%1g);").arg(nbsp);
    QTest::newRow("wydech") << QStringLiteral("najwyżej 0.145 mg/dm³<br>")
                            << QStringLiteral("najwyżej 0.145%1mg/%2dm³<br>").arg(nbsp, wj);
    // A number before a word stays free to break: "dzień 1, godzina".
    QTest::newRow("słowo po liczbie")
        << QStringLiteral("2 godziny i 10 gości") << QStringLiteral("2 godziny i 10 gości");
}

// A number keeps its unit on its line and "mg/dm³" stays in one piece.
void TestWyglad::jednostki_przy_liczbach()
{
    QFETCH(QString, html);
    QFETCH(QString, oczekiwany);
    QCOMPARE(::jednostki_przy_liczbach(html), oczekiwany);
}

void TestWyglad::okno_na_ekranie_data()
{
    QTest::addColumn<int>("czcionka");
    QTest::addColumn<bool>("z_pliku");
    for (int pt : {6, 10, 14, 20, 36, 60, 99}) {
        QTest::addRow("%d pt z pliku", pt) << pt << true;
        QTest::addRow("%d pt przyciskiem OK", pt) << pt << false;
    }
}

// The window's frame lies inside the screen's free area, "Oblicz" and
// "Koniec" are whole in sight, and no field of the panel is squeezed.
void TestWyglad::okno_na_ekranie()
{
    QFETCH(int, czcionka);
    QFETCH(bool, z_pliku);
    form = otworz(czcionka, z_pliku);
    QVERIFY(form);
    QCOMPARE(form->czcionka_programu().pointSize(), czcionka);
    // Where "Koniec" alone and the tab titles are wider than the screen,
    // there is nothing to fit.
    const int najwezsze = widzet<QPushButton>(*form, "pushButton_koniec")->sizeHint().width() +
                          widzet<QTabWidget>(*form, "tabWidget")->minimumSizeHint().width() + 80;
    const int wysokosc_przycisku = widzet<QPushButton>(*form, "pushButton_koniec")->sizeHint().height();
    if (najwezsze > form->screen()->availableGeometry().width() ||
        4 * wysokosc_przycisku > form->screen()->availableGeometry().height())
        QSKIP("the screen is smaller than the panel's title, two buttons and the tabs at this size");

    const QRect ekran = form->screen()->availableGeometry();
    QVERIFY2(ekran.contains(form->frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(form->frameGeometry().x())
                            .arg(form->frameGeometry().y())
                            .arg(form->frameGeometry().width())
                            .arg(form->frameGeometry().height())
                            .arg(ekran.width())
                            .arg(ekran.height())));

    for (const char *nazwa : {"pushButton_oblicz", "pushButton_koniec"}) {
        auto *przycisk = widzet<QPushButton>(*form, nazwa);
        const QRect caly(przycisk->mapTo(form.get(), QPoint(0, 0)), przycisk->size());
        QVERIFY2(form->rect().contains(caly), nazwa);
        QCOMPARE(widoczny(przycisk), caly);
        // Its text fits.
        QVERIFY2(przycisk->width() >= przycisk->minimumSizeHint().width(), nazwa);
    }

    // The panel's fields are never squeezed; where the window is too small
    // for them, they scroll.
    QString bledy = scisniete(widzet<QGroupBox>(*form, "groupBox_5"));
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy));

    // Nor are those of the settings page below what its layout asks for;
    // its last button can be scrolled into sight.
    widzet<QTabWidget>(*form, "tabWidget")->setCurrentWidget(widzet<QWidget>(*form, "tab_6"));
    QCoreApplication::processEvents();
    bledy = scisniete(widzet<QWidget>(*form, "tab_6"), true);
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy));
    auto *zapisz = widzet<QPushButton>(*form, "pushButton_zapisz");
    auto *przewijanie = widzet<QWidget>(*form, "tab_6")->findChild<QScrollArea *>();
    QVERIFY(przewijanie);
    przewijanie->ensureWidgetVisible(zapisz);
    QCoreApplication::processEvents();
    // Whole where the page is wide enough for it, and its middle, where a
    // click lands, in sight in any case.
    const QRect pokazany = widoczny(zapisz);
    QVERIFY(pokazany.contains(zapisz->mapTo(form.get(), zapisz->rect().center())));
    QCOMPARE(pokazany.width(), qMin(zapisz->width(), przewijanie->viewport()->width()));
}

// Shrunk as far as it goes, the window keeps every field whole and the two
// buttons in sight; the panel and the settings page scroll instead.
void TestWyglad::najmniejsze_okno()
{
    form = otworz(10, false);
    QVERIFY(form);
    form->resize(form->minimumSize());
    QTRY_COMPARE(form->size(), form->minimumSize());
    // Narrower than the screen, and far lower than the window's own height.
    QVERIFY(form->screen()->availableGeometry().width() >= form->frameGeometry().width());
    QVERIFY2(form->height() < 400, qPrintable(QString::number(form->height())));

    for (const char *nazwa : {"pushButton_oblicz", "pushButton_koniec"}) {
        auto *przycisk = widzet<QPushButton>(*form, nazwa);
        QCOMPARE(widoczny(przycisk), QRect(przycisk->mapTo(form.get(), QPoint(0, 0)), przycisk->size()));
    }
    QString bledy = scisniete(widzet<QGroupBox>(*form, "groupBox_5"));
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy));

    auto *zakladki = widzet<QTabWidget>(*form, "tabWidget");
    zakladki->setCurrentWidget(widzet<QWidget>(*form, "tab_6"));
    QCoreApplication::processEvents();
    bledy = scisniete(widzet<QWidget>(*form, "tab_6"), true);
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy));
}

// At the size the window opens with on a screen that holds it, nothing
// scrolls: the scroll areas are invisible.
void TestWyglad::domyslny_wyglad_bez_przewijania()
{
    if (QGuiApplication::primaryScreen()->availableGeometry().height() < 690 + 40)
        QSKIP("the screen is smaller than the window's own size");
    form = otworz(10, false);
    QVERIFY(form);
    QCOMPARE(form->size(), QSize(754, 690));
    QCOMPARE(widzet<QGroupBox>(*form, "groupBox_5")->width(), 350);
    auto *zakladki = widzet<QTabWidget>(*form, "tabWidget");
    for (int i = 0; i < zakladki->count(); ++i) {
        zakladki->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (QScrollArea *obszar : form->findChildren<QScrollArea *>()) {
            if (!obszar->isVisible() || qobject_cast<QAbstractItemView *>(obszar))
                continue;
            QVERIFY2(!obszar->verticalScrollBar()->isVisible() && !obszar->horizontalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("a scroll bar on tab %1").arg(i)));
        }
    }
}

void TestWyglad::czytelne_wyniki_data()
{
    QTest::addColumn<bool>("ciemna");
    QTest::addColumn<int>("strona");
    QTest::addColumn<QStringList>("teksty");
    const QStringList przebieg{QStringLiteral("Godzina"), QStringLiteral("Dzień 1")};
    const QStringList ile{QStringLiteral("Godzina"), QStringLiteral("Dzień 1"), QStringLiteral("możesz")};
    // The theme the test runs under, and a dark one over it.
    QTest::newRow("motyw, promile") << false << 0 << przebieg;
    QTest::newRow("motyw, ile mogę wypić") << false << 1 << ile;
    QTest::newRow("ciemna, promile") << true << 0 << przebieg;
    QTest::newRow("ciemna, ile mogę wypić") << true << 1 << ile;
}

// The header, the day headings and the answer of the results view stand out
// from its background by at least 4.5 : 1, in the desktop's theme and in a
// dark one;
// the other text views keep a light page with dark text.
void TestWyglad::czytelne_wyniki()
{
    QFETCH(bool, ciemna);
    QFETCH(int, strona);
    QFETCH(QStringList, teksty);
    if (ciemna)
        QApplication::setPalette(ciemna_paleta());
    form = otworz(10, false);
    QVERIFY(form);
    widzet<QTabWidget>(*form, "tabWidget_3")->setCurrentIndex(strona);
    widzet<QSpinBox>(*form, "spinBox_czas_dzien_2")->setValue(2);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_oblicz"), Qt::LeftButton);
    QCoreApplication::processEvents();

    auto *wynik = widzet<QTextBrowser>(*form, "textBrowser_wynik");
    for (const QString &tekst : teksty) {
        const double k = kontrast_tekstu(wynik, tekst);
        QVERIFY2(
            k >= 0,
            qPrintable(QStringLiteral("no \"%1\" in the results:\n%2").arg(tekst, wynik->toPlainText())));
        QVERIFY2(k >= 4.5, qPrintable(QStringLiteral("\"%1\" at %2 : 1").arg(tekst).arg(k, 0, 'f', 2)));
    }

    // The answer strip over the results, in its colour of the peak: red on a
    // light window as in the table, a lighter red on a dark one.
    const QLabel *pasek = widzet<QLabel>(*form, "label_odpowiedz");
    static const QRegularExpression kolor(QStringLiteral("color=\"([^\"]+)\""));
    const QRegularExpressionMatch m = kolor.match(pasek->text());
    QVERIFY2(m.hasMatch(), qPrintable(pasek->text()));
    const double k_paska =
        kontrast(QColor(m.captured(1)).rgb(), pasek->palette().color(QPalette::Window).rgb());
    QVERIFY2(k_paska >= (ciemna ? 4.5 : 3.0),
             qPrintable(QStringLiteral("%1 at %2 : 1").arg(m.captured(1)).arg(k_paska)));

    for (QTextBrowser *widok : form->findChildren<QTextBrowser *>()) {
        const QPalette p = widok->palette();
        QVERIFY2(kontrast(p.color(QPalette::Text).rgb(), p.color(QPalette::Base).rgb()) >= 7.0,
                 qPrintable(widok->objectName()));
        QVERIFY2(kontrast(p.color(QPalette::Link).rgb(), p.color(QPalette::Base).rgb()) >= 4.5,
                 qPrintable(widok->objectName()));
        QVERIFY2(p.color(QPalette::Base).lightness() > 200, qPrintable(widok->objectName()));
    }
}

void TestWyglad::listy_rozwijane_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("czcionka");
    for (const char *n :
         {"comboBox_ilosc", "comboBox_zawartosc", "comboBox_kraj", "comboBox_czas_wchlaniania"}) {
        QTest::addRow("%s 10 pt", n) << QString::fromLatin1(n) << 10;
        QTest::addRow("%s 20 pt", n) << QString::fromLatin1(n) << 20;
    }
}

// An open drop-down list shows its longest item whole.
void TestWyglad::listy_rozwijane()
{
    QFETCH(QString, nazwa);
    QFETCH(int, czcionka);
    form = otworz(czcionka, false);
    QVERIFY(form);
    auto *lista = form->findChild<QComboBox *>(nazwa);
    QVERIFY(lista);
    if (auto *zakladki = widzet<QTabWidget>(*form, "tabWidget"); nazwa == QLatin1String("comboBox_kraj"))
        zakladki->setCurrentWidget(widzet<QWidget>(*form, "tab_6"));
    QCoreApplication::processEvents();
    lista->showPopup();
    QAbstractItemView *widok = lista->view();
    QTRY_VERIFY(widok->isVisible());
    int najdluzszy = 0;
    QString ktory;
    for (int i = 0; i < lista->count(); ++i) {
        const int szerokosc = widok->sizeHintForIndex(lista->model()->index(i, 0)).width();
        if (szerokosc > najdluzszy) {
            najdluzszy = szerokosc;
            ktory = lista->itemText(i);
        }
    }
    const int miejsce = widok->viewport()->width();
    lista->hidePopup();
    QVERIFY2(
        miejsce >= najdluzszy,
        qPrintable(
            QStringLiteral("\"%1\" needs %2 px, the list has %3").arg(ktory).arg(najdluzszy).arg(miejsce)));
}

void TestWyglad::wybor_nie_rusza_okna_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("strona");
    QTest::newRow("ilość") << QStringLiteral("comboBox_ilosc") << QString();
    QTest::newRow("zawartość") << QStringLiteral("comboBox_zawartosc") << QString();
    QTest::newRow("żołądek") << QStringLiteral("comboBox_czas_wchlaniania") << QString();
    QTest::newRow("kraj") << QStringLiteral("comboBox_kraj") << QStringLiteral("tab_6");
}

// Choosing any item of a box, with the keys as a user walks through them,
// leaves the shown window where it is and at its size, though the box and
// the fields the choice fills change their widths.
void TestWyglad::wybor_nie_rusza_okna()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, strona);
    form = otworz(10, false);
    QVERIFY(form);
    if (!strona.isEmpty())
        widzet<QTabWidget>(*form, "tabWidget")->setCurrentWidget(widzet<QWidget>(*form, strona));
    auto *lista = widzet<QComboBox>(*form, nazwa);
    lista->setFocus();
    QCoreApplication::processEvents();
    const QRect przed = form->geometry();
    // Up to the first item, then down through every one.
    for (int i = lista->currentIndex(); i > 0; --i)
        QTest::keyClick(lista, Qt::Key_Up);
    QCOMPARE(lista->currentIndex(), 0);
    for (int i = 0; i < lista->count(); ++i) {
        if (i > 0)
            QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(lista->currentIndex(), i);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const auto opis = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QVERIFY2(form->geometry() == przed,
                 qPrintable(QStringLiteral("after \"%1\" the window is at %2, was at %3")
                                .arg(lista->itemText(i), opis(form->geometry()), opis(przed))));
    }
}

// A refused value's line under the panel's fields, which may bring the
// panel's scroll bar, leaves the shown window where it is and at its size.
void TestWyglad::linia_panelu_nie_rusza_okna()
{
    form = otworz(10, false);
    QVERIFY(form);
    QCoreApplication::processEvents();
    const QRect przed = form->geometry();
    const bool juz_w_bok =
        widzet<QScrollArea>(*form, "przewijanie_panelu")->horizontalScrollBar()->maximum() > 0;
    auto *zawartosc = widzet<QDoubleSpinBox>(*form, "doubleSpinBox_zawartosc");
    zawartosc->setFocus();
    zawartosc->selectAll();
    QTest::keyClicks(zawartosc, QStringLiteral("1000"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QList<QLabel *> linie = form->findChildren<QLabel *>(QStringLiteral("label_uwaga_pola"));
    QVERIFY2(std::any_of(linie.begin(), linie.end(), [](const QLabel *l) { return l->isVisible(); }),
             "no line says the refused digit");
    const auto opis = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(form->geometry() == przed,
             qPrintable(
                 QStringLiteral("the window is at %1, was at %2").arg(opis(form->geometry()), opis(przed))));
    // The fields keep to the panel's width beside its bar, where they had it.
    auto *panel = widzet<QScrollArea>(*form, "przewijanie_panelu");
    if (panel->verticalScrollBar()->maximum() > 0 && !juz_w_bok)
        QCOMPARE(panel->horizontalScrollBar()->maximum(), 0);

    // And a good value after it leaves it there too.
    wpisz(zawartosc, QStringLiteral("5"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY2(form->geometry() == przed,
             qPrintable(
                 QStringLiteral("the window is at %1, was at %2").arg(opis(form->geometry()), opis(przed))));
}

// The toolkit's own menus speak Polish.
void TestWyglad::menu_po_polsku()
{
    QVERIFY(zaladuj_tlumaczenia_qt(*qApp));
    form = otworz(10, false);
    QVERIFY(form);
    const std::unique_ptr<QMenu> menu(
        widzet<QTextBrowser>(*form, "textBrowser_wynik")->createStandardContextMenu());
    QStringList teksty;
    for (const QAction *akcja : menu->actions())
        teksty << akcja->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(teksty.contains(QStringLiteral("Zaznacz wszystko")),
             qPrintable(teksty.join(QStringLiteral(", "))));
    QVERIFY2(!teksty.contains(QStringLiteral("Select All")), qPrintable(teksty.join(QStringLiteral(", "))));

    auto *pole = widzet<QSpinBox>(*form, "spinBox_waga")->findChild<QLineEdit *>();
    const std::unique_ptr<QMenu> menu_pola(pole->createStandardContextMenu());
    QStringList teksty_pola;
    for (const QAction *akcja : menu_pola->actions())
        teksty_pola << akcja->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(teksty_pola.contains(QStringLiteral("Skopiuj")),
             qPrintable(teksty_pola.join(QStringLiteral(", "))));
    // The program's own texts stay as they are.
    QCOMPARE(widzet<QPushButton>(*form, "pushButton_oblicz")->text(), QStringLiteral("Oblicz"));
}

// Where the window's own size does not fit the screen, the window takes the
// whole free area; where it does, it opens at its own size.
void TestWyglad::rozmiar_okna()
{
    form = otworz(10, false);
    QVERIFY(form);
    const QRect ekran = form->screen()->availableGeometry();
    const QSize ramka = form->frameGeometry().size() - form->size();
    if (ekran.width() - ramka.width() >= 754 && ekran.height() - ramka.height() >= 690)
        QCOMPARE(form->size(), QSize(754, 690));
    else
        QCOMPARE(form->frameGeometry(), ekran);
}

// The lines `tekst` falls into as a label of this width and font lays it out.
static QStringList linie(const QString &html, const QFont &czcionka, int szerokosc)
{
    QTextDocument dokument;
    dokument.setDefaultFont(czcionka);
    dokument.setDocumentMargin(0);
    dokument.setHtml(html);
    dokument.setTextWidth(szerokosc);
    // Laid out now, not when first painted.
    dokument.size();
    QStringList wynik;
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next()) {
        const QTextLayout *uklad = blok.layout();
        for (int i = 0; i < uklad->lineCount(); ++i) {
            const QTextLine linia = uklad->lineAt(i);
            wynik << blok.text().mid(linia.textStart(), linia.textLength());
        }
    }
    return wynik;
}

void TestWyglad::wyniki_bez_przewijania_w_bok_data()
{
    QTest::addColumn<int>("strona");
    QTest::newRow("tabela") << 0;
    QTest::newRow("wykres") << 1;
    QTest::newRow("napoje") << 2;
}

// On a screen the window fills, the results side scrolls nothing sideways,
// the table's heading is whole, the chart's summary breaks only between
// words with every unit beside its number, and the chart keeps its height.
void TestWyglad::wyniki_bez_przewijania_w_bok()
{
    QFETCH(int, strona);
    form = otworz(10, false);
    QVERIFY(form);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_dodaj"), Qt::LeftButton);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_oblicz"), Qt::LeftButton);
    widzet<QTabWidget>(*form, "tabWidget_2")->setCurrentIndex(strona);
    QCoreApplication::processEvents();

    auto *zakladki = widzet<QTabWidget>(*form, "tabWidget");
    for (QAbstractScrollArea *obszar : zakladki->findChildren<QAbstractScrollArea *>()) {
        if (obszar->isVisible())
            QVERIFY2(!obszar->horizontalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("%1 scrolls sideways").arg(obszar->objectName())));
    }
    if (strona == 0) {
        auto *wynik = widzet<QTextBrowser>(*form, "textBrowser_wynik");
        QVERIFY(wynik->toPlainText().contains(QStringLiteral("Stężenie we krwi")));
        // The heading lies in sight, and nothing of the table beyond it.
        QVERIFY2(wynik->document()->idealWidth() <= wynik->viewport()->width(),
                 qPrintable(QStringLiteral("%1 px of table in a view of %2")
                                .arg(wynik->document()->idealWidth())
                                .arg(wynik->viewport()->width())));
        QCOMPARE(widoczny(wynik).width(), wynik->width());
        return;
    }
    if (strona == 2) {
        auto *tabela = widzet<QAbstractItemView>(*form, "tableView_napoje");
        QVERIFY(tabela->model()->rowCount() >= 1);
        QCOMPARE(widoczny(tabela).width(), tabela->width());
        return;
    }
    auto *podsumowanie = widzet<QLabel>(*form, "label_podsumowanie");
    QTRY_VERIFY2(podsumowanie->text().contains(QStringLiteral("mg/")), qPrintable(podsumowanie->text()));
    // Without the invisible joiners that keep words together.
    const QStringList tekst =
        linie(podsumowanie->text(), podsumowanie->font(), podsumowanie->contentsRect().width())
            .replaceInStrings(QString(QChar(0x2060)), QString());
    QVERIFY2(tekst.join(QString()).contains(QStringLiteral("mg/dm³")),
             qPrintable(tekst.join(QStringLiteral(" | "))));
    for (const QString &linia : tekst) {
        const QString l = linia.trimmed();
        static const QRegularExpression jednostka(QStringLiteral("^(‰|%|g\\b|mg/|dm³)"));
        QVERIFY2(!l.contains(jednostka) && !l.endsWith(QStringLiteral("mg/")),
                 qPrintable(tekst.join(QStringLiteral(" | "))));
    }
    QCOMPARE(widoczny(podsumowanie).width(), podsumowanie->width());
    auto *wykres = widzet<QWidget>(*form, "chartView_wykres");
    QVERIFY2(wykres->height() >= 250, qPrintable(QString::number(wykres->height())));
}

// On a screen at least 1000 x 600 (1366 x 768 at 1.25 is 1093 x 614), the
// person, the drink, "Dodaj ten napój", three lines of the drinks list and
// "Oblicz" are in sight without scrolling.
void TestWyglad::formularz_w_zasiegu()
{
    const QSize ekran = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (ekran.width() < 1000 || ekran.height() < 600)
        QSKIP("a screen smaller than 1000 x 600");
    form = otworz(10, false);
    QVERIFY(form);
    for (const char *nazwa : {"groupBox", "groupBox_2", "pushButton_dodaj", "pushButton_oblicz"}) {
        auto *w = widzet<QWidget>(*form, nazwa);
        QCOMPARE(widoczny(w), QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()));
    }
    auto *dziennik = widzet<QTextBrowser>(*form, "textBrowser_napoje");
    const int trzy_linie = 3 * dziennik->fontMetrics().lineSpacing();
    QVERIFY2(dziennik->viewport()->visibleRegion().boundingRect().height() >= trzy_linie,
             qPrintable(QStringLiteral("%1 px of the list in sight, three lines are %2")
                            .arg(dziennik->viewport()->visibleRegion().boundingRect().height())
                            .arg(trzy_linie)));
    QString bledy = scisniete(widzet<QGroupBox>(*form, "groupBox_5"));
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy));
}

void TestWyglad::pola_z_jednostkami_data()
{
    QTest::addColumn<int>("czcionka");
    QTest::addColumn<bool>("pola");  // whether the fields' texts are checked at this size
    for (int pt : {6, 10, 16, 20, 24, 30, 40, 60, 99})
        QTest::addRow("%d pt", pt) << pt << true;
}

// At every program font the combo boxes show their current item whole,
// also the longest one, and the spin boxes their number with its unit, on
// the panel and on the settings page.
void TestWyglad::pola_z_jednostkami()
{
    QFETCH(int, czcionka);
    QFETCH(bool, pola);
    form = otworz(czcionka, false);
    QVERIFY(form);
    for (const char *nazwa : {"comboBox_ilosc", "comboBox_zawartosc", "comboBox_kraj"}) {
        auto *lista = widzet<QComboBox>(*form, nazwa);
        int najdluzszy = 0;
        for (int i = 1; i < lista->count(); ++i) {
            if (lista->fontMetrics().horizontalAdvance(lista->itemText(i)) >
                lista->fontMetrics().horizontalAdvance(lista->itemText(najdluzszy)))
                najdluzszy = i;
        }
        lista->setCurrentIndex(najdluzszy);
    }
    QCoreApplication::processEvents();
    if (pola) {
        const QString bledy = scisniete(widzet<QGroupBox>(*form, "groupBox_5"));
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy));
    }
    widzet<QTabWidget>(*form, "tabWidget")->setCurrentWidget(widzet<QWidget>(*form, "tab_6"));
    QCoreApplication::processEvents();
    if (pola) {
        const QString bledy = scisniete(widzet<QWidget>(*form, "tab_6"));
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy));
    }
    // The "OK" buttons can be scrolled into sight and clicked.
    auto *przewijanie = widzet<QWidget>(*form, "tab_6")->findChild<QScrollArea *>();
    for (const char *nazwa : {"pushButton_ok_pr", "pushButton_ok_wy"}) {
        auto *ok = widzet<QPushButton>(*form, nazwa);
        przewijanie->ensureWidgetVisible(ok);
        QCoreApplication::processEvents();
        QVERIFY2(widoczny(ok).contains(ok->mapTo(form.get(), ok->rect().center())), nazwa);
    }
    // The progress text fits its bar.
    auto *postep = widzet<QProgressBar>(*form, "progressBar");
    zakladki_wynikow(*form);
    QVERIFY2(postep->fontMetrics().horizontalAdvance(postep->text()) <= postep->width(),
             qPrintable(QStringLiteral("\"%1\" in %2 px").arg(postep->text()).arg(postep->width())));
    ustaw_teksty_paska(postep, {QStringLiteral("Pisanie tabeli – 10440 z 13164 wierszy"),
                                QStringLiteral("10440 z 13164 wierszy"), QStringLiteral("10440/13164")});
    QVERIFY2(postep->fontMetrics().horizontalAdvance(postep->text()) <= postep->width(),
             qPrintable(QStringLiteral("\"%1\" in %2 px").arg(postep->text()).arg(postep->width())));
    // Every field of the panel can be scrolled into sight.
    auto *panel = widzet<QGroupBox>(*form, "groupBox_5")->findChild<QScrollArea *>();
    for (const char *nazwa : {"spinBox_waga", "spinBox_wzrost", "spinBox_dl_pic", "pushButton_dodaj"}) {
        auto *pole = widzet<QWidget>(*form, nazwa);
        // Its middle, not only the text cursor a spin box shows first.
        const QPoint srodek = pole->mapTo(panel->widget(), pole->rect().center());
        panel->ensureVisible(srodek.x(), srodek.y(), qMin(pole->width(), panel->viewport()->width() - 2) / 2,
                             qMin(pole->height(), panel->viewport()->height() - 2) / 2);
        QCoreApplication::processEvents();
        QVERIFY2(widoczny(pole).contains(pole->mapTo(form.get(), pole->rect().center())), nazwa);
    }
    // Every side tab can be reached.
    auto *zakladki = widzet<QTabWidget>(*form, "tabWidget");
    auto *pasek = zakladki->tabBar();
    for (int i = 0; i < zakladki->count(); ++i) {
        zakladki->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QRect karta = pasek->tabRect(i);
        QVERIFY2(pasek->visibleRegion().intersects(karta), qPrintable(zakladki->tabText(i)));
    }
}

// The window opens with the first field of the form in focus, and Tab goes
// through the form as it reads.
void TestWyglad::pierwszy_fokus_i_tab()
{
    form = otworz(10, true);
    QVERIFY(form);
    QApplication::setActiveWindow(form.get());
    QTRY_COMPARE(QApplication::focusWidget(), widzet<QWidget>(*form, "radioButton_m"));
    const QStringList oczekiwane{"spinBox_waga",
                                 "spinBox_wzrost",
                                 "comboBox_ilosc",
                                 "spinBox_ilosc",
                                 "comboBox_zawartosc",
                                 "doubleSpinBox_zawartosc",
                                 "spinBox_czas_dzien",
                                 "spinBox_czas_godz",
                                 "spinBox_czas_min",
                                 "spinBox_dl_pic",
                                 "comboBox_czas_wchlaniania",
                                 "tabWidget_3",
                                 "pushButton_dodaj",
                                 "pushButton_kasuj",
                                 "textBrowser_napoje",
                                 "pushButton_oblicz",
                                 "pushButton_koniec"};
    QStringList kolejne;
    for (int i = 0; i < oczekiwane.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *fokus = QApplication::focusWidget();
        while (fokus && fokus->objectName().startsWith(QLatin1String("qt_")))
            fokus = fokus->parentWidget();
        kolejne << (fokus ? fokus->objectName() : QStringLiteral("(none)"));
    }
    QCOMPARE(kolejne, oczekiwane);
}

void TestWyglad::enter_oblicza_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<int>("modyfikatory");
    QTest::newRow("Enter w wadze") << "spinBox_waga" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter w objętości") << "spinBox_ilosc" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter z klawiatury numerycznej")
        << "spinBox_ilosc" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Enter w zamkniętej liście")
        << "comboBox_zawartosc" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("skrót w polu") << "spinBox_waga" << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("skrót w widoku wyników")
        << "textBrowser_wynik" << int(Qt::Key_Return) << int(Qt::ControlModifier);
}

// Enter in a field of the form, and the shortcut of "Oblicz" anywhere,
// give a table; the tooltip of "Oblicz" names the shortcut.
void TestWyglad::enter_oblicza()
{
    QFETCH(QString, pole);
    QFETCH(int, klawisz);
    QFETCH(int, modyfikatory);
    form = otworz(10, false);
    QVERIFY(form);
    QApplication::setActiveWindow(form.get());
    auto *wynik = widzet<QTextBrowser>(*form, "textBrowser_wynik");
    QVERIFY(!wynik->toPlainText().contains(QStringLiteral("Stężenie we krwi")));
    auto *w = form->findChild<QWidget *>(pole);
    w->setFocus();
    QTRY_VERIFY(w->hasFocus());
    QTest::keyClick(w, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
    // Where the desktop opens a drop-down list with Enter, the list takes it.
    if (auto *lista = qobject_cast<QComboBox *>(w); lista && lista->view()->isVisible()) {
        lista->hidePopup();
        QVERIFY(!wynik->toPlainText().contains(QStringLiteral("Stężenie we krwi")));
        return;
    }
    QTRY_VERIFY2(wynik->toPlainText().contains(QStringLiteral("Stężenie we krwi")),
                 qPrintable(wynik->toPlainText().left(200)));
    auto *oblicz = widzet<QPushButton>(*form, "pushButton_oblicz");
    QVERIFY(!oblicz->shortcut().isEmpty());
    QVERIFY2(oblicz->toolTip().contains(oblicz->shortcut().toString(QKeySequence::NativeText)),
             qPrintable(oblicz->toolTip()));
}

// Enter chooses an item in an open drop-down list, and a text view keeps
// it: neither presses "Oblicz".
void TestWyglad::enter_nie_z_listy_ani_widoku()
{
    form = otworz(10, false);
    QVERIFY(form);
    QApplication::setActiveWindow(form.get());
    auto *wynik = widzet<QTextBrowser>(*form, "textBrowser_wynik");
    auto *lista = widzet<QComboBox>(*form, "comboBox_zawartosc");
    lista->setFocus();
    lista->showPopup();
    QTRY_VERIFY(lista->view()->isVisible());
    QTest::keyClick(lista->view(), Qt::Key_Down);
    QTest::keyClick(lista->view(), Qt::Key_Return);
    QTRY_VERIFY(!lista->view()->isVisible());
    QCOMPARE(lista->currentIndex(), 1);
    for (const char *nazwa : {"textBrowser_napoje", "textBrowser_wynik"}) {
        auto *widok = widzet<QWidget>(*form, nazwa);
        widok->setFocus();
        QTRY_VERIFY(widok->hasFocus());
        QTest::keyClick(widok, Qt::Key_Return);
    }
    QCoreApplication::processEvents();
    QVERIFY2(!wynik->toPlainText().contains(QStringLiteral("Stężenie we krwi")),
             qPrintable(wynik->toPlainText().left(200)));
}

// Enter in a font size field applies that size.
void TestWyglad::enter_w_polu_czcionki()
{
    form = otworz(10, false);
    QVERIFY(form);
    QApplication::setActiveWindow(form.get());
    widzet<QTabWidget>(*form, "tabWidget")->setCurrentWidget(widzet<QWidget>(*form, "tab_6"));
    auto *pole = widzet<QSpinBox>(*form, "spinBox_cz_pr_wi");
    pole->setFocus();
    QTRY_VERIFY(pole->hasFocus());
    pole->selectAll();
    QTest::keyClicks(pole, QStringLiteral("14"));
    QCOMPARE(form->czcionka_programu().pointSize(), 10);
    QTest::keyClick(pole, Qt::Key_Return);
    QCOMPARE(form->czcionka_programu().pointSize(), 14);
    QCOMPARE(widzet<QWidget>(*form, "spinBox_waga")->font().pointSize(), 14);
    auto *wyniki = widzet<QSpinBox>(*form, "spinBox_cz_wy_wi");
    wyniki->setFocus();
    QTRY_VERIFY(wyniki->hasFocus());
    wyniki->selectAll();
    QTest::keyClicks(wyniki, QStringLiteral("18"));
    QTest::keyClick(wyniki, Qt::Key_Return);
    QCOMPARE(form->czcionka_wynikow().pointSize(), 18);
    // Neither calculated anything.
    QVERIFY(!widzet<QTextBrowser>(*form, "textBrowser_wynik")
                 ->toPlainText()
                 .contains(QStringLiteral("Stężenie")));
}

// "Oblicz" pressed on another side tab shows the results.
void TestWyglad::oblicz_pokazuje_wyniki()
{
    form = otworz(10, false);
    QVERIFY(form);
    auto *zakladki = widzet<QTabWidget>(*form, "tabWidget");
    for (const char *strona : {"tab_6", "tab_3"}) {
        zakladki->setCurrentWidget(widzet<QWidget>(*form, strona));
        QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_oblicz"), Qt::LeftButton);
        QCOMPARE(zakladki->currentWidget(), widzet<QWidget>(*form, "tab"));
    }
}

// A screen reader names every field and view of the window: by a name of
// its own or its label, never only by the title of the group around it.
void TestWyglad::nazwy_dostepne()
{
    form = otworz(10, false);
    QVERIFY(form);
    QStringList bez_nazwy;
    int pola = 0;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<QTabBar *>(w->parentWidget()))
            continue;
        if (!qobject_cast<QAbstractSpinBox *>(w) && !qobject_cast<QComboBox *>(w) &&
            !qobject_cast<QAbstractButton *>(w) && !qobject_cast<QAbstractScrollArea *>(w))
            continue;
        ++pola;
        QAccessibleInterface *dostep = QAccessible::queryAccessibleInterface(w);
        QVERIFY(dostep);
        QString nazwa = dostep->text(QAccessible::Name);
        // A combo box speaks its item as its name on some systems; its label
        // is then its relation.
        if (auto *lista = qobject_cast<QComboBox *>(w); lista && nazwa == lista->currentText()) {
            nazwa = w->accessibleName();
            for (const auto &relacja : dostep->relations(QAccessible::Labelled))
                nazwa = relacja.first->text(QAccessible::Name);
        }
        QString grupa;
        for (QWidget *r = w->parentWidget(); r && grupa.isEmpty(); r = r->parentWidget()) {
            if (auto *ramka = qobject_cast<QGroupBox *>(r))
                grupa = ramka->title();
        }
        if (nazwa.trimmed().isEmpty() || nazwa == grupa)
            bez_nazwy << QStringLiteral("%1 (\"%2\")").arg(w->objectName(), nazwa);
    }
    QVERIFY(pola > 50);
    QVERIFY2(bez_nazwy.isEmpty(), qPrintable(bez_nazwy.join(QStringLiteral(", "))));
}

void TestWyglad::ikony_zakladek_data()
{
    QTest::addColumn<QColor>("tlo");
    QTest::newRow("ciemna karta") << ciemna_paleta().color(QPalette::Window);
    QTest::newRow("ciemniejsza karta") << ciemna_paleta().color(QPalette::Base);
}

// The side tabs' icons stand out on a dark tab: most of what each paints
// differs from the tab by at least 3 : 1.
void TestWyglad::ikony_zakladek()
{
    QFETCH(QColor, tlo);
    form = otworz(10, true);
    QVERIFY(form);
    auto *zakladki = widzet<QTabWidget>(*form, "tabWidget");
    for (int i = 0; i < zakladki->count(); ++i) {
        const QImage ikona =
            zakladki->tabIcon(i).pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QImage obraz(ikona.size(), QImage::Format_ARGB32);
        obraz.fill(tlo);
        QPainter(&obraz).drawImage(0, 0, ikona);
        int malowane = 0;
        int widoczne = 0;
        for (int y = 0; y < ikona.height(); ++y) {
            for (int x = 0; x < ikona.width(); ++x) {
                if (qAlpha(ikona.pixel(x, y)) < 128)
                    continue;
                ++malowane;
                if (kontrast(obraz.pixel(x, y), tlo.rgb()) >= 3.0)
                    ++widoczne;
            }
        }
        QVERIFY2(malowane > 0, qPrintable(zakladki->tabText(i)));
        QVERIFY2(widoczne * 2 >= malowane, qPrintable(QStringLiteral("\"%1\": %2 of %3 pixels stand out")
                                                          .arg(zakladki->tabText(i))
                                                          .arg(widoczne)
                                                          .arg(malowane)));
    }
}

namespace {

// A rectangle of the chart's scene as the page shows it.
QRectF na_stronie(const QChartView *widok, const QWidget *strona, const QRectF &w_scenie)
{
    const QRect w_widoku = widok->mapFromScene(w_scenie).boundingRect();
    return QRectF(widok->viewport()->mapTo(strona, w_widoku.topLeft()), w_widoku.size());
}

QString opis_prostokata(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

void TestWyglad::strona_wykresu_data()
{
    QTest::addColumn<int>("czcionka");
    QTest::addColumn<QString>("przebieg");
    QTest::addColumn<bool>("najmniejsze");
    for (int pt : {6, 10, 20, 40}) {
        for (const char *przebieg : {"wykres", "odmowa", "odmowa po wykresie", "wykres po odmowie"}) {
            QTest::addRow("%d pt, %s, okno jak otwarte", pt, przebieg) << pt << przebieg << false;
            QTest::addRow("%d pt, %s, najmniejsze okno", pt, przebieg) << pt << przebieg << true;
        }
    }
}

// The "Wykres" page, with a chart, after a refused press alone or one that
// followed a chart, at program fonts from 6 to 40 pt (the results' font
// from its least, 8 pt), in the window as it opens and shrunk as far as it
// goes: the summary, the chart, the check box and the note lie one below
// the other inside the page, which can be scrolled whole into sight; the
// chart's plot area and its axes' labels lie inside the chart's view, and
// neither the check box, the note, the summary nor the chart's legend
// lies over them.
void TestWyglad::strona_wykresu()
{
    QFETCH(int, czcionka);
    QFETCH(QString, przebieg);
    QFETCH(bool, najmniejsze);
    form = otworz(czcionka, false);
    QVERIFY(form);
    // The results' font, which the chart's page takes, from its least size.
    auto *wyniki = widzet<QSpinBox>(*form, "spinBox_cz_wy_wi");
    wyniki->setValue(czcionka);
    QCOMPARE(wyniki->value(), qMax(czcionka, wyniki->minimum()));
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_ok_wy"), Qt::LeftButton);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_kasuj"), Qt::LeftButton);
    auto *strony = widzet<QTabWidget>(*form, "tabWidget_2");
    auto *strona = widzet<QWidget>(*form, "tab_wykres");
    auto *obliczenia = widzet<QTabWidget>(*form, "tabWidget_3");
    auto *oblicz = widzet<QPushButton>(*form, "pushButton_oblicz");
    // The page open, and the window at its size, before the presses, which
    // change the page's texts in a window that keeps its size; a refusal
    // alone comes before the page was ever shown.
    const bool strona_przed = przebieg != QLatin1String("odmowa");
    auto pokaz_strone = [&] {
        strony->setCurrentWidget(strona);
        if (najmniejsze)
            form->resize(form->minimumSize());
    };
    if (strona_przed)
        pokaz_strone();
    auto wykres = [&] {
        // An evening into the night.
        obliczenia->setCurrentIndex(0);
        widzet<QSpinBox>(*form, "spinBox_czas_godz")->setValue(21);
        QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_dodaj"), Qt::LeftButton);
        widzet<QSpinBox>(*form, "spinBox_czas_godz")->setValue(23);
        QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_dodaj"), Qt::LeftButton);
        QTest::mouseClick(oblicz, Qt::LeftButton);
    };
    auto odmowa = [&] {
        // The allowance asked for less than the least drinking time: no
        // answer and no chart.
        obliczenia->setCurrentIndex(1);
        widzet<QSpinBox>(*form, "spinBox_czas_dzien_2")->setValue(1);
        widzet<QSpinBox>(*form, "spinBox_czas_godz_2")
            ->setValue(widzet<QSpinBox>(*form, "spinBox_czas_godz")->value());
        QTest::mouseClick(oblicz, Qt::LeftButton);
    };
    if (przebieg == QLatin1String("wykres po odmowie")) {
        odmowa();
        wykres();
    } else {
        if (przebieg != QLatin1String("odmowa"))
            wykres();
        if (przebieg != QLatin1String("wykres"))
            odmowa();
    }
    if (!strona_przed)
        pokaz_strone();
    if (najmniejsze)
        QTRY_COMPARE(form->size(), form->minimumSize());
    QTest::qWait(50);
    const bool bez_wykresu = przebieg.startsWith(QLatin1String("odmowa"));

    auto *podsumowanie = widzet<QLabel>(*form, "label_podsumowanie");
    auto *widok = widzet<QChartView>(*form, "chartView_wykres");
    auto *rozrzut = widzet<QCheckBox>(*form, "checkBox_rozrzut");
    auto *opis = widzet<QLabel>(*form, "label_rozrzut");
    QCOMPARE(podsumowanie->text().startsWith(QStringLiteral("Brak wykresu")), bez_wykresu);
    // The page's parts lie in the contents of its own scroll area, which
    // scroll below the answer strip and the tabs.
    QWidget *tresc = podsumowanie->parentWidget();
    auto *przewijanie_strony = qobject_cast<QScrollArea *>(tresc->parentWidget()->parentWidget());
    QVERIFY(przewijanie_strony && przewijanie_strony->widget() == tresc && strona->isAncestorOf(tresc));

    // The page's parts one below the other, inside the page, each at least
    // at the height its layout asks for (once the posted layout requests
    // are through, which on a loaded machine may take a while).
    QList<QWidget *> czesci{podsumowanie, widok, rozrzut};
    if (opis->isVisible())
        czesci << opis;
    const auto wysokie = [&] {
        return std::all_of(czesci.cbegin(), czesci.cend(), [](const QWidget *w) {
            return !w->sizePolicy().hasHeightForWidth() || w->height() >= w->heightForWidth(w->width());
        });
    };
    QTRY_VERIFY(wysokie());
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        QWidget *w = czesci[i];
        QVERIFY2(tresc->rect().contains(w->geometry()),
                 qPrintable(QStringLiteral("%1 at %2 on a page of %3x%4")
                                .arg(w->objectName(), opis_prostokata(w->geometry()))
                                .arg(tresc->width())
                                .arg(tresc->height())));
        if (i > 0)
            QVERIFY2(
                czesci[i - 1]->geometry().bottom() < w->geometry().top(),
                qPrintable(QStringLiteral("%1 at %2 over %3 at %4")
                               .arg(czesci[i - 1]->objectName(), opis_prostokata(czesci[i - 1]->geometry()),
                                    w->objectName(), opis_prostokata(w->geometry()))));
        if (w->sizePolicy().hasHeightForWidth())
            QVERIFY2(w->height() >= w->heightForWidth(w->width()),
                     qPrintable(QStringLiteral("%1: %2 px high, needs %3")
                                    .arg(w->objectName())
                                    .arg(w->height())
                                    .arg(w->heightForWidth(w->width()))));
    }
    // The page can be scrolled into sight to its last line: it lies inside
    // the scrolled contents of its tab.
    auto *przewijanie = widzet<QWidget>(*form, "tab")->findChild<QScrollArea *>();
    QVERIFY(przewijanie);
    const QRect w_tresci(strona->mapTo(przewijanie->widget(), QPoint(0, 0)), strona->size());
    QVERIFY2(przewijanie->widget()->rect().contains(w_tresci),
             qPrintable(QStringLiteral("the page at %1 in contents of %2x%3")
                            .arg(opis_prostokata(w_tresci))
                            .arg(przewijanie->widget()->width())
                            .arg(przewijanie->widget()->height())));

    // In the window as it opens on a screen that holds it, at the default
    // fonts, the whole page is in sight without scrolling.
    if (!najmniejsze && czcionka == 10 && form->size() == QSize(754, 690))
        for (const QScrollArea *obszar : {przewijanie, przewijanie_strony})
            QVERIFY2(!obszar->verticalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("%1: contents %2 px high in a view of %3")
                                    .arg(obszar->objectName())
                                    .arg(obszar->widget()->height())
                                    .arg(obszar->viewport()->height())));

    // What the chart draws: its plot area, and its axes' labels as the
    // scene holds them (the legend's own texts aside).
    QChart *chart = widok->chart();
    QList<QPair<QString, QRectF>> rysunek;
    if (!bez_wykresu) {
        rysunek.append({QStringLiteral("plot area"),
                        na_stronie(widok, tresc, chart->mapToScene(chart->plotArea()).boundingRect())});
        for (QGraphicsItem *element : widok->scene()->items()) {
            auto *tekst = dynamic_cast<QGraphicsTextItem *>(element);
            if (!tekst || !tekst->isVisible() || tekst->toPlainText().isEmpty() ||
                chart->legend()->isAncestorOf(tekst))
                continue;
            // The text's lines, without the margin of the item's document.
            QRectF linie;
            for (QTextBlock blok = tekst->document()->begin(); blok.isValid(); blok = blok.next()) {
                const QTextLayout *uklad = blok.layout();
                for (int i = 0; i < uklad->lineCount(); ++i)
                    linie |= uklad->lineAt(i).naturalTextRect().translated(uklad->position());
            }
            // The time labels end in zero-width spaces that keep them apart;
            // what is drawn of them is the text before those.
            QString napis = tekst->toPlainText();
            napis.remove(QChar(0x200B));
            linie.setWidth(qMin(linie.width(), QFontMetricsF(tekst->font()).horizontalAdvance(napis)));
            rysunek.append({napis, na_stronie(widok, tresc, tekst->mapToScene(linie).boundingRect())});
        }
        QVERIFY2(rysunek.size() > 3, qPrintable(QString::number(rysunek.size())));
    }
    QList<QPair<QString, QRectF>> obok{{rozrzut->objectName(), QRectF(rozrzut->geometry())},
                                       {podsumowanie->objectName(), QRectF(podsumowanie->geometry())}};
    if (opis->isVisible())
        obok.append({opis->objectName(), QRectF(opis->geometry())});
    if (chart->legend()->isVisible())
        obok.append(
            {QStringLiteral("legend"), na_stronie(widok, tresc, chart->legend()->sceneBoundingRect())});
    // Nothing of it is cut off at the view's top or bottom edge, where the
    // summary and the check box lie.
    const QRectF w_widoku(widok->viewport()->mapTo(tresc, QPoint(0, 0)), widok->viewport()->size());
    for (const auto &[nazwa, prostokat] : rysunek) {
        QVERIFY2(prostokat.top() >= w_widoku.top() && prostokat.bottom() <= w_widoku.bottom(),
                 qPrintable(QStringLiteral("\"%1\" at %2 cut by the view at %3")
                                .arg(nazwa, opis_prostokata(prostokat), opis_prostokata(w_widoku))));
        for (const auto &[inny, miejsce] : obok)
            QVERIFY2(!prostokat.intersects(miejsce),
                     qPrintable(QStringLiteral("%1 at %2 over \"%3\" at %4")
                                    .arg(inny, opis_prostokata(miejsce), nazwa, opis_prostokata(prostokat))));
    }
}

void TestWyglad::pasek_w_dwoch_liniach_data()
{
    QTest::addColumn<QSize>("okno");
    QTest::addColumn<bool>("skrocony");  // the answer too long for the strip's lines
    QTest::newRow("okno jak otwarte") << QSize(754, 690) << true;
    QTest::newRow("szerokie okno") << QSize(1200, 690) << false;
}

// After a press at the default fonts the answer strip takes two lines at
// most, whatever the window's width: where the whole answer does not fit,
// its lines shorten and the tooltip holds the whole of it. The table's page
// shows the legend of its colours for this press's limits above the table,
// and no results page makes the results tab scroll.
void TestWyglad::pasek_w_dwoch_liniach()
{
    QFETCH(QSize, okno);
    QFETCH(bool, skrocony);
    const QSize ekran = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (ekran.width() < okno.width() + 40 || ekran.height() < okno.height() + 60)
        QSKIP("the screen is smaller than the window");
    form = otworz(10, false);
    QVERIFY(form);
    form->resize(okno);
    QTRY_COMPARE(form->size(), okno);
    widzet<QTabWidget>(*form, "tabWidget_2")->setCurrentWidget(widzet<QWidget>(*form, "tab_7"));
    auto *legenda = widzet<QLabel>(*form, "label_legenda");
    QVERIFY(!legenda->isVisible());
    // An evening into the night, with a country's limit, whose owner the
    // strip names where it has room.
    widzet<QComboBox>(*form, "comboBox_kraj")->setCurrentText(QStringLiteral("Polska"));
    widzet<QSpinBox>(*form, "spinBox_czas_godz")->setValue(21);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_dodaj"), Qt::LeftButton);
    widzet<QSpinBox>(*form, "spinBox_czas_godz")->setValue(23);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_dodaj"), Qt::LeftButton);
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_oblicz"), Qt::LeftButton);
    QCoreApplication::processEvents();

    auto *pasek = widzet<QLabel>(*form, "label_odpowiedz");
    const QString pelny = pasek->accessibleDescription();
    QVERIFY2(pelny.contains(QStringLiteral("(Polska)")) && pelny.contains(QStringLiteral("najwyżej")),
             qPrintable(pelny));
    const auto dwie_linie = [&] {
        return linie(pasek->text(), pasek->font(), pasek->contentsRect().width()).size() <= 2;
    };
    QTRY_VERIFY2(
        dwie_linie(),
        qPrintable(
            linie(pasek->text(), pasek->font(), pasek->contentsRect().width()).join(QLatin1Char('|'))));
    QCOMPARE(pasek->toolTip().isEmpty(), !skrocony);
    if (skrocony)
        QCOMPARE(pasek->toolTip(), pelny);
    QString widoczny = QTextDocumentFragment::fromHtml(pasek->text()).toPlainText();
    widoczny.remove(QChar(0x2060));
    widoczny.replace(QChar::LineSeparator, QLatin1Char('\n'));
    widoczny.replace(QChar::Nbsp, QLatin1Char(' '));
    QCOMPARE(widoczny == pelny, !skrocony);
    // Shortened, it still says when driving and when sober.
    QVERIFY2(widoczny.contains(QStringLiteral(" od: dzień ")) &&
                 widoczny.contains(QStringLiteral("Trzeźwy od: ")),
             qPrintable(widoczny));

    // The legend of this press's limits, over the table, and the table's
    // page in sight without scrolling the results tab.
    QVERIFY(legenda->isVisible());
    QVERIFY(legenda->geometry().bottom() < widzet<QWidget>(*form, "textBrowser_wynik")->geometry().top());
    QVERIFY2(legenda->text().contains(QStringLiteral("0.2")), qPrintable(legenda->text()));
    // Every results page in sight below the strip without scrolling the
    // results tab: the chart's page, whose summary may be taller than the
    // window, scrolls on its own, and leaves the other pages their height.
    auto *przewijanie = widzet<QScrollArea>(*form, "przewijanie_tab");
    auto *strony = widzet<QTabWidget>(*form, "tabWidget_2");
    for (const char *nazwa : {"tab_7", "tab_wykres", "tab_napoje"}) {
        strony->setCurrentWidget(widzet<QWidget>(*form, nazwa));
        QCoreApplication::processEvents();
        QVERIFY2(!przewijanie->verticalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("%1: the results tab %2 px high in a view of %3")
                                .arg(QLatin1String(nazwa))
                                .arg(przewijanie->widget()->height())
                                .arg(przewijanie->viewport()->height())));
    }
    strony->setCurrentWidget(widzet<QWidget>(*form, "tab_7"));
    // Another limit: the legend stays the table's until the next press
    // writes a table of it; "Kasuj" takes it away with the table.
    widzet<QComboBox>(*form, "comboBox_kraj")->setCurrentText(QStringLiteral("Własna wartość"));
    widzet<QDoubleSpinBox>(*form, "doubleSpinBox_dop_stez")->setValue(0.7);
    QTest::qWait(50);
    QVERIFY(legenda->isVisible());
    QVERIFY2(legenda->text().contains(QStringLiteral("0.2")) &&
                 !legenda->text().contains(QStringLiteral("0.7")),
             qPrintable(legenda->text()));
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_oblicz"), Qt::LeftButton);
    QVERIFY2(legenda->text().contains(QStringLiteral("0.7")) &&
                 !legenda->text().contains(QStringLiteral("0.2")),
             qPrintable(legenda->text()));
    QTest::mouseClick(widzet<QPushButton>(*form, "pushButton_kasuj"), Qt::LeftButton);
    QTRY_VERIFY(!legenda->isVisible());
    QVERIFY(pasek->toolTip().isEmpty());
}

QTEST_MAIN(TestWyglad)
#include "tst_wyglad.moc"
