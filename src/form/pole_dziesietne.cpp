#include "form/pole_dziesietne.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

// Stands in front of the field's own validator: every edit of the text passes
// here first, so a separator the locale does not use becomes the one it uses
// before the field judges the text. Prefix and suffix are left alone.
class ObaSeparatory : public QValidator
{
public:
    ObaSeparatory(QDoubleSpinBox *pole_, const QValidator *wlasny_)
        : QValidator(pole_), pole(pole_), wlasny(wlasny_)
    {
    }

    State validate(QString &tekst, int &pozycja) const override
    {
        ujednolic(tekst);
        return wlasny ? wlasny->validate(tekst, pozycja) : pole->validate(tekst, pozycja);
    }

    void fixup(QString &tekst) const override
    {
        ujednolic(tekst);
        if (wlasny)
            wlasny->fixup(tekst);
        else
            pole->fixup(tekst);
    }

private:
    void ujednolic(QString &tekst) const
    {
        const QString separator = pole->locale().decimalPoint();
        if (separator.size() != 1)
            return;
        const QChar znak = separator.front();
        const QString przedrostek = pole->prefix();
        const QString przyrostek = pole->suffix();
        const qsizetype od = tekst.startsWith(przedrostek) ? przedrostek.size() : 0;
        qsizetype do_ = tekst.size();
        if (!przyrostek.isEmpty() && tekst.endsWith(przyrostek) && do_ - przyrostek.size() >= od)
            do_ -= przyrostek.size();
        for (qsizetype i = od; i < do_; ++i) {
            if (tekst[i] == QLatin1Char('.') || tekst[i] == QLatin1Char(','))
                tekst[i] = znak;
        }
    }

    QDoubleSpinBox *pole;
    QPointer<const QValidator> wlasny;
};

}  // namespace

void przyjmuj_oba_separatory(QDoubleSpinBox *pole)
{
    // The spin box's editor is its only QLineEdit child.
    auto *edycja = pole->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    if (!edycja || dynamic_cast<const ObaSeparatory *>(edycja->validator()))
        return;
    edycja->setValidator(new ObaSeparatory(pole, edycja->validator()));
}
