#include "platform/gui/anwendung.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyle>
#include <QTranslator>

#include "platform/gui/feldregeln.h"
#include "platform/gui/programmstil.h"
#include "platform/gui/schriftname.h"
#include "platform/gui/schriftsystem.h"

namespace vetlon {

namespace {

// fonts-wine keeps its faces outside fontconfig's folders, so they are added by file.
const char* const kWineSchriften[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
};

// Liberation has the metrics of these families under names of its own.
struct Ersatz {
    const char* name;
    const char* liberation;
};
const Ersatz kLiberation[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

void schriftenRegistrieren()
{
    for (const char* datei : kWineSchriften)
        QFontDatabase::addApplicationFont(QString::fromLatin1(datei));
    // Copies of Liberation's faces under the names they stand in for: every font list, the font
    // dialog's included, then offers the family by the name a setting keeps, with its styles.
    const QStringList vorhanden = QFontDatabase::families();
    for (const Ersatz& e : kLiberation) {
        const QString name = QLatin1String(e.name);
        if (vorhanden.contains(name, Qt::CaseInsensitive))
            continue;
        for (const QString& datei : schriftdateien(QLatin1String(e.liberation))) {
            QFile f(datei);
            const QByteArray kopie = f.open(QIODevice::ReadOnly) ? mitFamilienname(f.readAll(), name) : QByteArray();
            if (!kopie.isEmpty())
                QFontDatabase::addApplicationFontFromData(kopie);
        }
    }
}

// An edit's hint is drawn in a half-transparent text colour, which this face's glyphs ignore:
// the hint would look typed. It gets the colour it has over the field instead.
void hinweisfarbeDeckend()
{
    QPalette p = QApplication::palette();
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor hinweis = p.color(gruppe, QPalette::PlaceholderText);
        const QColor grund = p.color(gruppe, QPalette::Base);
        const double a = hinweis.alphaF();
        const auto mischen = [a](double vorn, double hinten) { return vorn * a + hinten * (1.0 - a); };
        p.setColor(gruppe, QPalette::PlaceholderText,
                   QColor::fromRgbF(float(mischen(hinweis.redF(), grund.redF())),
                                    float(mischen(hinweis.greenF(), grund.greenF())),
                                    float(mischen(hinweis.blueF(), grund.blueF()))));
    }
    QApplication::setPalette(p);
}

// The windows are designed for this face at this size; without it Qt's wider default face
// would cut texts off.
void fensterschriftSetzen()
{
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSize(8);
    if (QFontInfo(schrift).family() != schrift.family())
        return;
    QApplication::setFont(schrift);
    hinweisfarbeDeckend();
}

void uebersetzungLaden(QApplication& app)
{
    // Owned by the application, so it lives as long as the texts are needed.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace

void anwendungEinrichten(QApplication& app)
{
    QApplication::setStyle(new Programmstil(QApplication::style()->name()));
    // Before the first window, so that every field is born under the rules.
    app.installEventFilter(new Feldregeln(&app));
    schriftenRegistrieren();
    fensterschriftSetzen();
    uebersetzungLaden(app);
    QApplication::setWindowIcon(programmsymbol());
}

QIcon programmsymbol()
{
    QIcon symbol;
    for (int groesse : {16, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/symbol/vetlon-%1.png").arg(groesse), QSize(groesse, groesse));
    return symbol;
}

} // namespace vetlon
