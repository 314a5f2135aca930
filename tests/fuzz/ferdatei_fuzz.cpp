// A school-holiday file as arbitrary bytes: its states and entries are read, each state's
// entries go into the appointment file's holiday block, and the result is checked by the
// engine. Importing inserts exactly the new entries at the block's top and touches no other
// line; importing the same again inserts nothing.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "evaluation/ferdatei.h"
#include "evaluation/standarddatei.h"
#include "platform/textdatei.h"
#include "pruefhost.h"

using namespace vetlon;

namespace {

[[noreturn]] void fehler(const char* was, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", was, qPrintable(text));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "ferdatei_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const QStringList fer = textZeilen(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    (void)ferienTitel(fer);
    const QStringList laender = ferienLaender(fer);
    QStringList datei = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    const int kopf = ferienblockKopf(datei);
    if (kopf < 0)
        fehler("kein Ferienblock in der Standarddatei", datei.join(u'|'));

    for (int i = 0; i < laender.size() && i < 4; ++i) {
        const QString& land = laender.at(i);
        QStringList eintraege;
        if (!ferienEintraege(fer, land, eintraege))
            fehler("Land ohne Zeile", land);
        for (const QString& e : eintraege)
            if (!istFerieneintrag(e))
                fehler("Eintrag ohne Ziffer", e);
        const bool mitLand = i % 2 == 1;
        const QStringList vorher = datei;
        const int n = ferienEinfuegen(datei, kopf, eintraege, mitLand, land, [](const QString&) { return true; });
        if (datei.size() != vorher.size() + n || datei.mid(0, kopf + 1) != vorher.mid(0, kopf + 1)
            || datei.mid(kopf + 1 + n) != vorher.mid(kopf + 1))
            fehler("Zeilen außerhalb der neuen Einträge geändert", land);
        for (QString e : eintraege) {
            if (mitLand)
                e += QStringLiteral(" in ") + land;
            const int an = datei.indexOf(e, kopf + 1);
            bool imBlock = an > kopf;
            for (int z = kopf + 1; imBlock && z < an; ++z)
                imBlock = !datei.at(z).startsWith(u'@');
            if (!imBlock)
                fehler("Eintrag nicht im Ferienblock", e);
        }
        const int nochmal = ferienEinfuegen(datei, kopf, eintraege, mitLand, land, [](const QString&) { return true; });
        if (nochmal != 0)
            fehler("zweiter Import fügt ein", land);
    }
    (void)pruefungBestanden(datei);
    return 0;
}
