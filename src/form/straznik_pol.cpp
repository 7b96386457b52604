#include "form/straznik_pol.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

#include "form/zakresy_form1.h"
#include "model/pola_czasu.h"
#include "model/zakresy.h"

namespace {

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

bool StraznikPol::zatrzymuje()
{
    for (const PoleZakresu &p : pola_zakresow) {
        auto *pole = formularz->findChild<QAbstractSpinBox *>(QLatin1String(p.nazwa));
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
    if (oznaczone && oznaczone != pole)
        oznaczone->setPalette(paleta_oznaczonego);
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
    zegar.start();
}

bool StraznikPol::odrzuc_wpisane(QAbstractSpinBox *pole)
{
    const Zakres *z = zakres_pola(pole);
    if (!z || pole->hasAcceptableInput())
        return false;
    // The field goes back to the value it had, which it still holds.
    const Wielkosc w = z->wielkosc;
    QString od = QString::number(z->najmniej, 'f', z->miejsca);
    od.replace(QLatin1Char('.'), QLatin1Char(','));
    powiedz(pole, QString::fromUtf8(z->nazwa) + QStringLiteral(": od ") + od + QStringLiteral(" do ") +
                      z_jednostka(w, z->najwiecej) + QStringLiteral(" – zostaje ") +
                      z_jednostka(w, wartosc(pole)));
    swieza_odmowa = true;
    // The field puts its old text back right after this: not an input.
    cofniete = true;
    QTimer::singleShot(0, this, [this] { cofniete = false; });
    return true;
}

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
    if (wpisany < 0)
        tekst = nazwa + QStringLiteral(": przed początkiem imprezy – zostaje ") + teraz;
    else if (wpisany != jest)
        tekst = nazwa + QStringLiteral(": po ostatnim dniu – zostaje ") + teraz;
    else if (d != d0)
        tekst = nazwa + QStringLiteral(": %1:%2 to %3").arg(h0).arg(m0, 2, 10, QLatin1Char('0')).arg(teraz);
    else
        return;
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
    swieza_odmowa = false;
}

bool StraznikPol::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    auto *pole = qobject_cast<QAbstractSpinBox *>(obiekt);
    if (!pole)
        return false;
    if (zdarzenie->type() == QEvent::FocusOut) {
        odrzuc_wpisane(pole);
    } else if (zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter)
            odrzuc_wpisane(pole);
        else
            cofniete = false;  // the user types again
    }
    return false;
}
