/*
 * Loads qtbase_pl from Qt's translations directory and installs it; the application owns the
 * translator, which is deleted at once if loading fails.
 */
#include "form/tlumaczenia_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool zaladuj_tlumaczenia_qt(QCoreApplication &aplikacja)
{
    auto *tlumacz = new QTranslator(&aplikacja);
    if (!tlumacz->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete tlumacz;
        return false;
    }
    return QCoreApplication::installTranslator(tlumacz);
}
