#include "editing/zeilenbau.h"

#include <algorithm>

#include "editing/trennzeichen.h"
#include "evaluation/alarmzeit.h"
#include "evaluation/datumsfeld.h"
#include "evaluation/tabellen.h"

namespace vetlon {

namespace {

const QString CR = QStringLiteral("\r");

QString zweistellig(int x)
{
    return QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0'));
}

QString datum10(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// "00" in front, the last three characters: the count field of the every-x kinds.
QString dreistellig(int x)
{
    return (QStringLiteral("00") + QString::number(x)).right(3);
}

const char* const kWochentagKuerzel[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

const QString kZahlAnfang = QStringLiteral("Die eingegebene Zahl \"");
const QString kZahlEnde = QStringLiteral("\r\rBitte korrigieren Sie gegebenenfalls die Zahl!");

// Whole number as the number fields accept it: an optional sign, digits, blanks around.
std::optional<int> ganzzahl(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// A leading "+" is dropped (what follows it, at most nine characters), then blanks.
QString ohnePlus(QString text)
{
    const qsizetype plus = text.indexOf(u'+');
    if (plus >= 0)
        text = text.mid(plus + 1, 9);
    return text.trimmed();
}

// The date fields "TT.MM.JJJJ" that the evaluation reads with its date check, in the line as
// composed so far: the first ten characters, and the holidays' end date behind the dash.
QStringList gepruefteDatumsfelder(const QString& zeile, Dateiblock block)
{
    switch (blockart(block).datumsform) {
    case Datumsform::Datum:
    case Datumsform::DatumAnzahl:
        return {zeile.left(10)};
    case Datumsform::Zeitraum:
        return {zeile.left(10), zeile.mid(11, 10)};
    case Datumsform::TagMonat:
    case Datumsform::Wochentag:
    case Datumsform::Monatstag:
    case Datumsform::XterWochentag:
        return {};
    }
    return {};
}

// The kinds whose year may be unknown, written as 9999.
bool mitUnbekanntemJahr(Dateiblock block)
{
    return block == BlockGeburtstage || block == BlockTodestage;
}

// Why a date field of the line would be rejected by the reader; the unknown year 9999 is no
// leap year, so it holds no 29 February.
QString datumsablehnung(const QString& feld, const Eintragswerte& w)
{
    if (w.jahrUnbekannt && mitUnbekanntemJahr(w.block) && feld.startsWith(QStringLiteral("29.02.")))
        return (w.block == BlockGeburtstage
                    ? QStringLiteral("Ein Geburtstag am 29. Februar kann nicht mit unbekanntem Geburtsjahr "
                                     "gespeichert werden, weil das dafür stehende Jahr 9999 kein Schaltjahr "
                                     "ist.\r\rBitte geben Sie das Geburtsjahr an.")
                    : QStringLiteral("Ein Todestag am 29. Februar kann nicht mit unbekanntem Sterbejahr "
                                     "gespeichert werden, weil das dafür stehende Jahr 9999 kein Schaltjahr "
                                     "ist.\r\rBitte geben Sie das Sterbejahr an."));
    return QStringLiteral("Das Datum \"") + feld
           + QStringLiteral("\" ist kein gültiges Datum und kann daher nicht gespeichert werden.\r\rBitte "
                            "korrigieren Sie das Datum.");
}

bool istZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whether a death day's name, written behind the date's blank, would be read with the age
// separator " | " inside it (followed by the age's own separator when an age follows).
bool trenntTodestagsnamen(const QString& name, bool mitAlter)
{
    return (u' ' + name + (mitAlter ? QStringLiteral(" ") : QString())).contains(QStringLiteral(" | "));
}

// ---- the steps of composing a line -------------------------------------------------------------
// Each step reports its refusal or asks its question through `melden` and then gives nothing:
// the line is not written.

using Art = Befund::Art;

std::nullopt_t ablehnen(const Befundmelder& melden, Art art, const QString& text, const QString& feld)
{
    melden(Befund{art, text, feld});
    return std::nullopt;
}

bool fragen(const Befundmelder& melden, const QString& text, const QString& feld)
{
    return melden(Befund{Art::Frage, text, feld});
}

// The description, checked first: its omission is the most common one.
std::optional<Befund> textfehler(const Eintragswerte& w)
{
    const Dateiblock b = w.block;
    if (w.text1.isEmpty() && b != BlockSeitXJahren)
        return Befund{Art::Information, QStringLiteral("Bitte geben Sie zunächst eine Vetlonbeschreibung ein."),
                      QStringLiteral("C_EDTX_Text1")};
    if (b == BlockSeitXJahren && w.text1.isEmpty() && w.text2.isEmpty())
        return Befund{Art::Information,
                      QStringLiteral("Teil 1 und Teil 3 der Vetlonbeschreibung dürfen nicht beide leer sein.") + CR + CR
                          + QStringLiteral("Bitte geben Sie zumindest einen Teil der Vetlonbeschreibung ein."),
                      QStringLiteral("C_EDTX_Text1")};
    // The first " |" of the line separates the parts: a "|" at the start of part 1 (behind the
    // blank before it) or after a blank in it would be read as the separator, and the line
    // would mean something else.
    if (b == BlockSeitXJahren && (w.text1.startsWith(u'|') || feldtextInZeile(w.text1).contains(QStringLiteral(" |"))))
        return Befund{Art::Information,
                      QStringLiteral("Teil 1 der Vetlonbeschreibung darf weder mit einem senkrechten Strich \"|\" "
                                     "beginnen noch die Zeichenfolge \" |\" enthalten, weil diese der Trenner zu "
                                     "Teil 3 ist.")
                          + CR + CR + QStringLiteral("Bitte ändern Sie Teil 1 der Vetlonbeschreibung."),
                      QStringLiteral("C_EDTX_Text1")};
    // A death day's name ends at the first " | ", where the age begins: a name that holds it,
    // or that begins with "| " right behind the date's blank, would lose its head to the age.
    if (b == BlockTodestage && trenntTodestagsnamen(feldtextInZeile(w.text1), !w.text2.isEmpty()))
        return Befund{Art::Information,
                      QStringLiteral("Die Vetlonbeschreibung darf weder mit einem senkrechten Strich \"|\" beginnen "
                                     "noch die Zeichenfolge \" | \" enthalten, weil diese der Trenner zur "
                                     "Altersangabe ist.")
                          + CR + CR + QStringLiteral("Bitte ändern Sie die Vetlonbeschreibung."),
                      QStringLiteral("C_EDTX_Text1")};
    return std::nullopt;
}

// A one-time appointment in the past, or today with its alarm already passed, is written only
// when the user confirms it.
bool einmaligBestaetigt(const Eintragswerte& w, const QDate& heute, const QTime& jetzt, const Befundmelder& melden)
{
    if (w.datum < heute)
        return fragen(melden,
                      QStringLiteral("Achtung!\r\rSie beabsichtigen einen einmaligen Vetlon anzulegen, der in der "
                                     "Vergangenheit liegt.\r\rSoll dieser Vetlon so angelegt werden?"),
                      QStringLiteral("C_DTP_Datum"));
    if (w.datum == heute && w.alarm
        && QTime(w.alarmzeit.hour(), w.alarmzeit.minute(), w.alarmzeit.second())
               <= QTime(jetzt.hour(), jetzt.minute(), jetzt.second()))
        return fragen(melden,
                      QStringLiteral("Achtung!\r\rSie beabsichtigen einen einmaligen Vetlon anzulegen, dessen "
                                     "Alarmzeit in der Vergangenheit liegt.\r\rSoll dieser Vetlon so angelegt werden?"),
                      QStringLiteral("C_DTP_Alarm"));
    return true;
}

// "TT.MM.JJJJ xxx" of the every-x-days and every-x-months kinds, the count in the smaller unit.
std::optional<QString> intervallteil(const Eintragswerte& w, const QString& datum, const Befundmelder& melden)
{
    // The field is checked when it is left; a value that still is no count 1..999 here
    // would write a broken line, so it is refused instead.
    const std::optional<int> zahl = ganzzahl(ohnePlus(w.tage));
    if (!zahl || *zahl < 1 || *zahl > 999)
        return ablehnen(melden, Art::Warnung,
                        kZahlAnfang + w.tage + QStringLiteral("\" ist keine gültige Zahl.") + kZahlEnde,
                        QStringLiteral("C_EDTX_Tage"));
    int anzahl = *zahl;
    if (w.zweiteEinheit) {
        if (anzahl > hoechsteGrosseEinheiten(w.block))
            return ablehnen(melden, Art::Warnung,
                            w.block == BlockAlleXTage
                                ? QStringLiteral("Vetlon kann maximal 142 Wochen berücksichtigen.\r\rBitte korrigieren "
                                                 "Sie die Anzahl der Wochen!")
                                : QStringLiteral("Vetlon kann maximal 83 Jahre berücksichtigen.\r\rBitte korrigieren Sie "
                                                 "die Anzahl der Jahre!"),
                            QStringLiteral("C_EDTX_Tage"));
        anzahl *= einheitsfaktor(w.block);
    }
    return datum + u' ' + dreistellig(anzahl);
}

// "TT.MM.JJJJ-TT.MM.JJJJ" of a school holiday.
std::optional<QString> ferienteil(const Eintragswerte& w, const QString& datum, const QDate& heute,
                                  const Befundmelder& melden)
{
    if (w.ferienende < w.datum)
        return ablehnen(melden, Art::Warnung,
                        QStringLiteral("Das Ferienende darf nicht vor dem Ferienbeginn liegen.\r\rBei eintägigen "
                                       "Ferien ist das Ferienende identisch mit dem Ferienbeginn vorzugeben."),
                        QStringLiteral("C_DTP_Ferienende"));
    if (w.ferienende < heute
        && !fragen(melden,
                   QStringLiteral("Achtung!\r\rSie beabsichtigen einen Ferienvetlon anzulegen, der in der "
                                  "Vergangenheit liegt.\r\rSoll dieser Vetlon so angelegt werden?"),
                   QStringLiteral("C_DTP_Ferienende")))
        return std::nullopt;
    return datum + u'-' + datum10(w.ferienende);
}

// "x.Wo MM" with the optional day offset "~+/-xx~".
std::optional<QString> xterWochentagteil(const Eintragswerte& w, const Befundmelder& melden)
{
    const int x = std::clamp(w.xterWoTag, 0, 5);
    const int abstand = ganzzahl(ohnePlus(w.tage2)).value_or(0);
    if (abstand < 0 || abstand > 28)
        return ablehnen(melden, Art::Warnung,
                        kZahlAnfang + w.tage2 + QStringLiteral("\" ist keine gültige Zahl.") + kZahlEnde,
                        QStringLiteral("C_EDTX_Tage2"));
    QString teil = QString::number(x == 5 ? 9 : x + 1) + u'.'
                   + QString::fromLatin1(kWochentagKuerzel[std::clamp(w.wochentag, 0, 6)]) + u' '
                   + zweistellig(std::clamp(w.monat, 0, 12));
    if (abstand != 0)
        teil += (w.nach ? QStringLiteral(" ~+") : QStringLiteral(" ~-")) + zweistellig(abstand) + u'~';
    return teil;
}

// How the line begins, before its option fields.
std::optional<QString> datumsteil(const Eintragswerte& w, const QDate& heute, const QTime& jetzt,
                                  const Befundmelder& melden)
{
    const QString datum = datum10(w.datum);
    switch (w.block) {
    case BlockGeburtstage:
    case BlockTodestage:
        return w.jahrUnbekannt ? datum.left(6) + QStringLiteral("9999") : datum;
    case BlockNamenstage:
        return datum.left(5);
    case BlockJaehrlich:
        return w.letzterFebruar ? QStringLiteral("99.02") : datum.left(5);
    case BlockZweiwoechentlich:
    case BlockVierwoechentlich:
    case BlockSechswoechentlich:
    case BlockSeitXJahren:
        return datum;
    case BlockEinmalig:
        if (!einmaligBestaetigt(w, heute, jetzt, melden))
            return std::nullopt;
        return datum;
    case BlockAlleXTage:
    case BlockAlleXMonate:
        return intervallteil(w, datum, melden);
    case BlockFerien:
        return ferienteil(w, datum, heute, melden);
    case BlockWoechentlich:
        return QString::fromLatin1(kWochentagKuerzel[std::clamp(w.wochentag, 0, 6)]);
    case BlockMonatlich:
        return (w.vomMonatsende ? QStringLiteral("-") : QStringLiteral("+")) + zweistellig(std::clamp(w.xterTag, 0, 30) + 1);
    case BlockXWoTag:
        return xterWochentagteil(w, melden);
    }
    return std::nullopt;
}

// The option fields in the order the reader expects them, each behind a blank.
std::optional<QString> optionsfelder(const Eintragswerte& w, const QDate& heute, const Befundmelder& melden)
{
    const Dateiblock b = w.block;
    QString felder;
    if (w.ferien)
        felder += QStringLiteral(" ~F~");
    if (w.zeitraum && b != BlockFerien && b != BlockEinmalig) {
        if (w.ende < w.beginn)
            return ablehnen(melden, Art::Warnung,
                            QStringLiteral("Das Ende des Vetlonzeitraums darf nicht vor dessen Beginn liegen."),
                            QStringLiteral("C_DTP_Ende"));
        if (w.ende < heute
            && !fragen(melden,
                       QStringLiteral("Achtung!\r\rSie beabsichtigen einen Vetlon anzulegen, dessen Vetlonzeitraum in "
                                      "der Vergangenheit endet.\r\rSoll dieser Vetlon so angelegt werden?"),
                       QStringLiteral("C_DTP_Ende")))
            return std::nullopt;
        felder += QStringLiteral(" ~") + datum10(w.beginn) + u'-' + datum10(w.ende) + u'~';
    }
    if (w.alarm)
        felder += QStringLiteral(" ~") + zweistellig(w.alarmzeit.hour()) + u':' + zweistellig(w.alarmzeit.minute()) + u'~';
    if (w.farbe > 0 && w.farbe <= 17)
        felder += QStringLiteral(" ~") + zweistellig(w.farbe) + u'~';
    if (!w.ausnahmetage.isEmpty() && b != BlockEinmalig)
        felder += QStringLiteral(" ~-") + w.ausnahmetage.join(u',') + QStringLiteral("-~");
    return felder;
}

// The description behind the line so far, with the second part of the kinds that have one.
void textAnhaengen(QString& zeile, const Eintragswerte& w)
{
    zeile += u' ' + feldtextInZeile(w.text1);
    // A separator right behind a "~" counts as lacking its blank, and the evaluation would
    // repair the line: the blank is written.
    if (w.block == BlockSeitXJahren && zeile.endsWith(u'~'))
        zeile += u' ';
    if (w.block == BlockSeitXJahren)
        zeile += QStringLiteral(" |") + feldtextInZeile(w.text2);
    else if (w.block == BlockTodestage && !w.text2.isEmpty())
        zeile += QStringLiteral(" | ") + feldtextInZeile(w.text2);
}

} // namespace

QStringList blocknamenListe()
{
    QStringList namen;
    for (const Blockart& b : kBlockarten)
        namen << QString::fromUtf16(b.art.name);
    return namen;
}

std::optional<QString> zeileBauen(const Eintragswerte& w, const QDate& heute, const QTime& jetzt,
                                  const Befundmelder& melden)
{
    if (const std::optional<Befund> fehler = textfehler(w)) {
        melden(*fehler);
        return std::nullopt;
    }

    std::optional<QString> zeile = datumsteil(w, heute, jetzt, melden);
    if (!zeile)
        return std::nullopt;

    // Every date field goes through the reader's own date check: a line it would reject is
    // not written.
    for (const QString& feld : gepruefteDatumsfelder(*zeile, w.block))
        if (!datumsfeldGueltig(feld))
            return ablehnen(melden, Art::Warnung, datumsablehnung(feld, w),
                            w.jahrUnbekannt && mitUnbekanntemJahr(w.block) ? QStringLiteral("C_CHBX_GebJahr")
                                                                           : QStringLiteral("C_DTP_Datum"));

    const std::optional<QString> felder = optionsfelder(w, heute, melden);
    if (!felder)
        return std::nullopt;
    *zeile += *felder;
    textAnhaengen(*zeile, w);
    if (w.deaktiviert)
        zeile->prepend(u'~');
    return zeile;
}

// ---- number fields ----------------------------------------------------------------------------

std::optional<QString> einheitHinweis(int zahl, Dateiblock block)
{
    if (block == BlockAlleXTage && zahl > hoechsteGrosseEinheiten(block))
        return QStringLiteral("Vetlon kann maximal 142 Wochen berücksichtigen.\r\rBitte korrigieren Sie die Anzahl der "
                              "Wochen oder wählen Sie die Option Tage aus!");
    if (block != BlockAlleXTage && zahl > hoechsteGrosseEinheiten(block))
        return QStringLiteral("Vetlon kann maximal 83 Jahre berücksichtigen.\r\rBitte korrigieren Sie die Anzahl der "
                              "Jahre oder wählen Sie die Option Monate aus!");
    return std::nullopt;
}

Zahlpruefung intervallPruefen(const QString& text, Dateiblock block, bool zweiteEinheit)
{
    Zahlpruefung e{text, std::nullopt, std::nullopt};
    const std::optional<int> zahl = ganzzahl(text);
    if (!zahl) {
        e.meldung = kZahlAnfang + text + QStringLiteral("\" ist keine gültige Zahl. Sie wird daher durch die Zahl \"1\" ersetzt.") + kZahlEnde;
        e.text = QStringLiteral("1");
    } else if (*zahl < 1) {
        e.meldung = kZahlAnfang + text + QStringLiteral("\" ist kleiner oder gleich Null und somit unzulässig. Sie wird daher durch die Zahl \"1\" ersetzt.") + kZahlEnde;
        e.text = QStringLiteral("1");
    }
    e.text = ohnePlus(e.text);
    if (zweiteEinheit)
        e.hinweis = einheitHinweis(ganzzahl(e.text).value_or(1), block);
    return e;
}

Zahlpruefung tagesabstandPruefen(const QString& text)
{
    Zahlpruefung e{text, std::nullopt, std::nullopt};
    std::optional<int> zahl = ganzzahl(text);
    if (!zahl) {
        e.meldung = kZahlAnfang + text + QStringLiteral("\" ist keine gültige Zahl. Sie wird daher durch die Zahl \"0\" ersetzt.") + kZahlEnde;
        e.text = QStringLiteral("0");
    } else if (*zahl < 0) {
        e.meldung = kZahlAnfang + text + QStringLiteral("\" ist kleiner als Null und somit unzulässig. Sie wird daher durch die Zahl \"0\" ersetzt.") + kZahlEnde;
        e.text = QStringLiteral("0");
    } else if (*zahl > 28) {
        e.meldung = kZahlAnfang + text + QStringLiteral("\" ist größer als 28 und somit unzulässig. Sie wird daher durch die Zahl \"28\" ersetzt.") + kZahlEnde;
        e.text = QStringLiteral("28");
    }
    e.text = ohnePlus(e.text);
    return e;
}

Umrechnung inKleineEinheit(int zahl, Dateiblock block)
{
    Umrechnung u;
    u.zahl = zahl * einheitsfaktor(block);
    if (u.zahl > 999) {
        u.zahl = 999;
        u.warnung = block == BlockAlleXTage
                        ? QStringLiteral("Vetlon kann maximal 999 Tage berücksichtigen.\r\rDie Anzahl der von Wochen in "
                                         "Tage umgerechneten Tage wird daher auf 999 begrenzt!")
                        : QStringLiteral("Vetlon kann maximal 999 Monate berücksichtigen.\r\rDie Anzahl der von Jahren "
                                         "in Monate umgerechneten Monate wird daher auf 999 begrenzt!");
    }
    return u;
}

int inGrosseEinheit(int zahl, Dateiblock block)
{
    return std::max(1, zahl / einheitsfaktor(block));
}

// ---- companions ---------------------------------------------------------------------------

std::optional<int> alarmzeitAusText(const QString& t, int minutenVersatz)
{
    const qsizetype n = t.size();
    auto ziffer = [&](qsizetype i) { return i >= 0 && i < n && istZiffer(t[i]); };
    auto trenner = [&](qsizetype i) { return t[i] == u'.' || t[i] == u':'; };
    auto zehnerMinute = [&](qsizetype i) { return t[i] >= u'0' && t[i] <= u'5'; };
    auto setzen = [&](int stunde, int minute) {
        return std::clamp(minuteDesTages(stunde, minute) + minutenVersatz, 0, 1439);
    };

    std::optional<int> ergebnis;
    qsizetype einstellig = -1;   // 0-based position of the one-digit match
    // One-digit hour: "9:30", not inside a longer number.
    for (qsizetype p = 0; p + 3 < n; ++p) {
        if (ziffer(p) && trenner(p + 1) && zehnerMinute(p + 2) && ziffer(p + 3) && !ziffer(p - 1) && !ziffer(p + 4)) {
            ergebnis = setzen(t[p].digitValue(), t.mid(p + 2, 2).toInt());
            einstellig = p;
            break;
        }
    }
    // Two-digit hour: wins only when it stands before the one-digit time.
    for (qsizetype p = 0; p + 4 < n; ++p) {
        if (t[p] >= u'0' && t[p] <= u'2' && ziffer(p + 1) && trenner(p + 2) && zehnerMinute(p + 3) && ziffer(p + 4)
            && !ziffer(p - 1) && !ziffer(p + 5)) {
            if (einstellig >= 0 && p > einstellig)
                break;
            const int stunde = t.mid(p, 2).toInt();
            if (stunde > 23)
                continue;
            ergebnis = setzen(stunde, t.mid(p + 3, 2).toInt());
            break;
        }
    }
    return ergebnis;
}

QStringList ausnahmetageOrdnen(const QStringList& tage)
{
    QList<QDate> daten;
    for (const QString& t : tage) {
        const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
        if (d.isValid() && !daten.contains(d))
            daten << d;
    }
    std::sort(daten.begin(), daten.end());
    QStringList ergebnis;
    for (const QDate& d : daten) {
        if (ergebnis.size() == V_WD_MaxAusnahmetage)
            break;
        ergebnis << datum10(d);
    }
    return ergebnis;
}

QDate schaltjahrDatum(const QDate& start, bool neuerEintrag, const QDate& bild)
{
    if (neuerEintrag) {
        if (start.year() >= 9996)
            return QDate(9996, start.month(), start.day());
        QDate d = start;
        while (!QDate::isLeapYear(d.year()))
            d = d.addYears(1);
        return d;
    }
    int jahr = bild.year();
    if (jahr >= 9996)
        jahr = 9996;
    else
        while (!QDate::isLeapYear(jahr))
            ++jahr;
    return QDate(jahr, bild.month(), bild.day());
}

} // namespace vetlon
