// vetlon.ini as arbitrary bytes: read, written and read again gives the same document; writing
// one of the program's keys changes that key alone, and it reads back as written.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

#include "settings/inidokument.h"
#include "platform/textdatei.h"

using namespace vetlon;

namespace {

// Section and key names as the program writes them: umlauts, a trailing blank, digits.
const char* const kAbschnitte[] = {"Haupt", "Prüfliste", "Anzeige", "Alarm", "VBlockfarbe", "Sicherungspfad"};
// "AlarmMinuten " and "AlarmMinuten" differ only by the trailing blank, so a write to one must
// leave the other unchanged in the check at the end.
const char* const kSchluessel[] = {"Top", "Font.Name", "AlarmMinuten ", "AlarmMinuten", "Bildpfad", "0", "Sicherungspfad"};

QString name(const char* n) { return QString::fromUtf8(n); }

// What reading gives for a written value: one line, trimmed.
QString gelesenerWert(QString wert)
{
    // CR LF is replaced first, as one blank. If the single replacements ran first, "a\r\nb" would
    // become "a  b" with two blanks.
    wert.replace(QLatin1String("\r\n"), QLatin1String(" "));
    wert.replace(u'\r', u' ');
    wert.replace(u'\n', u' ');
    return wert.trimmed();
}

// Encodes the lines to bytes and splits them again, as writing the file and reading it back would.
IniDokument rundreise(const IniDokument& d)
{
    return IniDokument(textZeilen(textKodieren(d.zeilen())));
}

[[noreturn]] void fehler(const char* was, const QString& a, const QString& b)
{
    std::fprintf(stderr, "%s\n  erwartet: %s\n  gelesen:  %s\n", was, qPrintable(a), qPrintable(b));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider p(data, size);
    const QString abschnitt = name(kAbschnitte[p.ConsumeIntegralInRange<size_t>(0, std::size(kAbschnitte) - 1)]);
    const QString schluessel = name(kSchluessel[p.ConsumeIntegralInRange<size_t>(0, std::size(kSchluessel) - 1)]);
    // The value takes at most 300 bytes, and everything left becomes the file.
    const std::string wertBytes = p.ConsumeRandomLengthString(300);
    const std::string dateiBytes = p.ConsumeRemainingBytesAsString();

    IniDokument d(textZeilen(QByteArray(dateiBytes.data(), qsizetype(dateiBytes.size()))));
    const IniDokument wieder = rundreise(d);
    // On a mismatch, the loop finds the first differing line. It then prints up to 40 characters
    // of that line from both sides as four-digit hex, so invisible characters show. z.value(i)
    // gives an empty line where one list is shorter.
    if (wieder.zeilen() != d.zeilen()) {
        qsizetype i = 0;
        while (i < d.zeilen().size() && i < wieder.zeilen().size() && d.zeilen().at(i) == wieder.zeilen().at(i))
            ++i;
        auto codes = [](const QStringList& z, qsizetype i) {
            QString c = QStringLiteral("Zeile %1 von %2:").arg(i).arg(z.size());
            for (QChar ch : z.value(i).left(40))
                c += QStringLiteral(" %1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
            return c;
        };
        fehler("Zeilen nach dem Schreiben anders", codes(d.zeilen(), i), codes(wieder.zeilen(), i));
    }

    // Records each section and key before the write, with "(fehlt)" for absent ones, in the same
    // nested order as the final loop, so index i lines up.
    QStringList vorher;
    for (const char* a : kAbschnitte)
        for (const char* s : kSchluessel)
            vorher << d.lesen(name(a), name(s), QStringLiteral("(fehlt)"));

    const QString wert = QString::fromUtf8(wertBytes.data(), qsizetype(wertBytes.size()));
    d.schreiben(abschnitt, schluessel, wert);
    const IniDokument nachher = rundreise(d);
    // The written value must read back in its one-line, trimmed form.
    if (nachher.lesen(abschnitt, schluessel) != gelesenerWert(wert))
        fehler("geschriebener Wert", gelesenerWert(wert), nachher.lesen(abschnitt, schluessel));

    int i = 0;
    for (const char* a : kAbschnitte)
        for (const char* s : kSchluessel) {
            // Section and key match without regard to case, so a pair differing only in case
            // counts as the written key.
            const bool geschrieben = name(a).compare(abschnitt, Qt::CaseInsensitive) == 0
                                     && name(s).compare(schluessel, Qt::CaseInsensitive) == 0;
            const QString jetzt = nachher.lesen(name(a), name(s), QStringLiteral("(fehlt)"));
            if (!geschrieben && jetzt != vorher.at(i))
                fehler(qPrintable(QStringLiteral("anderer Schlüssel geändert: [%1] %2").arg(name(a), name(s))),
                       vorher.at(i), jetzt);
            ++i;
        }
    return 0;
}
