/*
 * Watches the spin boxes named in `pola_zakresow` and tells in one red line why typed input was
 * not taken. The event filter judges a digit before the field gets it, and the whole text on Enter
 * or loss of focus. `powiedz` shows the note, tints the field and starts the timer, and `ukryj`
 * undoes all of that. A refused text also sets `swieza_odmowa`, which `zatrzymuje` reads to hold
 * back a press. The filter consumes no event, so the fields keep their own editing.
 */
#include "form/straznik_pol.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>

#include <optional>

#include "form/zakresy_form1.h"
#include "model/pola_czasu.h"
#include "model/zakresy.h"

namespace {

// Matches by object name, so a renamed widget silently loses its range check; null means the field
// is not in the table.
const Zakres *zakres_pola(const QAbstractSpinBox *pole)
{
    for (const PoleZakresu &p : pola_zakresow) {
        if (pole->objectName() == QLatin1String(p.nazwa))
            return &zakres(p.wielkosc);
    }
    return nullptr;
}

double wartosc(const QAbstractSpinBox *pole)
{
    if (auto *calkowite = qobject_cast<const QSpinBox *>(pole))
        return calkowite->value();
    if (auto *dziesietne = qobject_cast<const QDoubleSpinBox *>(pole))
        return dziesietne->value();
    return 0;
}

// "Waga: od 1 do 500 kg". The fields of a time and the minutes of the
// absorption reach a little past the clock only so their arrows carry; the
// user is told the clock's range.
QString zakres_slowami(const Zakres &z)
{
    double najmniej = z.najmniej;
    double najwiecej = z.najwiecej;
    if (z.wielkosc == Wielkosc::godzina) {
        najmniej = 0;
        najwiecej = 23;
    } else if (z.wielkosc == Wielkosc::minuta || z.wielkosc == Wielkosc::wchlanianie_minuty) {
        najmniej = 0;
        najwiecej = 59;
    }
    // The lower bound gets its decimal comma here and no unit; the upper one takes its unit from
    // `z_jednostka`.
    QString od = QString::number(najmniej, 'f', z.miejsca);
    od.replace(QLatin1Char('.'), QLatin1Char(','));
    return QString::fromUtf8(z.nazwa) + QStringLiteral(": od ") + od + QStringLiteral(" do ") +
           z_jednostka(z.wielkosc, najwiecej);
}

// The number a field's text stands for, its prefix and unit aside.
std::optional<double> liczba_w_tekscie(const QAbstractSpinBox *pole, QString tekst)
{
    QString przedrostek;
    QString przyrostek;
    if (auto *calkowite = qobject_cast<const QSpinBox *>(pole)) {
        przedrostek = calkowite->prefix();
        przyrostek = calkowite->suffix();
    } else if (auto *dziesietne = qobject_cast<const QDoubleSpinBox *>(pole)) {
        przedrostek = dziesietne->prefix();
        przyrostek = dziesietne->suffix();
    }
    // An empty prefix or suffix matches too and removes nothing.
    if (tekst.startsWith(przedrostek))
        tekst.remove(0, przedrostek.size());
    if (tekst.endsWith(przyrostek))
        tekst.chop(przyrostek.size());
    tekst = tekst.trimmed();
    tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double liczba = tekst.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return liczba;
}

}  // namespace

StraznikPol::StraznikPol(QWidget *formularz_, QBoxLayout *panel)
    : QObject(formularz_), formularz(formularz_), linia(new QLabel(formularz_))
{
    linia->setObjectName(QStringLiteral("label_uwaga_pola"));
    linia->setAccessibleName(QStringLiteral("Uwaga o wpisanej wartości"));
    linia->setWordWrap(true);
    linia->setTextInteractionFlags(Qt::TextSelectableByMouse);
    linia->setStyleSheet(QStringLiteral("color: #b00000;"));
    linia->hide();
    // Above the panel's last item; in an empty panel the index is -1, which Qt takes as the end.
    if (panel)
        panel->insertWidget(panel->count() - 1, linia);

    zegar.setSingleShot(true);
    zegar.setInterval(czas_uwagi);
    connect(&zegar, &QTimer::timeout, this, &StraznikPol::ukryj);

    for (const PoleZakresu &p : pola_zakresow) {
        auto *pole = formularz->findChild<QAbstractSpinBox *>(QLatin1String(p.nazwa));
        if (!pole)
            continue;
        pole->installEventFilter(this);
        // The next good input ends the note.
        if (auto *calkowite = qobject_cast<QSpinBox *>(pole))
            connect(calkowite, &QSpinBox::textChanged, this, [this, pole] {
                // The field's own return to its old text must not end the note about it, hence
                // `cofniete`; a change in a field without focus does not end it either.
                if (!cofniete && pole->hasAcceptableInput() && !linia->isHidden() && pole->hasFocus())
                    ukryj();
            });
        else if (auto *dziesietne = qobject_cast<QDoubleSpinBox *>(pole))
            connect(dziesietne, &QDoubleSpinBox::textChanged, this, [this, pole] {
                if (!cofniete && pole->hasAcceptableInput() && !linia->isHidden() && pole->hasFocus())
                    ukryj();
            });
    }
}

// Stops a press in two cases: a visible field still holds an unacceptable text, or a text was
// refused just before. The second needs the flag, because a click that moves the focus makes the
// field restore its old value, and then nothing in the field shows the refusal.
bool StraznikPol::zatrzymuje()
{
    for (const PoleZakresu &p : pola_zakresow) {
        auto *pole = formularz->findChild<QAbstractSpinBox *>(QLatin1String(p.nazwa));
        // Fields on pages not shown do not hold the press back.
        if (pole && pole->isVisibleTo(formularz) && !pole->hasAcceptableInput()) {
            odrzuc_wpisane(pole);
            pole->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (!swieza_odmowa)
        return false;
    // Every receiver of this press sees the refusal; the next press goes on.
    QTimer::singleShot(0, this, [this] { swieza_odmowa = false; });
    if (oznaczone)
        oznaczone->setFocus(Qt::OtherFocusReason);
    return true;
}

void StraznikPol::powiedz(QAbstractSpinBox *pole, const QString &tekst)
{
    // The previous field gets its palette back before the one saved copy is overwritten.
    if (oznaczone && oznaczone != pole)
        oznaczone->setPalette(paleta_oznaczonego);
    // A second note on the same field skips this, or the tinted palette would be saved as the
    // original and stay for good.
    if (pole && oznaczone != pole) {
        paleta_oznaczonego = pole->palette();
        QPalette p = paleta_oznaczonego;
        p.setColor(QPalette::Base, QColor(255, 222, 222));
        p.setColor(QPalette::Text, QColor(0, 0, 0));
        pole->setPalette(p);
    }
    oznaczone = pole;
    linia->setText(tekst);
    linia->show();
    // Restarts a running timer, so a new note gets its full time.
    zegar.start();
}

bool StraznikPol::odrzuc_wpisane(QAbstractSpinBox *pole)
{
    const Zakres *z = zakres_pola(pole);
    if (!z || pole->hasAcceptableInput())
        return false;
    // The field goes back to the value it had, which it still holds.
    powiedz(pole,
            zakres_slowami(*z) + QStringLiteral(" – zostaje ") + z_jednostka(z->wielkosc, wartosc(pole)));
    swieza_odmowa = true;
    // The field puts its old text back right after this: not an input.
    cofniete = true;
    // Runs once the current event is handled, so the text change made by the field's return still
    // finds the flag set.
    QTimer::singleShot(0, this, [this] { cofniete = false; });
    return true;
}

// `d0`, `h0` and `m0` are the time as entered; the three fields already hold the corrected one.
void StraznikPol::czas_poprawiony(const QString &nazwa, QSpinBox *dzien, QSpinBox *godzina, QSpinBox *minuta,
                                  int d0, int h0, int m0)
{
    const int d = dzien->value();
    const int h = godzina->value();
    const int m = minuta->value();
    if (d == d0 && h == h0 && m == m0)
        return;
    const int wpisany = czas_w_minutach(d0, h0, m0);
    const int jest = czas_w_minutach(d, h, m);
    const QString teraz = QStringLiteral("dzień %1, %2:%3")
                              .arg(d)
                              .arg(h, 2, 10, QLatin1Char('0'))
                              .arg(m, 2, 10, QLatin1Char('0'));
    QString tekst;
    // A different minute means the time was moved to fit. The same minute under another day is
    // only a carry: day 1, 24:30 shown as day 2, 00:30. A carry within the day, such as 1:60 to
    // 2:00, gets no note.
    if (wpisany < 0)
        tekst = nazwa + QStringLiteral(": przed początkiem imprezy – zostaje ") + teraz;
    else if (wpisany != jest)
        tekst = nazwa + QStringLiteral(": po ostatnim dniu – zostaje ") + teraz;
    else if (d != d0)
        tekst = nazwa + QStringLiteral(": %1:%2 to %3").arg(h0).arg(m0, 2, 10, QLatin1Char('0')).arg(teraz);
    else
        return;
    // The note marks whichever of the three fields has the focus, or the minutes when none has.
    QSpinBox *pole = minuta;
    for (QSpinBox *p : {dzien, godzina, minuta}) {
        if (p->hasFocus())
            pole = p;
    }
    powiedz(pole, tekst);
}

void StraznikPol::ukryj()
{
    zegar.stop();
    linia->hide();
    linia->clear();
    if (oznaczone)
        oznaczone->setPalette(paleta_oznaczonego);
    oznaczone = nullptr;
    // With the note gone, the refusal no longer stops a press.
    swieza_odmowa = false;
}

bool StraznikPol::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    auto *pole = qobject_cast<QAbstractSpinBox *>(obiekt);
    if (!pole)
        return false;
    // The filter runs before the field handles the event, so the refused text is still there to be
    // judged.
    if (zdarzenie->type() == QEvent::FocusOut) {
        odrzuc_wpisane(pole);
    } else if (zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            odrzuc_wpisane(pole);
        } else {
            cofniete = false;  // the user types again
            odrzuc_klawisz(pole, static_cast<QKeyEvent *>(zdarzenie)->text());
        }
    }
    return false;
}

// Tries the digit on a copy of the text and tells the range if the field would refuse it. With a
// range of 1 to 500, a 1 typed after "50" makes "501", and the note says that 50 stays.
void StraznikPol::odrzuc_klawisz(QAbstractSpinBox *pole, const QString &znak)
{
    const Zakres *z = zakres_pola(pole);
    auto *edycja = pole->findChild<QLineEdit *>();
    // Only a single typed digit is judged; signs, separators and editing keys pass without a note.
    if (!z || !edycja || pole->isReadOnly() || znak.size() != 1 || !znak.front().isDigit())
        return;
    // The text the digit would make, where the field's own editing puts it.
    QString tekst = edycja->text();
    int pozycja = edycja->cursorPosition();
    // A typed digit replaces the selection, so the copy loses it first.
    if (edycja->hasSelectedText()) {
        pozycja = edycja->selectionStart();
        tekst.remove(pozycja, edycja->selectedText().size());
    }
    tekst.insert(pozycja, znak);
    ++pozycja;
    // Acceptable and intermediate texts both pass, since an unfinished number may still become a
    // good one.
    if (pole->validate(tekst, pozycja) != QValidator::Invalid)
        return;
    // Only a number out of the range; a digit past the decimals the field
    // keeps is not a range to tell.
    const std::optional<double> liczba = liczba_w_tekscie(pole, tekst);
    if (!liczba || (*liczba >= z->najmniej && *liczba <= z->najwiecej))
        return;
    // The field keeps the text it has; a text that is no number yet has
    // nothing to name.
    QString tresc = zakres_slowami(*z);
    // Read from the text rather than the value, because a refused digit leaves the text as typed
    // so far.
    if (const std::optional<double> zostaje = liczba_w_tekscie(pole, edycja->text()))
        tresc += QStringLiteral(" – zostaje ") + z_jednostka(z->wielkosc, *zostaje);
    powiedz(pole, tresc);
}
