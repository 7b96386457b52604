#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>

#include "form/form1.h"
#include "model/bezpieczny_plik.h"
#include "model/plik_imprezy.h"
#include "model/pola_czasu.h"
#include "model/tabela_napojow.h"

namespace {

// The window is put back only where a screen shows it whole.
bool miesci_sie(const QRect &okno)
{
    const QList<QScreen *> ekrany = QGuiApplication::screens();
    return std::any_of(ekrany.begin(), ekrany.end(),
                       [&](const QScreen *ekran) { return ekran->availableGeometry().contains(okno); });
}

// Lines of drinks refused at the limit, which the log holds after those of
// the drinks.
int wpisy_limitu(const QTextDocument *dziennik)
{
    const QString limit = QStringLiteral("Osiągnięto limit napojów");
    int wpisy = 0;
    for (QTextBlock blok = dziennik->begin(); blok.isValid(); blok = blok.next()) {
        if (blok.text().trimmed() == limit)
            ++wpisy;
    }
    return wpisy;
}

}  // namespace

void Form1::wczytaj_impreze()
{
    connect(this, &QDialog::finished, this, &Form1::zapisz_impreze);
    usun_stare_pliki_tymczasowe(nazwa_pliku_imprezy, niedokonczona_impreza);

    const QFileInfo plik(nazwa_pliku_imprezy);
    // No evening kept: the start is that of a first run.
    if (!plik.exists() && !plik.isSymLink())
        return;
    const std::optional<QByteArray> bajty =
        czytaj_plik_zwykly(nazwa_pliku_imprezy, maks_rozmiar_pliku_imprezy);
    const std::optional<ZapisImprezy> impreza = bajty ? parsuj_impreze(*bajty) : std::nullopt;
    if (!impreza) {
        ui.textBrowser_napoje->append(QStringLiteral("Nie udało się odczytać zapisanej imprezy z pliku ") +
                                      nazwa_pliku_imprezy + QStringLiteral(" – lista napojów jest pusta."));
        return;
    }
    if (impreza->okno && miesci_sie(*impreza->okno)) {
        geometria_okna = impreza->okno;
        setGeometry(*impreza->okno);
    }
    // An evening begun anew with "Kasuj wszystkie napoje" leaves the form as
    // a first run does.
    if (impreza->lista.napoje.empty())
        return;
    wieczor_formularza.edytuj().przywroc(impreza->lista);
    porcje_planu = impreza->porcje_planu;
    pisz_dziennik(impreza->wpisy_limitu);
    pokaz_koniec_dziennika();
    ustaw_poczatek(impreza->poczatek_pol);
    wieczor_formularza.powiadom();
}

// The log is written back before the window is shown, when its view cannot
// follow its end as it does while shown: it keeps to the end as it learns
// its height, until the user scrolls it.
void Form1::pokaz_koniec_dziennika()
{
    QScrollBar *pasek = ui.textBrowser_napoje->verticalScrollBar();
    auto *przewijanie = new QObject(pasek);
    connect(pasek, &QScrollBar::rangeChanged, przewijanie,
            [pasek](int, int koniec) { pasek->setValue(koniec); });
    connect(pasek, &QScrollBar::actionTriggered, przewijanie, [przewijanie] { delete przewijanie; });
    pasek->setValue(pasek->maximum());
}

void Form1::zapisz_impreze()
{
    ZapisImprezy impreza;
    impreza.lista = wieczor().zapis();
    impreza.poczatek_pol = czas_w_minutach(ui.spinBox_czas_dzien->value(), ui.spinBox_czas_godz->value(),
                                           ui.spinBox_czas_min->value());
    impreza.wpisy_limitu = wpisy_limitu(ui.textBrowser_napoje->document());
    impreza.porcje_planu = porcje_planu;
    // A window never shown has no place of its own yet; one just closed
    // keeps the place it had.
    if (windowHandle())
        geometria_okna = geometry();
    impreza.okno = geometria_okna;
    if (zapisz_plik_zwykly(nazwa_pliku_imprezy, formatuj_impreze(impreza))) {
        blad_zapisu_imprezy = false;
        return;
    }
    // Once, until a write succeeds again.
    if (blad_zapisu_imprezy)
        return;
    blad_zapisu_imprezy = true;
    ui.textBrowser_napoje->append(
        QStringLiteral("<font color=red>Nie udało się zapisać imprezy w pliku ") + nazwa_pliku_imprezy +
        QStringLiteral(" – po zamknięciu programu lista napojów przepadnie.</font>"));
}

void Form1::lista_zmieniona()
{
    wieczor_formularza.powiadom();
    zapisz_impreze();
}
