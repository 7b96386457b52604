#include "form/wyglad_form1.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>

#include "form/pasek_postepu.h"
#include "model/czcionki.h"
#include "model/raport.h"
#include "model/wyglad.h"
#include "ui_form.h"

namespace {

// Widths of the default look, at the default program font.
constexpr int szerokosc_panelu = 350;
constexpr int szerokosc_oblicz = 250;

// The size the window opens with where the screen holds it.
constexpr QSize domyslny_rozmiar_okna(754, 690);

// Room for the window manager's frame before the window has one to measure:
// the same allowance the toolkit's own dialog placement makes.
constexpr int zapas_ramki_x = 10;
constexpr int zapas_ramki_y = 40;

// The least size of a scroll area's contents at (about) this width, below
// which it scrolls them: a minimum set on them overrides the one their
// layout asks for, as it does in a layout, and word-wrapped labels count
// with the height they take at that width.
QSize najmniejsza(const QScrollArea *obszar, int szerokosc)
{
    const QWidget *tresc = obszar->widget();
    QSize najmniej = tresc->minimumSizeHint();
    if (tresc->minimumWidth() > 0)
        najmniej.setWidth(tresc->minimumWidth());
    if (tresc->minimumHeight() > 0)
        najmniej.setHeight(tresc->minimumHeight());
    if (tresc->layout() && tresc->layout()->hasHeightForWidth())
        najmniej.setHeight(qMax(najmniej.height(), tresc->heightForWidth(qMax(szerokosc, najmniej.width()))));
    return najmniej;
}

// The text views show pages and tables in colours of their own (black text,
// red warnings, blue links, green and orange rows), made for a light page.
// Each gets a complete light palette of its own: the theme's where the theme
// is light, else the toolkit's plain light one, so a dark theme cannot put
// its light text on that page.
QPalette paleta_kartki(const QColor &tlo, const QColor &tlo_wylaczone)
{
    const QPalette motyw = QApplication::palette();
    const bool jasny = motyw.color(QPalette::Base).lightness() > motyw.color(QPalette::Text).lightness();
    const QPalette wzor = jasny ? motyw : QPalette(QColor(239, 239, 239));
    // Every colour set one by one, so none is taken from the theme.
    QPalette paleta;
    for (int grupa = 0; grupa < QPalette::NColorGroups; ++grupa) {
        const auto g = static_cast<QPalette::ColorGroup>(grupa);
        for (int rola = 0; rola < QPalette::NColorRoles; ++rola) {
            const auto r = static_cast<QPalette::ColorRole>(rola);
            paleta.setBrush(g, r, wzor.brush(g, r));
        }
        paleta.setColor(g, QPalette::Base, g == QPalette::Disabled ? tlo_wylaczone : tlo);
    }
    return paleta;
}

// A drop-down list as wide as its widest item, with room for its scroll bar
// when it has one.
void szerokosc_listy(QComboBox *lista)
{
    QAbstractItemView *widok = lista->view();
    widok->setFont(lista->font());
    int szerokosc = widok->sizeHintForColumn(0) + 2 * widok->frameWidth();
    if (lista->count() > lista->maxVisibleItems())
        szerokosc += widok->verticalScrollBar()->sizeHint().width();
    widok->setMinimumWidth(szerokosc);
}

// Works the window's layout out again at once, with every size hint asked
// anew. Layouts keep what their widgets told them until the event loop
// comes round, and on tabs not yet shown not even then.
void uniewaznij_uklad(QWidget *okno)
{
    for (QLayout *uklad : okno->findChildren<QLayout *>())
        uklad->invalidate();
    for (QWidget *widzet : okno->findChildren<QWidget *>())
        widzet->updateGeometry();
}

void przelicz_uklad(QWidget *okno)
{
    uniewaznij_uklad(okno);
    okno->layout()->activate();
}

// The width a combo box needs to show this item whole.
int szerokosc_z_pozycja(const QComboBox *lista, int pozycja)
{
    if (pozycja < 0 || pozycja >= lista->count())
        return 0;
    QStyleOptionComboBox opcja;
    opcja.initFrom(lista);
    opcja.editable = lista->isEditable();
    int tekst = lista->fontMetrics().horizontalAdvance(lista->itemText(pozycja));
    if (!lista->itemIcon(pozycja).isNull())
        tekst += lista->iconSize().width() + 4;
    const QSize zawartosc(tekst, qMax(lista->fontMetrics().height(), lista->iconSize().height()));
    return lista->style()->sizeFromContents(QStyle::CT_ComboBox, &opcja, zawartosc, lista).width();
}

// The least width at which a combo box's field holds this item's text
// whole, the icon beside it.
int szerokosc_dla_tekstu(const QComboBox *lista, int pozycja)
{
    if (pozycja < 0 || pozycja >= lista->count())
        return 0;
    int tekst = lista->fontMetrics().horizontalAdvance(lista->itemText(pozycja));
    if (!lista->itemIcon(pozycja).isNull())
        tekst += lista->iconSize().width() + 4;
    const int szerokosc = lista->minimumSizeHint().width();
    QStyleOptionComboBox opcja;
    opcja.initFrom(lista);
    opcja.editable = lista->isEditable();
    opcja.rect = QRect(0, 0, szerokosc, qMax(lista->height(), lista->minimumSizeHint().height()));
    const int pole = lista->style()
                         ->subControlRect(QStyle::CC_ComboBox, &opcja, QStyle::SC_ComboBoxEditField, lista)
                         .width();
    return szerokosc + qMax(0, tekst - pole);
}

// What a group box takes of its width for its frame and margins.
int obrzeze(const QWidget *ramka)
{
    const QMargins m = ramka->contentsMargins() + ramka->layout()->contentsMargins();
    return m.left() + m.right();
}

int szerokosc_paska(const QScrollArea *obszar)
{
    return obszar->verticalScrollBar()->sizeHint().width();
}

// The width the results view needs to show its table's heading whole, with
// its own scroll bar beside it.
int szerokosc_naglowka(const QTextBrowser *widok)
{
    QTextDocument dokument;
    dokument.setDefaultFont(widok->font());
    dokument.setDocumentMargin(widok->document()->documentMargin());
    dokument.setHtml(naglowek_tabeli_html());
    return qCeil(dokument.idealWidth()) + 2 * widok->frameWidth() +
           widok->verticalScrollBar()->sizeHint().width();
}

// The most of the window's width the results side may take for its table's
// heading; the panel keeps the rest.
constexpr double udzial_wynikow = 0.6;

}  // namespace

WygladOkna::WygladOkna(QDialog &okno_, Ui_Form &ui_, const std::optional<QRect> &geometria_okna_)
    : QObject(&okno_), okno(&okno_), ui(ui_), geometria_okna(geometria_okna_)
{
    const QPalette kartka = paleta_kartki(Qt::white, Qt::white);
    for (QTextBrowser *widok : okno->findChildren<QTextBrowser *>())
        widok->setPalette(kartka);
    // The results view keeps its own tint.
    ui.textBrowser_wynik->setPalette(paleta_kartki(QColor(232, 235, 246), QColor(244, 244, 244)));

    // The tabs and the input panel scroll where the window is too small for
    // them; their contents take the colour of the page around them.
    for (QScrollArea *obszar : okno->findChildren<QScrollArea *>()) {
        obszar->viewport()->setAutoFillBackground(false);
        obszar->widget()->setAutoFillBackground(false);
    }
    connect(ui.przewijanie_panelu->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &WygladOkna::dopasuj_panel);

    // The progress text shortens where the bar is too narrow for it.
    ustaw_teksty_paska(ui.progressBar, {ui.progressBar->format(), QStringLiteral("%p%")});
    // A box grows to the item chosen in it, once the choice has set the
    // fields it fills (whose texts change their widths too); the window
    // stays where it is and at its size, its fields taking the room inside.
    for (QComboBox *lista :
         {ui.comboBox_ilosc, ui.comboBox_zawartosc, ui.comboBox_kraj, ui.comboBox_czas_wchlaniania})
        connect(
            lista, &QComboBox::currentIndexChanged, this,
            [this] {
                okno_stoi = true;
                dopasuj_do_czcionki();
                okno_stoi = false;
            },
            Qt::QueuedConnection);

    dopasuj_do_czcionki();
}

void WygladOkna::dopasuj_do_czcionki()
{
    const QScopedValueRollback<bool> dopasowanie(w_dopasowaniu, true);
    const QFont czcionka = ui.groupBox_5->font();
    QFont domyslna = czcionka;
    domyslna.setPointSize(domyslna_czcionka_programu);
    const double znak = QFontMetricsF(czcionka).averageCharWidth();
    const double znak_domyslny = QFontMetricsF(domyslna).averageCharWidth();
    const bool wieksza = znak > znak_domyslny;
    ui.pushButton_oblicz->setMaximumWidth(szerokosc_dla_czcionki(szerokosc_oblicz, znak, znak_domyslny));

    // A spin box keeps the width the form gave it, and with a larger font
    // gets what its longest number needs with its unit.
    for (QAbstractSpinBox *pole : okno->findChildren<QAbstractSpinBox *>()) {
        QVariant wlasna = pole->property("wyliczak_szerokosc_formularza");
        if (!wlasna.isValid()) {
            wlasna = pole->minimumWidth();
            pole->setProperty("wyliczak_szerokosc_formularza", wlasna);
        }
        pole->setMinimumWidth(qMax(wlasna.toInt(), wieksza ? pole->sizeHint().width() : 0));
    }

    for (QComboBox *lista :
         {ui.comboBox_ilosc, ui.comboBox_zawartosc, ui.comboBox_kraj, ui.comboBox_czas_wchlaniania}) {
        szerokosc_listy(lista);
        // The boxes show the item they show now whole, and with a larger
        // font "Własna wartość" too; the default look keeps its own widths
        // where they hold the item.
        lista->setMinimumWidth(0);
        lista->setMinimumWidth(
            qMax(lista->minimumSizeHint().width(), qMax(szerokosc_dla_tekstu(lista, lista->currentIndex()),
                                                        wieksza ? szerokosc_z_pozycja(lista, 0) : 0)));
    }

    dopasuj_szerokosc_panelu();
    // A hidden window's layouts are not worked out yet; it is fitted when
    // it is shown.
    if (okno->isVisible()) {
        dopasuj_okno();
        // And the scroll areas' contents at once too, with what every field
        // asks for now: their layouts would otherwise come round to it
        // only with the event loop, from sizes remembered before.
        uniewaznij_uklad(okno);
        okno->layout()->activate();
        // Parents before their children, as findChildren() lists them.
        for (QWidget *widzet : okno->findChildren<QWidget *>()) {
            if (auto *przewijanie = qobject_cast<QScrollArea *>(widzet)) {
                QEvent prosba(QEvent::LayoutRequest);
                QCoreApplication::sendEvent(przewijanie, &prosba);
            }
            if (widzet->layout())
                widzet->layout()->activate();
        }
    }
}

// The panel's width grows in proportion to the font, and at least as far
// as its fields need with a larger font or in the short arrangement.
void WygladOkna::dopasuj_szerokosc_panelu()
{
    QFont domyslna = ui.groupBox_5->font();
    domyslna.setPointSize(domyslna_czcionka_programu);
    const double znak = QFontMetricsF(ui.groupBox_5->font()).averageCharWidth();
    const double znak_domyslny = QFontMetricsF(domyslna).averageCharWidth();
    int panel = szerokosc_dla_czcionki(szerokosc_panelu, znak, znak_domyslny);
    bool szersze_listy = false;
    for (const QComboBox *lista : {ui.comboBox_ilosc, ui.comboBox_zawartosc, ui.comboBox_czas_wchlaniania})
        szersze_listy = szersze_listy || lista->minimumWidth() > lista->minimumSizeHint().width();
    if (znak > znak_domyslny || panel_zwarty || szersze_listy) {
        QWidget *pola = ui.przewijanie_panelu->widget();
        pola->setMinimumWidth(0);
        ui.groupBox->setMaximumWidth(QWIDGETSIZE_MAX);
        ui.groupBox_2->setMaximumWidth(QWIDGETSIZE_MAX);
        przelicz_uklad(pola);
        panel = qMax(panel, pola->layout()->minimumSize().width() + obrzeze(ui.groupBox_5));
    }
    ui.groupBox->setMaximumWidth(panel);
    ui.groupBox_2->setMaximumWidth(panel);
    dopasuj_panel();
}

// The panel stands at its width limit, as it always stood at its 350
// pixels in the default look (which squeeze its fields a little, as they
// always did), with its scroll bar's width on top while that is shown.
// Where the screen leaves it less, its fields scroll sideways rather than
// shrink.
void WygladOkna::dopasuj_panel()
{
    QWidget *pola = ui.przewijanie_panelu->widget();
    const int granica = ui.groupBox->maximumWidth();
    // A hidden window has not laid out its scroll areas yet; what their bars
    // show then means nothing, and the first showing reports it anew.
    const int pasek = okno->isVisible() && ui.przewijanie_panelu->verticalScrollBar()->maximum() > 0
                          ? szerokosc_paska(ui.przewijanie_panelu)
                          : 0;
    int szerokosc_pol = granica - obrzeze(ui.groupBox_5);
    // A bar that comes later, outside a fit (with a line under the fields),
    // takes its width from the fields rather than widen the window: once the
    // panel's layout has given it its width, and where the screen leaves the
    // fields their whole width (elsewhere they scroll sideways anyway).
    if (pasek > 0 && !w_dopasowaniu && szerokosc_pol + pasek <= miejsce_panelu &&
        ui.przewijanie_panelu->width() >= ui.przewijanie_panelu->minimumWidth()) {
        const int obok_paska =
            ui.przewijanie_panelu->width() - 2 * ui.przewijanie_panelu->frameWidth() - pasek;
        szerokosc_pol = qMax(0, qMin(szerokosc_pol, obok_paska));
    }
    pola->setMinimumWidth(szerokosc_pol);
    ui.groupBox_5->setMaximumWidth(granica + pasek);
    ui.przewijanie_panelu->setMinimumWidth(qMin(pola->minimumWidth() + pasek, miejsce_panelu));
}

// On a short screen "Kasuj wszystkie napoje" stands beside "Dodaj ten
// napój" and the height beside the weight, so the drinks list keeps its
// lines in sight; elsewhere each has its row as the form made it.
void WygladOkna::uloz_panel(bool zwarty)
{
    if (zwarty == panel_zwarty)
        return;
    panel_zwarty = zwarty;
    const QBoxLayout::Direction kierunek = zwarty ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    ui.uklad_przyciskow_listy->setDirection(kierunek);
    ui.uklad_wagi_wzrostu->setDirection(kierunek);
    // The layouts around them still hold the sizes of the other arrangement.
    uniewaznij_uklad(okno);
    dopasuj_szerokosc_panelu();
}

void WygladOkna::dopasuj_okno()
{
    const QScopedValueRollback<bool> dopasowanie(w_dopasowaniu, true);
    const QScreen *ekran = okno->screen();
    const QRect obszar_ekranu = ekran ? ekran->availableGeometry() : QRect();
    QSize ramka = okno->frameGeometry().size() - okno->size();
    // Before the window manager has framed the window, the allowance the
    // toolkit's own placement of dialogs makes.
    if (ramka.isEmpty())
        ramka = QSize(zapas_ramki_x, zapas_ramki_y);
    const QSize miejsce = obszar_ekranu.size() - ramka;
    // Where the window stays as it is, the width it has now is all the
    // panel and the tabs may share.
    const QRect stare = okno->geometry();
    const int szerokosc = okno_stoi ? qMin(miejsce.width(), stare.width()) : miejsce.width();
    // Where the window's own size does not fit, it takes the whole screen,
    // so the results get the width the panel leaves.
    const bool maly_ekran = ekran && (miejsce.width() < domyslny_rozmiar_okna.width() ||
                                      miejsce.height() < domyslny_rozmiar_okna.height());
    // A place kept from the last run, which fits the screen, wins.
    const bool caly_ekran = maly_ekran && !geometria_okna;

    // First the window grows, as far as it needs, to show every field whole,
    // as it did before it could scroll; then it is taken back inside the
    // screen where that is too much.
    QList<QScrollArea *> obszary;
    for (int i = 0; i < ui.tabWidget->count(); ++i) {
        if (auto *obszar =
                ui.tabWidget->widget(i)->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly))
            obszary.append(obszar);
    }
    int zakladki = 0;
    int zakladki_z_naglowkiem = 0;
    // A screen too short for the panel as it stands gets the panel's short
    // arrangement, at the fonts up to the default one and where the screen
    // is as wide as the window's own size: elsewhere its wider rows would
    // only trade the height for sideways scrolling.
    QFont domyslna = ui.groupBox_5->font();
    domyslna.setPointSize(domyslna_czcionka_programu);
    const bool moze_zwarty = QFontMetricsF(ui.groupBox_5->font()).averageCharWidth() <=
                                 QFontMetricsF(domyslna).averageCharWidth() &&
                             miejsce.width() >= domyslny_rozmiar_okna.width();
    for (const bool zwarty : {false, true}) {
        uloz_panel(zwarty);
        // With every size hint asked anew: a page not shown yet keeps those
        // of before its font.
        uniewaznij_uklad(okno);
        for (QScrollArea *obszar : obszary)
            obszar->setMinimumSize(najmniejsza(obszar, obszar->width()));
        miejsce_panelu = QWIDGETSIZE_MAX;
        dopasuj_panel();
        ui.przewijanie_panelu->setMinimumHeight(
            najmniejsza(ui.przewijanie_panelu, ui.przewijanie_panelu->widget()->minimumWidth()).height());
        ui.tabWidget->setMinimumWidth(0);
        przelicz_uklad(okno);
        zakladki = ui.tabWidget->minimumSizeHint().width();
        const int wysokosc = okno->minimumSize().height();
        // Asked of the layouts without letting the window grow to it.
        ui.textBrowser_wynik->setMinimumWidth(szerokosc_naglowka(ui.textBrowser_wynik));
        uniewaznij_uklad(okno);
        for (QScrollArea *obszar : obszary)
            obszar->setMinimumSize(najmniejsza(obszar, obszar->width()));
        uniewaznij_uklad(okno);
        zakladki_z_naglowkiem = ui.tabWidget->minimumSizeHint().width();
        ui.textBrowser_wynik->setMinimumWidth(0);
        for (QScrollArea *obszar : obszary)
            obszar->setMinimumSize(0, 0);
        ui.przewijanie_panelu->setMinimumHeight(0);
        if (!ekran || !moze_zwarty || wysokosc <= miejsce.height())
            break;
    }
    if (!ekran)
        return;

    // The tabs keep the width their pages need, but no more than a third of
    // the screen; the panel with the buttons has the rest, and where that is
    // less than its fields' width, they scroll sideways. On a screen too
    // small for the window's own size, the results also get the width of
    // their table's heading.
    int zakladki_najmniej = qMin(zakladki, miejsce.width() / 3);
    if (maly_ekran) {
        // Never so much that the panel's buttons, one below the other, lose
        // their width.
        const QMargins m = okno->layout()->contentsMargins();
        const int przyciski = qMax(ui.pushButton_oblicz->minimumSizeHint().width(),
                                   ui.pushButton_koniec->minimumSizeHint().width()) +
                              obrzeze(ui.groupBox_5) + m.left() + m.right() + okno->layout()->spacing();
        zakladki_najmniej =
            qMax(zakladki_najmniej,
                 std::min({zakladki_z_naglowkiem, static_cast<int>(miejsce.width() * udzial_wynikow),
                           miejsce.width() - przyciski}));
    }
    ui.tabWidget->setMinimumWidth(zakladki_najmniej);
    ui.przewijanie_panelu->setMinimumWidth(0);
    ui.groupBox_5->setMinimumWidth(0);
    ui.hboxLayout22->setDirection(QBoxLayout::LeftToRight);
    przelicz_uklad(okno);
    int bez_panelu = okno->minimumSize().width() - ui.groupBox_5->minimumSizeHint().width();
    miejsce_panelu = qMax(0, szerokosc - bez_panelu - obrzeze(ui.groupBox_5));
    dopasuj_panel();
    przelicz_uklad(okno);
    // What the panel's fields need more in a window that stays as it is
    // comes from the tabs, whose pages scroll sideways where that is too
    // little, rather than the panel's fields scrolling; what the screen
    // already denied them stays as it was.
    const int brak =
        ui.groupBox_5->maximumWidth() - obrzeze(ui.groupBox_5) - ui.przewijanie_panelu->minimumWidth();
    if (!okno_stoi)
        brak_panelu = brak;
    else if (brak > brak_panelu) {
        ui.tabWidget->setMinimumWidth(qMax(0, zakladki_najmniej - (brak - brak_panelu)));
        przelicz_uklad(okno);
        bez_panelu = okno->minimumSize().width() - ui.groupBox_5->minimumSizeHint().width();
        miejsce_panelu = qMax(0, szerokosc - bez_panelu - obrzeze(ui.groupBox_5));
        dopasuj_panel();
        przelicz_uklad(okno);
    }
    // At the largest fonts the panel's title and its button row are wider
    // than the screen: "Koniec" goes below "Oblicz", and the title is cut
    // at the panel's edge.
    if (okno->minimumSize().width() > szerokosc) {
        ui.hboxLayout22->setDirection(QBoxLayout::TopToBottom);
        const int przyciski = ui.hboxLayout22->minimumSize().width() + obrzeze(ui.groupBox_5);
        ui.groupBox_5->setMinimumWidth(qMax(przyciski, szerokosc - bez_panelu));
        przelicz_uklad(okno);
    }
    // The layout grew the window to what was asked of it on the way.
    if (okno_stoi) {
        if (okno->geometry() != stare)
            okno->setGeometry(stare);
        return;
    }

    const QSize rozmiar =
        (caly_ekran ? miejsce : okno->size().boundedTo(miejsce)).expandedTo(okno->minimumSize());
    QPoint polozenie = okno->frameGeometry().topLeft();
    if (caly_ekran && rozmiar == miejsce) {
        okno->resize(rozmiar);
        polozenie = obszar_ekranu.topLeft();
    } else if (rozmiar != okno->size()) {
        // Taken back from a size the screen could not hold: in its middle.
        okno->resize(rozmiar);
        polozenie =
            obszar_ekranu.center() - QPoint((rozmiar + ramka).width() / 2, (rozmiar + ramka).height() / 2);
    }
    const QRect ramka_okna(polozenie, rozmiar + ramka);
    const int x =
        qMax(obszar_ekranu.left(), qMin(ramka_okna.left(), obszar_ekranu.right() + 1 - ramka_okna.width()));
    const int y =
        qMax(obszar_ekranu.top(), qMin(ramka_okna.top(), obszar_ekranu.bottom() + 1 - ramka_okna.height()));
    if (QPoint(x, y) != okno->frameGeometry().topLeft())
        okno->move(x, y);

    // The place kept from the last run comes back as the user left it, once
    // the fields have had their fit: the window grows to them on the way,
    // which a kept size the screen holds and the layout allows undoes.
    if (geometria_okna && !miejsce_przywrocone && okno->isVisible()) {
        miejsce_przywrocone = true;
        const QRect &zachowane = *geometria_okna;
        if (obszar_ekranu.contains(zachowane) && zachowane.width() >= okno->minimumWidth() &&
            zachowane.height() >= okno->minimumHeight() && zachowane != okno->geometry())
            okno->setGeometry(zachowane);
    }
}
