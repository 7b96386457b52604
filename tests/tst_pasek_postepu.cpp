#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include "form/pasek_postepu.h"

namespace {

// Counts the paint events a widget receives.
class LicznikMalowania : public QObject
{
public:
    int malowania = 0;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        // Only counts: the base filter lets the event through, so the bar still paints as usual.
        if (zdarzenie->type() == QEvent::Paint)
            ++malowania;
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

}  // namespace

class TestPasekPostepu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wartosci_przechodza();
    void rysuje_najwyzej_raz_na_odstep();
    void przywraca_rysowanie_data();
    void przywraca_rysowanie();
    void rysuje_przy_zdarzeniach_okna_data();
    void rysuje_przy_zdarzeniach_okna();
    void zajete_okno_oddaje_stan_data();
    void zajete_okno_oddaje_stan();

private:
    QProgressBar *pasek = nullptr;
    LicznikMalowania licznik;
};

void TestPasekPostepu::init()
{
    pasek = new QProgressBar;
    pasek->setTextVisible(true);
    pasek->show();
    QVERIFY(QTest::qWaitForWindowExposed(pasek));
    QCoreApplication::processEvents();
    pasek->installEventFilter(&licznik);
    licznik.malowania = 0;
}

void TestPasekPostepu::cleanup()
{
    delete pasek;
    pasek = nullptr;
}

void TestPasekPostepu::wartosci_przechodza()
{
    QSignalSpy zmiany(pasek, &QProgressBar::valueChanged);
    {
        OdswiezaniePaska odswiezanie(pasek, 60'000);
        for (int v = 0; v <= 100; v += 10)
            odswiezanie.ustaw(v);
        QCOMPARE(pasek->value(), 100);
    }
    // Values 0 to 100 in tens are eleven changes, since a new bar starts at -1 and even 0 differs
    // from it. The signal at index 3 carries 30.
    QCOMPARE(zmiany.count(), 11);
    QCOMPARE(zmiany.at(3).at(0).toInt(), 30);
}

void TestPasekPostepu::rysuje_najwyzej_raz_na_odstep()
{
    OdswiezaniePaska odswiezanie(pasek, 500);
    for (int v = 0; v < 50; ++v)
        odswiezanie.ustaw(v);
    // Without the throttle every one of these changes repaints at once.
    QCOMPARE(licznik.malowania, 0);

    // Sleeping runs no event loop, so nothing paints meanwhile. 60 then comes after the interval
    // and is drawn inside ustaw(); 61 follows at once and waits again.
    QThread::msleep(600);
    odswiezanie.ustaw(60);
    QCOMPARE(licznik.malowania, 1);
    odswiezanie.ustaw(61);
    QCOMPARE(licznik.malowania, 1);
}

void TestPasekPostepu::przywraca_rysowanie_data()
{
    QTest::addColumn<bool>("przedtem");
    QTest::newRow("bar drawn before") << true;
    QTest::newRow("bar not drawn before") << false;
}

void TestPasekPostepu::rysuje_przy_zdarzeniach_okna_data()
{
    przywraca_rysowanie_data();
}

void TestPasekPostepu::przywraca_rysowanie()
{
    QFETCH(bool, przedtem);
    pasek->setUpdatesEnabled(przedtem);
    {
        // With no interval a draw is due at every value, yet updates must be off again once
        // ustaw() returns.
        OdswiezaniePaska odswiezanie(pasek, 0);
        QVERIFY(!pasek->updatesEnabled());
        odswiezanie.ustaw(5);
        QVERIFY(!pasek->updatesEnabled());
    }
    QCOMPARE(pasek->updatesEnabled(), przedtem);
    // A bar that was not drawn before is not drawn on its behalf either.
    if (!przedtem)
        QCOMPARE(licznik.malowania, 0);
}

// Between two draws the window may handle its events: the bar is drawn with
// them, and held back again afterwards.
void TestPasekPostepu::rysuje_przy_zdarzeniach_okna()
{
    QFETCH(bool, przedtem);
    pasek->setUpdatesEnabled(przedtem);
    OdswiezaniePaska odswiezanie(pasek, 60'000);
    odswiezanie.ustaw(40);
    QCOMPARE(licznik.malowania, 0);
    odswiezanie.obsluz_zdarzenia();
    QCOMPARE(licznik.malowania > 0, przedtem);
    QVERIFY(!pasek->updatesEnabled());
}

// Long work holds the window and gives it back as it was: the widgets it
// disabled enabled again (not one that was disabled before), the list's
// changes let through, the bar's texts back, "Przerwij" hidden, and the
// focus back on the widget that had it, unless the user put it elsewhere.
void TestPasekPostepu::zajete_okno_oddaje_stan_data()
{
    QTest::addColumn<bool>("uzytkownik_przenosi_fokus");

    QTest::newRow("fokus przeniesiony przez blokadę") << false;
    QTest::newRow("fokus przeniesiony przez użytkownika") << true;
}

void TestPasekPostepu::zajete_okno_oddaje_stan()
{
    QFETCH(bool, uzytkownik_przenosi_fokus);

    QWidget okno;
    auto *uklad = new QVBoxLayout(&okno);
    auto *pole = new QLineEdit(&okno);
    auto *wylaczony = new QPushButton(QStringLiteral("wyłączony"), &okno);
    auto *inne = new QLineEdit(&okno);
    auto *przerwij = new QPushButton(QStringLiteral("Przerwij"), &okno);
    // Where the user puts the focus: not where disabling moved it.
    auto *wybrane = new QLineEdit(&okno);
    for (QWidget *w : std::initializer_list<QWidget *>{pole, wylaczony, inne, przerwij, wybrane})
        uklad->addWidget(w);
    wylaczony->setEnabled(false);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    pole->setFocus();
    QCOMPARE(QApplication::focusWidget(), pole);
    ustaw_teksty_paska(pasek, {QStringLiteral("przed")});

    std::vector<bool> wstrzymania;
    {
        const ZajeteOkno zajete(pasek, przerwij, {pole, wylaczony},
                                [&](bool wstrzymane) { wstrzymania.push_back(wstrzymane); });
        QVERIFY(!pole->isEnabled());
        QVERIFY(!wylaczony->isEnabled());
        QVERIFY(QApplication::focusWidget() != pole);
        QCOMPARE(wstrzymania, std::vector<bool>{true});
        przerwij->show();
        ustaw_teksty_paska(pasek, {QStringLiteral("w trakcie")});
        if (uzytkownik_przenosi_fokus) {
            QCOMPARE(QApplication::focusWidget(), inne);
            wybrane->setFocus();
            QCOMPARE(QApplication::focusWidget(), wybrane);
        }
    }
    QVERIFY(pole->isEnabled());
    QVERIFY(!wylaczony->isEnabled());
    QCOMPARE(wstrzymania, (std::vector<bool>{true, false}));
    QCOMPARE(teksty_paska(pasek), QStringList{QStringLiteral("przed")});
    QVERIFY(przerwij->isHidden());
    QCOMPARE(QApplication::focusWidget(), uzytkownik_przenosi_fokus ? static_cast<QWidget *>(wybrane) : pole);
}

QTEST_MAIN(TestPasekPostepu)
#include "tst_pasek_postepu.moc"
