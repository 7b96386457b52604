#include "form/klawiatura_form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBox>

#include <QDialog>

#include "ui_form.h"

namespace {

// Enter pressed in a field of the window that did not use it itself
// presses "Oblicz"; in a font size field it applies that size. A text view
// keeps it to itself (a link it has selected takes it before it gets here),
// and an open drop-down list never lets it out.
class EnterOblicza : public QObject
{
public:
    EnterOblicza(QObject *rodzic, QPushButton *oblicz_, QList<QPair<QSpinBox *, QPushButton *>> rozmiary_)
        : QObject(rodzic), oblicz(oblicz_), rozmiary(std::move(rozmiary_))
    {
    }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress)
            return QObject::eventFilter(obiekt, zdarzenie);
        const auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
        const bool enter =
            (klawisz->key() == Qt::Key_Return && klawisz->modifiers() == Qt::NoModifier) ||
            (klawisz->key() == Qt::Key_Enter && (klawisz->modifiers() & ~Qt::KeypadModifier) == 0);
        if (!enter)
            return false;
        // The field of this window that has (or will have) the focus.
        QWidget *fokus = static_cast<QWidget *>(obiekt)->window()->focusWidget();
        for (QWidget *w = fokus; w; w = w->parentWidget()) {
            if (qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
                qobject_cast<QAbstractItemView *>(w))
                return true;
            if (qobject_cast<QPushButton *>(w))
                return false;
        }
        for (const auto &[pole, ok] : rozmiary) {
            if (fokus && (fokus == pole || pole->isAncestorOf(fokus))) {
                ok->click();
                return true;
            }
        }
        if (oblicz->isEnabled() && oblicz->isVisible())
            oblicz->click();
        return true;
    }

private:
    QPushButton *oblicz;
    QList<QPair<QSpinBox *, QPushButton *>> rozmiary;
};

// A name for every field and view, for screen readers.
void nazwij_pola(const QWidget &okno, Ui_Form &ui)
{
    // A screen reader names a field after the label that stands before it.
    const QPair<QLabel *, QWidget *> etykiety[] = {
        {ui.label, ui.spinBox_waga},
        {ui.label_9, ui.spinBox_wzrost},
        {ui.label_3, ui.comboBox_ilosc},
        {ui.label_zawartosc, ui.comboBox_zawartosc},
        {ui.label_7, ui.spinBox_czas_dzien},
        {ui.label_15, ui.spinBox_czas_godz},
        {ui.label_4, ui.spinBox_dl_pic},
        {ui.label_8, ui.spinBox_czas_dzien_2},
        {ui.label_19, ui.spinBox_czas_godz_2},
        {ui.label_11, ui.comboBox_kraj},
        {ui.label_14, ui.doubleSpinBox_dawka_smiertelna},
        {ui.label_22, ui.spinBox_czas_kieliszki},
        {ui.label_17, ui.spinBox_cz_wy_wi},
        {ui.label_18, ui.spinBox_cz_pr_wi},
        {ui.label_6, ui.spinBox_co_ile},
        {ui.label_2, ui.doubleSpinBox_prom_na_godz},
        {ui.label_20, ui.doubleSpinBox_maxg_na_godz},
    };
    for (const auto &[etykieta, pole] : etykiety)
        etykieta->setBuddy(pole);

    // Where the label alone does not say it (a second field of its row, a
    // bare "Wielkość:" or "godzina"), the name says what the field holds.
    const QPair<QWidget *, const char *> nazwy[] = {
        {ui.comboBox_ilosc, "Ilość napoju"},
        {ui.comboBox_zawartosc, "Zawartość alkoholu"},
        {ui.comboBox_kraj, "Dopuszczalna zawartość we krwi – kraj"},
        {ui.comboBox_kierowca, "Dopuszczalna zawartość we krwi – kierowca"},
        {ui.spinBox_ilosc, "Ilość napoju w mililitrach"},
        {ui.doubleSpinBox_zawartosc, "Zawartość alkoholu w procentach"},
        {ui.spinBox_czas_dzien, "Dzień rozpoczęcia picia"},
        {ui.spinBox_czas_godz, "Godzina rozpoczęcia picia"},
        {ui.spinBox_czas_min, "Minuty rozpoczęcia picia"},
        {ui.comboBox_czas_wchlaniania, "Napełnienie żołądka"},
        {ui.spinBox_cz_wchl_godz, "Czas wchłaniania, godziny"},
        {ui.spinBox_cz_wchl_min, "Czas wchłaniania, minuty"},
        {ui.spinBox_czas_dzien_2, "Dzień wytrzeźwienia"},
        {ui.spinBox_czas_godz_2, "Godzina wytrzeźwienia"},
        {ui.spinBox_czas_min_2, "Minuty wytrzeźwienia"},
        {ui.doubleSpinBox_dop_stez, "Dopuszczalna zawartość we krwi w promilach"},
        {ui.spinBox_cz_wy_wi, "Wielkość czcionki wyników"},
        {ui.spinBox_cz_pr_wi, "Wielkość czcionki programu"},
        {ui.doubleSpinBox_prom_na_godz, "Stała szybkość usuwania w promilach na godzinę"},
        {ui.doubleSpinBox_maxg_na_godz, "Maksymalna szybkość usuwania w gramach na godzinę"},
        {ui.textBrowser_wynik, "Wyniki"},
        {ui.textBrowser_napoje, "Wypite napoje"},
        {ui.tableView_napoje, "Tabela wypitych napojów"},
        {ui.chartView_wykres, "Wykres stężenia alkoholu we krwi"},
    };
    for (const auto &[pole, nazwa] : nazwy)
        pole->setAccessibleName(QString::fromUtf8(nazwa));
    const QPair<QWidget *, const char *> opisy[] = {
        {ui.pushButton_ok_wy, "Ustawia wielkość czcionki wyników"},
        {ui.pushButton_ok_pr, "Ustawia wielkość czcionki programu"},
        {ui.textBrowser_wynik,
         "Stężenie alkoholu we krwi godzina po godzinie albo odpowiedź, ile możesz wypić"},
        {ui.textBrowser_napoje, "Napoje dodane do tej imprezy"},
        {ui.tableView_napoje, "Każdy napój w wierszu; wartości można zmieniać, a napój usunąć"},
    };
    for (const auto &[pole, opis] : opisy)
        pole->setAccessibleDescription(QString::fromUtf8(opis));

    // Each information page is named after its heading in the tool box.
    for (QToolBox *strony : okno.findChildren<QToolBox *>()) {
        for (int i = 0; i < strony->count(); ++i) {
            for (QTextBrowser *widok : strony->widget(i)->findChildren<QTextBrowser *>())
                widok->setAccessibleName(strony->itemText(i));
        }
    }
}

}  // namespace

void przygotuj_klawiature(QDialog &okno, Ui_Form &ui)
{
    nazwij_pola(okno, ui);
    ui.pushButton_oblicz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    ui.pushButton_oblicz->setToolTip(
        QStringLiteral("%1 (%2)").arg(ui.pushButton_oblicz->toolTip(),
                                      ui.pushButton_oblicz->shortcut().toString(QKeySequence::NativeText)));
    ui.pushButton_oblicz->setDefault(true);
    // Watched on the window and on every container on the way to it, since
    // under some desktop themes a container keeps an Enter its field let pass.
    auto *enter = new EnterOblicza(
        &okno, ui.pushButton_oblicz,
        {{ui.spinBox_cz_pr_wi, ui.pushButton_ok_pr}, {ui.spinBox_cz_wy_wi, ui.pushButton_ok_wy}});
    okno.installEventFilter(enter);
    for (QWidget *w : okno.findChildren<QWidget *>()) {
        if (w->focusPolicy() == Qt::NoFocus)
            w->installEventFilter(enter);
    }

    // Tab goes through the panel as it reads, top to bottom and left to
    // right, to "Oblicz" and "Koniec", then on to the tabs beside it.
    QWidget *const panel[] = {
        ui.radioButton_m,
        ui.radioButton_k,
        ui.spinBox_waga,
        ui.spinBox_wzrost,
        ui.comboBox_ilosc,
        ui.spinBox_ilosc,
        ui.comboBox_zawartosc,
        ui.doubleSpinBox_zawartosc,
        ui.spinBox_czas_dzien,
        ui.spinBox_czas_godz,
        ui.spinBox_czas_min,
        ui.spinBox_dl_pic,
        ui.comboBox_czas_wchlaniania,
        ui.spinBox_cz_wchl_godz,
        ui.spinBox_cz_wchl_min,
        ui.tabWidget_3,
        ui.pushButton_dodaj,
        ui.pushButton_kasuj,
        ui.textBrowser_napoje,
        ui.comboBox_cel,
        ui.spinBox_czas_dzien_2,
        ui.spinBox_czas_godz_2,
        ui.spinBox_czas_min_2,
        ui.pushButton_oblicz,
        ui.pushButton_koniec,
    };
    QList<QWidget *> kolejnosc(std::begin(panel), std::end(panel));
    for (QWidget *w = okno.nextInFocusChain(); w != &okno; w = w->nextInFocusChain()) {
        if (!kolejnosc.contains(w))
            kolejnosc.append(w);
    }
    for (int i = 1; i < kolejnosc.size(); ++i)
        QWidget::setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
    // The window opens with the first field of the form in focus: the sex
    // that is chosen.
    (ui.radioButton_k->isChecked() ? ui.radioButton_k : ui.radioButton_m)->setFocus();
}
