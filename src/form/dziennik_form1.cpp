#include "form/dziennik_form1.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

#include "model/tabela_napojow.h"
#include "model/wieczor.h"

void pisz_dziennik(QTextBrowser *dziennik, const Wieczor &w, int wpisy_limitu)
{
    const std::vector<ZapisNapoju> &lista = w.napoje();
    for (std::size_t k = 0; k < lista.size(); ++k)
        dziennik->append(wpis_dodania(int(k) + 1, lista[k], w.kalendarz));
    for (int k = 0; k < wpisy_limitu; ++k)
        dziennik->append(wpis_limitu());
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
