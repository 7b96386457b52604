#include "form/dziennik_form1.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include "model/plan_porcji.h"
#include "model/tabela_napojow.h"
#include "model/wieczor.h"

void pisz_dziennik(QTextBrowser *dziennik, const Wieczor &w, int wpisy_limitu)
{
    const std::vector<ZapisNapoju> &lista = w.napoje();
    for (int k = 0; k < w.liczba_wypitych(); ++k)
        dziennik->append(wpis_dodania(k + 1, lista[std::size_t(k)], w.kalendarz));
    dopisz_plan(dziennik, w);
    for (int k = 0; k < wpisy_limitu; ++k)
        dziennik->append(wpis_limitu());
}

void dopisz_plan(QTextBrowser *dziennik, const Wieczor &w)
{
    const int plan = w.porcje_planu();
    for (int k = 0; k < plan; ++k)
        dziennik->append(
            wpis_planu(k + 1, plan, w.napoje()[std::size_t(w.liczba_wypitych() + k)], w.kalendarz));
}

void usun_ostatnie_wpisy(QTextBrowser *dziennik, int wpisy)
{
    if (wpisy <= 0)
        return;
    QTextDocument *dokument = dziennik->document();
    const QTextBlock ostatni = dokument->findBlockByNumber(dokument->blockCount() - 1 - wpisy);
    if (!ostatni.isValid()) {
        dziennik->clear();
        return;
    }
    QTextCursor kursor(dokument);
    kursor.setPosition(ostatni.position() + ostatni.length() - 1);
    kursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    kursor.removeSelectedText();
}

void pokaz_koniec_dziennika(QTextBrowser *dziennik)
{
    QScrollBar *pasek = dziennik->verticalScrollBar();
    auto *przewijanie = new QObject(pasek);
    QObject::connect(pasek, &QScrollBar::rangeChanged, przewijanie,
                     [pasek](int, int koniec) { pasek->setValue(koniec); });
    QObject::connect(pasek, &QScrollBar::actionTriggered, przewijanie, [przewijanie] { delete przewijanie; });
    pasek->setValue(pasek->maximum());
}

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

void przepisz_dziennik(QTextBrowser *dziennik, const Wieczor &w)
{
    const int limit = wpisy_limitu(dziennik->document());
    dziennik->clear();
    pisz_dziennik(dziennik, w, limit);
}
