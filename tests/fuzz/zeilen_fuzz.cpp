// An appointment line as arbitrary bytes, in a block chosen by the first byte: when the line
// reader takes it without a finding and the engine's check run passes it, the line composer
// gives the same line back from the values read.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "editing/zeilenleser.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "pruefhost.h"

using namespace vetlon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "zeilen_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (size < 1)
        return 0;

    const int block = data[0] % 15;
    const QString zeile = textZeilen(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1))).value(0);
    const QDate heute(2024, 3, 15);
    const QTime jetzt(10, 0);

    Eintragswerte start;
    start.datum = heute;
    start.alarmzeit = jetzt;
    start.beginn = start.ende = start.ferienende = heute;
    bool befund = false;
    const Eintragswerte w = zeileLesen(zeile, block, start, heute, [&](const Befund&) { befund = true; });
    if (befund)
        return 0;

    QStringList datei = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    datei.insert(datei.indexOf(V_ST_Blocksyntax[size_t(block)]) + 1, zeile);
    if (!pruefungBestanden(datei))
        return 0;

    QString ablehnung;
    const std::optional<QString> gebaut = zeileBauen(w, heute, jetzt, [&](const Befund& b) {
        if (b.art != Befund::Art::Frage)
            ablehnung = b.text;
        return true;
    });
    if (gebaut != zeile) {
        std::fprintf(stderr, "Block %d\n  gelesen: %s\n  gebaut:  %s\n  Ablehnung: %s\n", block, qPrintable(zeile),
                     gebaut ? qPrintable(*gebaut) : "(keine Zeile)", qPrintable(ablehnung));
        std::abort();
    }
    return 0;
}
