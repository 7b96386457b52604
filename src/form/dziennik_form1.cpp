#include "form/dziennik_form1.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <vector>

#include "model/tabela_napojow.h"
#include "model/wieczor.h"

namespace {

// The number of the drink whose line the paragraph is; kept beside the text,
// so the log's HTML stays as it was written.
class NumerNapoju : public QTextBlockUserData
{
public:
    explicit NumerNapoju(int numer_) : numer(numer_) {}
    const int numer;
};

int numer_napoju(const QTextBlock &blok)
{
    const auto *numer = dynamic_cast<const NumerNapoju *>(blok.userData());
    return numer ? numer->numer : 0;
}

// The paragraph goes with the break before it, so the paragraphs around it
// keep their formats; the log's only paragraph goes by clearing the log.
void usun_linie(QTextBrowser *dziennik, int numer_bloku)
{
    QTextDocument *dokument = dziennik->document();
    const QTextBlock blok = dokument->findBlockByNumber(numer_bloku);
    const QTextBlock poprzedni = blok.previous();
    const QTextBlock nastepny = blok.next();
    if (!poprzedni.isValid() && !nastepny.isValid()) {
        dziennik->clear();
        return;
    }
    QTextCursor kursor(dokument);
    if (poprzedni.isValid()) {
        kursor.setPosition(poprzedni.position() + poprzedni.length() - 1);
        kursor.setPosition(blok.position() + blok.length() - 1, QTextCursor::KeepAnchor);
    } else {
        kursor.setPosition(blok.position());
        kursor.setPosition(nastepny.position(), QTextCursor::KeepAnchor);
    }
    kursor.removeSelectedText();
}

}  // namespace

void dopisz_napoj(QTextBrowser *dziennik, int numer, const QString &wpis)
{
    dziennik->append(wpis);
    dziennik->document()->lastBlock().setUserData(new NumerNapoju(numer));
}

void pisz_dziennik(QTextBrowser *dziennik, const Wieczor &w, int wpisy_limitu)
{
    const std::vector<ZapisNapoju> &lista = w.napoje();
    for (std::size_t k = 0; k < lista.size(); ++k)
        dopisz_napoj(dziennik, int(k) + 1, wpis_dodania(int(k) + 1, lista[k]));
    for (int k = 0; k < wpisy_limitu; ++k)
        dziennik->append(wpis_limitu());
}

void uzgodnij_dziennik(QTextBrowser *dziennik, const Wieczor &w)
{
    const std::vector<ZapisNapoju> &lista = w.napoje();
    // The block of each drink's line as the list has the drink now, -1
    // where the log has none.
    std::vector<int> linie(lista.size(), -1);
    std::vector<int> zbedne;
    for (QTextBlock blok = dziennik->document()->begin(); blok.isValid(); blok = blok.next()) {
        const int numer = numer_napoju(blok);
        if (numer <= 0)
            continue;
        const std::size_t k = std::size_t(numer - 1);
        if (k < lista.size() && linie[k] < 0 &&
            blok.text() == QTextDocumentFragment::fromHtml(wpis_dodania(numer, lista[k])).toPlainText())
            linie[k] = blok.blockNumber();
        else
            zbedne.push_back(blok.blockNumber());
    }
    std::size_t od = 0;
    while (od < lista.size() && linie[od] >= 0 && (od == 0 || linie[od] > linie[od - 1]))
        ++od;
    for (std::size_t k = od; k < lista.size(); ++k) {
        if (linie[k] >= 0)
            zbedne.push_back(linie[k]);
    }
    std::sort(zbedne.begin(), zbedne.end());
    for (auto blok = zbedne.rbegin(); blok != zbedne.rend(); ++blok)
        usun_linie(dziennik, *blok);
    for (std::size_t k = od; k < lista.size(); ++k)
        dopisz_napoj(dziennik, int(k) + 1, wpis_dodania(int(k) + 1, lista[k]));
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
