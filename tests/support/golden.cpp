/*
 * Runs one golden case of the evaluation and checks it against a stored result. `auswerten` reads
 * the case's `key=value` file, builds an `Auswertung` with a fixed clock, a host that records what
 * it is shown and a temporary save folder, runs it, and turns its output lines, alarms and
 * findings into text lines. `vergleichen` either writes those lines as the new `.erwartet` file
 * (when `VETLON_GOLDEN_SCHREIBEN` is 1) or compares them with it through `zeilenGleich`.
 */
#include "support/golden.h"
#include "evaluation/optionsnamen.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <utility>

#include "platform/textdatei.h"

namespace vetlon::golden {

namespace {

// Ends in a slash, so a case's name and a data file's name are appended directly.
QString ordner()
{
    return QStringLiteral(VETLON_TESTDATA "/golden/");
}


// Records what a golden case shows; the time zone is fixed (CET) so clock times do not
// depend on the machine.
class GoldenHost : public AuswertungHost {
public:
    // Findings in the order they came, each prefixed with its kind.
    QStringList befunde;
    QVector<V_RD_VetlonM> ausgabe;
    bool ausgegeben = false;

    void prueflisteHinzufuegen(const QString& zeile) override { befunde << QStringLiteral("Prüfliste|") + zeile; }
    int warnungOkAbbrechen(const QString& text) override
    {
        // Carriage returns become a visible `\r`, so that each finding stays one line of the
        // stored file; the warning is answered with 1 every time.
        befunde << QStringLiteral("Warnung|") + QString(text).replace(u'\r', QStringLiteral("\\r"));
        return 1;
    }
    void fehlerbox(const QString& text) override
    {
        befunde << QStringLiteral("Fehler|") + QString(text).replace(u'\r', QStringLiteral("\\r"));
    }
    void P_Vetlonausgabe(const QVector<V_RD_VetlonM>& liste) override
    {
        ausgabe = liste;
        ausgegeben = true;
    }
    // Every moment gets the same offset of 60 and no summer time.
    void zeitzone(const QDateTime&, int& offset, bool& sommerzeit) override
    {
        offset = 60;
        sommerzeit = false;
    }
};

// Drops a leading byte order mark, turns CRLF into LF and the final line break into no empty line:
// "a\r\nb\r\n" gives ["a","b"]. A file that cannot be opened yields an empty list; `gefunden`
// tells the two cases apart.
QStringList leseUtf8(const QString& pfad, bool* gefunden = nullptr)
{
    QFile f(pfad);
    if (gefunden)
        *gefunden = f.open(QIODevice::ReadOnly);
    else
        f.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList zeilen = text.split(u'\n');
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

// An invalid date when `s` is not in the form dd.MM.yyyy.
QDate datum(const QString& s)
{
    return QDate::fromString(s.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QString ergebniszeile(const V_RD_VetlonM& r)
{
    // Fields separated by `|`: tag, line, colour, block number, then the text, which may itself
    // contain `|` since it comes last.
    return r.tag + u'|' + QString::number(r.zeile) + u'|' + QString::number(r.farbe) + u'|' + QString::number(blocknummer(r.block))
        + u'|' + r.text;
}

QStringList auswerten(const QString& name)
{
    QMap<QString, QString> werte;
    for (const QString& z : leseUtf8(ordner() + name + QStringLiteral(".fall"))) {
        // Blank lines and lines starting with `#` are comments.
        if (z.trimmed().isEmpty() || z.trimmed().startsWith(u'#'))
            continue;
        const qsizetype p = z.indexOf(u'=');
        // Split at the first `=`, so a value may contain `=`; a line starting with `=` is ignored,
        // and a repeated key keeps its last value.
        if (p > 0)
            werte.insert(z.left(p).trimmed(), z.mid(p + 1).trimmed());
    }

    const QDate d = datum(werte.value(QStringLiteral("datum")));
    // The clock stands at noon of the case's date unless `jetzt` sets a time.
    FesteUhr uhr(QDateTime(d, QTime(12, 0)));
    if (werte.contains(QStringLiteral("jetzt")))
        uhr.setzen(QDateTime::fromString(werte.value(QStringLiteral("jetzt")), QStringLiteral("dd.MM.yyyy hh:mm")));
    GoldenHost host;
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    // Repairs are saved after the walk; they must land in a folder of their own.
    QTemporaryDir ablage;
    a.V_ST_Speicherpfad = ablage.path() + u'/';
    if (werte.contains(QStringLiteral("datei")))
        a.V_SL_Vetlondatei = textdateiLesen(ordner() + werte.value(QStringLiteral("datei"))).zeilen;
    a.V_IN_Auswertungsdatum = tagAusDatum(d);
    a.ansicht = Ansicht(werte.value(QStringLiteral("ansicht"), QStringLiteral("0")).toInt());
    const QString modus = werte.value(QStringLiteral("modus"), QStringLiteral("anzeige"));
    a.V_BL_Pruefmodus = modus == QStringLiteral("pruef");
    a.V_BL_Alarmmodus = modus == QStringLiteral("alarm");
    a.V_WD_letzteMinute = werte.value(QStringLiteral("letzteMinute"), QStringLiteral("0")).toInt();
    a.V_BL_neuerTag = werte.value(QStringLiteral("neuerTag"), QStringLiteral("0")) == QStringLiteral("1");
    a.zufall.seed(werte.value(QStringLiteral("zufall"), QStringLiteral("1")).toUInt());
    // An option is on only when its value is exactly "1"; options the case does not name keep
    // their defaults.
    for (const Optionsbindung& b : optionsbindungen())
        if (werte.contains(QLatin1String(b.name)))
            b.schalter(a.optionen) = werte.value(QLatin1String(b.name)) == QStringLiteral("1");
    if (werte.contains(QStringLiteral("Geburtsdatum")))
        a.optionen.V_IN_Geburtsdatum = tagAusDatum(datum(werte.value(QStringLiteral("Geburtsdatum"))));
    // Pairs "block:colour" separated by commas: "3:5" gives the block whose number is 3 the colour
    // 5; a pair without exactly one colon is skipped.
    for (const QString& paar : werte.value(QStringLiteral("Blockfarbcode")).split(u',', Qt::SkipEmptyParts)) {
        const QStringList bc = paar.split(u':');
        for (Anzeigeblock art : kAlleAnzeigebloecke)
            if (bc.size() == 2 && bc[0].toInt() == blocknummer(art))
                a.optionen.V_IN_Blockfarbcode[art] = bc[1].toInt();
    }
    // Read as hexadecimal.
    if (werte.contains(QStringLiteral("schriftfarbe")))
        a.optionen.schriftfarbe = werte.value(QStringLiteral("schriftfarbe")).toUInt(nullptr, 16);

    a.P_Auswertung();

    // Output lines first, then alarms, then the host's findings; the stored files follow this
    // order.
    QStringList ist;
    for (const V_RD_VetlonM& r : host.ausgabe)
        ist << ergebniszeile(r);
    for (int i = 0; i < a.V_RD_Alarme.anzahl(); ++i)
        ist << QStringLiteral("Alarm|") + QString::number(a.V_RD_Alarme.zeit[i]) + u'|'
                + QStringLiteral("%1").arg(a.V_RD_Alarme.farbe[i], 6, 16, QLatin1Char('0')) + u'|' + a.V_RD_Alarme.meldung[i];
    ist << host.befunde;
    return ist;
}

::testing::AssertionResult zeilenGleich(const QStringList& erwartet, const QStringList& ist)
{
    // Walks to the longer list's end, so missing or extra lines show as `<keine Zeile>`; at most
    // five differences are reported, numbered from 1.
    const qsizetype n = std::max(erwartet.size(), ist.size());
    QString unterschiede;
    int gezeigt = 0;
    for (qsizetype i = 0; i < n && gezeigt < 5; ++i) {
        const QString e = i < erwartet.size() ? erwartet[i] : QStringLiteral("<keine Zeile>");
        const QString s = i < ist.size() ? ist[i] : QStringLiteral("<keine Zeile>");
        if (e == s)
            continue;
        unterschiede += QStringLiteral("\n  Zeile %1\n    erwartet: %2\n    ist:      %3").arg(i + 1).arg(e, s);
        ++gezeigt;
    }
    if (unterschiede.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << erwartet.size() << " Zeilen erwartet, " << ist.size() << " erhalten"
                                         << unterschiede.toStdString();
}

::testing::AssertionResult vergleichen(const QString& name)
{
    const QStringList ist = auswerten(name);
    const QString pfad = ordner() + name + QStringLiteral(".erwartet");
    if (qEnvironmentVariable("VETLON_GOLDEN_SCHREIBEN") == QStringLiteral("1")) {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return ::testing::AssertionFailure() << "kann " << pfad.toStdString() << " nicht schreiben";
        // The trailing line break is dropped again by `leseUtf8`, so a written file compares
        // equal.
        f.write((ist.join(u'\n') + u'\n').toUtf8());
        return ::testing::AssertionSuccess();
    }
    bool gefunden = false;
    const QStringList erwartet = leseUtf8(pfad, &gefunden);
    // A case without an expected file fails instead of passing empty.
    if (!gefunden)
        return ::testing::AssertionFailure() << pfad.toStdString() << " fehlt";
    return zeilenGleich(erwartet, ist) << " (" << name.toStdString() << ")";
}

} // namespace vetlon::golden
