#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include <cmath>
#include <memory>

#include "form/czcionki_form1.h"
#include "form/form1.h"
#include "form/tlumaczenia_qt.h"
#include "formularz_testowy.h"
#include "model/wyglad.h"

// The window on the screen the test runs on (ctest runs this program on a
// 1280 x 1024 screen, at twice the scale there, on 1366 x 768 at 1.25 and
// under the dark GTK theme), with program fonts across the size field's
// range, in the theme's palette and a dark one.

namespace {

template <typename T>
T *znajdz(const QWidget &okno, const char *nazwa)
{
    return okno.findChild<T *>(QString::fromLatin1(nazwa));
}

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
    void okno_na_ekranie_data();
    void okno_na_ekranie();
    void najmniejsze_okno();
    void domyslny_wyglad_bez_przewijania();
    void czytelne_wyniki_data();
    void czytelne_wyniki();
    void listy_rozwijane_data();
    void listy_rozwijane();
    void menu_po_polsku();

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
    QFile::remove(QStringLiteral("wyliczak.rc"));
}

void TestWyglad::cleanup()
{
    form.reset();
    QApplication::setPalette(paleta_motywu);
    QFile::remove(QStringLiteral("wyliczak.rc"));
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
    okno->show();
    if (!QTest::qWaitForWindowExposed(okno.get()))
        return nullptr;
    if (!z_pliku) {
        znajdz<QSpinBox>(*okno, "spinBox_cz_pr_wi")->setValue(czcionka);
        QTest::mouseClick(znajdz<QPushButton>(*okno, "pushButton_ok_pr"), Qt::LeftButton);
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
    QCOMPARE(czcionka_programu.pointSize(), czcionka);
    // Where "Koniec" alone and the tab titles are wider than the screen,
    // there is nothing to fit.
    const int najwezsze = znajdz<QPushButton>(*form, "pushButton_koniec")->sizeHint().width() +
                          znajdz<QTabWidget>(*form, "tabWidget")->minimumSizeHint().width() + 80;
    const int przycisk = znajdz<QPushButton>(*form, "pushButton_koniec")->sizeHint().height();
    if (najwezsze > form->screen()->availableGeometry().width() ||
        4 * przycisk > form->screen()->availableGeometry().height())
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
        auto *przycisk = znajdz<QPushButton>(*form, nazwa);
        const QRect caly(przycisk->mapTo(form.get(), QPoint(0, 0)), przycisk->size());
        QVERIFY2(form->rect().contains(caly), nazwa);
        QCOMPARE(widoczny(przycisk), caly);
        // Its text fits.
        QVERIFY2(przycisk->width() >= przycisk->minimumSizeHint().width(), nazwa);
    }

    // The panel's fields are never squeezed; where the window is too small
    // for them, they scroll.
    QString bledy = scisniete(znajdz<QGroupBox>(*form, "groupBox_5"));
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy));

    // Nor are those of the settings page below what its layout asks for;
    // its last button can be scrolled into sight.
    znajdz<QTabWidget>(*form, "tabWidget")->setCurrentWidget(znajdz<QWidget>(*form, "tab_6"));
    QCoreApplication::processEvents();
    bledy = scisniete(znajdz<QWidget>(*form, "tab_6"), true);
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy));
    auto *zapisz = znajdz<QPushButton>(*form, "pushButton_zapisz");
    auto *przewijanie = znajdz<QWidget>(*form, "tab_6")->findChild<QScrollArea *>();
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
        auto *przycisk = znajdz<QPushButton>(*form, nazwa);
        QCOMPARE(widoczny(przycisk), QRect(przycisk->mapTo(form.get(), QPoint(0, 0)), przycisk->size()));
    }
    QString bledy = scisniete(znajdz<QGroupBox>(*form, "groupBox_5"));
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy));

    auto *zakladki = znajdz<QTabWidget>(*form, "tabWidget");
    zakladki->setCurrentWidget(znajdz<QWidget>(*form, "tab_6"));
    QCoreApplication::processEvents();
    bledy = scisniete(znajdz<QWidget>(*form, "tab_6"), true);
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
    QCOMPARE(znajdz<QGroupBox>(*form, "groupBox_5")->width(), 350);
    auto *zakladki = znajdz<QTabWidget>(*form, "tabWidget");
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
    znajdz<QTabWidget>(*form, "tabWidget_3")->setCurrentIndex(strona);
    znajdz<QSpinBox>(*form, "spinBox_czas_dzien_2")->setValue(2);
    QTest::mouseClick(znajdz<QPushButton>(*form, "pushButton_oblicz"), Qt::LeftButton);
    QCoreApplication::processEvents();

    auto *wynik = znajdz<QTextBrowser>(*form, "textBrowser_wynik");
    for (const QString &tekst : teksty) {
        const double k = kontrast_tekstu(wynik, tekst);
        QVERIFY2(
            k >= 0,
            qPrintable(QStringLiteral("no \"%1\" in the results:\n%2").arg(tekst, wynik->toPlainText())));
        QVERIFY2(k >= 4.5, qPrintable(QStringLiteral("\"%1\" at %2 : 1").arg(tekst).arg(k, 0, 'f', 2)));
    }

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
    if (auto *zakladki = znajdz<QTabWidget>(*form, "tabWidget"); nazwa == QLatin1String("comboBox_kraj"))
        zakladki->setCurrentWidget(znajdz<QWidget>(*form, "tab_6"));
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

// The toolkit's own menus speak Polish.
void TestWyglad::menu_po_polsku()
{
    QVERIFY(zaladuj_tlumaczenia_qt(*qApp));
    form = otworz(10, false);
    QVERIFY(form);
    const std::unique_ptr<QMenu> menu(
        znajdz<QTextBrowser>(*form, "textBrowser_wynik")->createStandardContextMenu());
    QStringList teksty;
    for (const QAction *akcja : menu->actions())
        teksty << akcja->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(teksty.contains(QStringLiteral("Zaznacz wszystko")),
             qPrintable(teksty.join(QStringLiteral(", "))));
    QVERIFY2(!teksty.contains(QStringLiteral("Select All")), qPrintable(teksty.join(QStringLiteral(", "))));

    auto *pole = znajdz<QSpinBox>(*form, "spinBox_waga")->findChild<QLineEdit *>();
    const std::unique_ptr<QMenu> menu_pola(pole->createStandardContextMenu());
    QStringList teksty_pola;
    for (const QAction *akcja : menu_pola->actions())
        teksty_pola << akcja->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(teksty_pola.contains(QStringLiteral("Skopiuj")),
             qPrintable(teksty_pola.join(QStringLiteral(", "))));
    // The program's own texts stay as they are.
    QCOMPARE(znajdz<QPushButton>(*form, "pushButton_oblicz")->text(), QStringLiteral("Oblicz"));
}

QTEST_MAIN(TestWyglad)
#include "tst_wyglad.moc"
