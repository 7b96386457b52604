/*
 * Writes a log into a text browser and keeps its drink lines in step with the evening's list.
 * Appending a drink hangs its number on the new paragraph, and reconciling reads those numbers
 * back to tell drink lines from the rest. It then deletes the lines that no longer fit and appends
 * the missing ones. A full rewrite clears everything, so it first counts the refusal lines by
 * their text in order to put them back.
 */
#include "form/dziennik_form1.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <vector>

#include "model/plan_porcji.h"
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

// Gives 0 for a paragraph with no number of its own; drinks count from 1, so 0 is free to mean
// that.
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
        // From the break that ends the previous paragraph to just before this one's own: with
        // "abc" at 0 and "de" at 4, positions 3 to 6 go.
        kursor.setPosition(poprzedni.position() + poprzedni.length() - 1);
        kursor.setPosition(blok.position() + blok.length() - 1, QTextCursor::KeepAnchor);
    } else {
        kursor.setPosition(blok.position());
        kursor.setPosition(nastepny.position(), QTextCursor::KeepAnchor);
    }
    kursor.removeSelectedText();
}

// The line of the list's drink `k` (from 0): a drink drunk, or a portion of
// the plan.
QString wpis_listy(const Wieczor &w, int k)
{
    const ZapisNapoju &napoj = w.napoje()[std::size_t(k)];
    if (!w.w_planie(k))
        return wpis_dodania(k + 1, napoj, w.kalendarz);
    // Portions are numbered from 1 after the drinks drunk: with 3 drunk, k = 3 is portion 1.
    return wpis_planu(k - w.liczba_wypitych() + 1, w.porcje_planu(), napoj, w.kalendarz);
}

}  // namespace

void dopisz_napoj(QTextBrowser *dziennik, int numer, const QString &wpis)
{
    dziennik->append(wpis);
    // Must follow the append, as it marks whichever paragraph is last. The document owns the data
    // and deletes it with the block.
    dziennik->document()->lastBlock().setUserData(new NumerNapoju(numer));
}

void pisz_dziennik(QTextBrowser *dziennik, const Wieczor &w, int wpisy_limitu)
{
    for (int k = 0; k < w.liczba_wypitych(); ++k)
        dopisz_napoj(dziennik, k + 1, wpis_listy(w, k));
    dopisz_plan(dziennik, w);
    for (int k = 0; k < wpisy_limitu; ++k)
        dziennik->append(wpis_limitu());
}

void dopisz_plan(QTextBrowser *dziennik, const Wieczor &w)
{
    for (int k = w.liczba_wypitych(); k < w.liczba_napojow(); ++k)
        dopisz_napoj(dziennik, k + 1, wpis_listy(w, k));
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
        // The entry is turned from HTML to plain text first, because the block holds only the
        // shown text. A second line with the same number is surplus.
        if (k < lista.size() && linie[k] < 0 &&
            blok.text() == QTextDocumentFragment::fromHtml(wpis_listy(w, int(k))).toPlainText())
            linie[k] = blok.blockNumber();
        else
            zbedne.push_back(blok.blockNumber());
    }
    std::size_t od = 0;
    // Counts the leading drinks whose lines are present and in order. Lines at blocks 0, -1, 2
    // give 1: the third drink's line goes too, since the second can only be appended after it.
    while (od < lista.size() && linie[od] >= 0 && (od == 0 || linie[od] > linie[od - 1]))
        ++od;
    for (std::size_t k = od; k < lista.size(); ++k) {
        if (linie[k] >= 0)
            zbedne.push_back(linie[k]);
    }
    std::sort(zbedne.begin(), zbedne.end());
    // From the last block back, as each removal shifts the numbers of the blocks below it.
    for (auto blok = zbedne.rbegin(); blok != zbedne.rend(); ++blok)
        usun_linie(dziennik, *blok);
    for (std::size_t k = od; k < lista.size(); ++k)
        dopisz_napoj(dziennik, int(k) + 1, wpis_listy(w, int(k)));
}

void pokaz_koniec_dziennika(QTextBrowser *dziennik)
{
    QScrollBar *pasek = dziennik->verticalScrollBar();
    auto *przewijanie = new QObject(pasek);
    QObject::connect(pasek, &QScrollBar::rangeChanged, przewijanie,
                     [pasek](int, int koniec) { pasek->setValue(koniec); });
    // setValue() does not emit actionTriggered, so following the end does not stop itself.
    // Deleting the context object drops both connections.
    QObject::connect(pasek, &QScrollBar::actionTriggered, przewijanie, [przewijanie] { delete przewijanie; });
    pasek->setValue(pasek->maximum());
}

int wpisy_limitu(const QTextDocument *dziennik)
{
    // These lines carry no number, so this wording has to match what wpis_limitu() shows.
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
    // Counted before the clearing, which takes the lines away.
    const int limit = wpisy_limitu(dziennik->document());
    dziennik->clear();
    pisz_dziennik(dziennik, w, limit);
}
