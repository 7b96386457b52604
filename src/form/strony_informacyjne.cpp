/*
 * Fills each information page's browser on its first show event, through an event filter that the
 * browser owns as its child. The filter takes the HTML from a resource file or from a function,
 * then retires. Setup needs the form's widgets already created, and keeps a reference to the form
 * for the link handler, so the form must outlive the results browser.
 */
#include "form/strony_informacyjne.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>

#include "model/presety.h"
#include "ui_form.h"

namespace {

class StronaPrzyPokazaniu : public QObject
{
public:
    StronaPrzyPokazaniu(QTextBrowser *przegladarka, const QString &zasob_)
        : QObject(przegladarka), zasob(zasob_)
    {
        przegladarka->installEventFilter(this);
    }
    // A page made by the program rather than read from a resource.
    StronaPrzyPokazaniu(QTextBrowser *przegladarka, QString (*tworz_)())
        : QObject(przegladarka), tworz(tworz_)
    {
        przegladarka->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Show) {
            auto *przegladarka = static_cast<QTextBrowser *>(obiekt);
            // Removed at once, since deleteLater() waits for the event loop and another show
            // before then would fill the page again.
            przegladarka->removeEventFilter(this);
            QFile plik(zasob);
            if (tworz) {
                przegladarka->setHtml(tworz());
            } else if (plik.open(QIODevice::ReadOnly)) {
                // As the form sets its texts.
                const QByteArray tresc = plik.readAll();
                // The whole page text is the lookup key; with no translation found it comes back
                // unchanged.
                przegladarka->setHtml(QCoreApplication::translate("Form", tresc.constData()));
            }
            // Reached even when the resource did not open: the browser then keeps its content and
            // no later show retries.
            deleteLater();
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    QString zasob;
    // Null means the page is read from `zasob`.
    QString (*tworz)() = nullptr;
};

}  // namespace

void przygotuj_strony_informacyjne(Ui_Form &ui)
{
    // The start page's link to the program's own history of changes, which
    // shows this version at its top.
    QObject::connect(ui.textBrowser_wynik, &QTextBrowser::anchorClicked, ui.textBrowser_wynik,
                     [&ui](const QUrl &adres) {
                         // Matches a bare "#historia-zmian"; "inna.html#historia-zmian" has a path
                         // and is ignored here.
                         if (adres.isRelative() && adres.path().isEmpty() &&
                             adres.fragment() == QLatin1String("historia-zmian")) {
                             ui.tabWidget->setCurrentWidget(ui.tab_2);
                             ui.toolBox->setCurrentWidget(ui.strona_3);
                         }
                     });
    const struct
    {
        QTextBrowser *przegladarka;
        const char *strona;
    } strony[] = {
        {ui.textBrowser_3, "instrukcja"},    {ui.textBrowser_5, "funkcjonalnosc"},
        {ui.textBrowser_2, "o_programie"},   {ui.textBrowser_4, "lista_zmian"},
        {ui.textBrowser_10, "do_zrobienia"}, {ui.textBrowser_9, "autorzy"},
        {ui.textBrowser_6, "podziekowania"}, {ui.textBrowser, "licencja"},
        {ui.textBrowser_7, "o_alkoholu"},    {ui.textBrowser_8, "wplyw_na_kierowce"},
    };
    // "autorzy" becomes ":/strony/autorzy.html".
    for (const auto &s : strony)
        new StronaPrzyPokazaniu(s.przegladarka,
                                QStringLiteral(":/strony/%1.html").arg(QLatin1String(s.strona)));
    // The limits' page comes from the table the country box is filled from.
    new StronaPrzyPokazaniu(ui.textBrowser_limity, &strona_limitow_html);
}
