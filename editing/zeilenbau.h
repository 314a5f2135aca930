#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <optional>

#include "evaluation/blockarten.h"

namespace vetlon {

// The values of the entry dialog that make up one appointment line. Kept free of widgets so
// the composing and every refusal can be checked without a window.
struct Eintragswerte {
    int block = 12;                 // file block index 0..14
    QDate datum;                    // the date picker
    bool jahrUnbekannt = false;     // blocks 0 and 13: year 9999
    bool letzterFebruar = false;    // block 7: "99.02"
    int wochentag = 0;              // 0 = Monday .. 6 = Sunday (blocks 2 and 9)
    int xterTag = 0;                // block 6: item 0..30 = day 01..31
    bool vomMonatsende = false;     // block 6: "-"
    int xterWoTag = 0;              // block 9: 0..4 = 1st..5th, 5 = last
    int monat = 0;                  // block 9: 0 = every month, 1..12
    QString tage2 = QStringLiteral("0");   // block 9: day offset 0..28
    bool nach = false;              // block 9: offset after (else before)
    QString tage = QStringLiteral("1");    // blocks 10 and 14: interval
    bool zweiteEinheit = false;     // weeks (block 10) or years (block 14)
    QDate ferienende;               // block 11
    QString text1;
    QString text2;                  // blocks 8 and 13
    bool ferien = false;            // "~F~"
    bool zeitraum = false;
    QDate beginn, ende;
    bool alarm = false;
    QTime alarmzeit;
    int farbe = 0;                  // 0..17
    QStringList ausnahmetage;       // "TT.MM.JJJJ", already sorted
    bool deaktiviert = false;
};

// One message of the checks. `feld` is the object name of the control that gets the focus.
struct Befund {
    enum class Art { Information, Warnung, Frage };
    Art art = Art::Warnung;
    QString text;
    QString feld;
};

// Shows a finding; for a question returns true when the user answered Yes. The answer to
// information and warnings is ignored: they always refuse.
using Befundmelder = std::function<bool(const Befund&)>;

// Checks the values in the order the user expects to be asked and composes the line. Returns
// nothing when a check refused (after reporting it through `melden`).
std::optional<QString> zeileBauen(const Eintragswerte& w, const QDate& heute, const QTime& jetzt,
                                  const Befundmelder& melden);

// ---- the number fields ------------------------------------------------------------------

// Result of leaving a number field: the text it holds afterwards, and the message when the
// typed value was replaced.
struct Zahlpruefung {
    QString text;
    std::optional<QString> meldung;   // a replacement happened
    std::optional<QString> hinweis;   // advice only (interval above the unit's limit)
};
// The interval field of blocks 10 and 14.
Zahlpruefung intervallPruefen(const QString& text, int block, bool zweiteEinheit);
// The day offset of block 9.
Zahlpruefung tagesabstandPruefen(const QString& text);

// The larger unit of a count in the smaller one: a week of the every-x-days kind in days, a
// year of every-x-months in months; and how many larger units the three digits hold.
constexpr int einheitsfaktor(int block) { return block == BlockAlleXTage ? 7 : 12; }
constexpr int hoechsteGrosseEinheiten(int block) { return 999 / einheitsfaktor(block); }

// The advice when the interval exceeds the limit of weeks (block 10) or years (other blocks).
std::optional<QString> einheitHinweis(int zahl, int block);

// Double click on the first unit: weeks into days (block 10) or years into months.
struct Umrechnung {
    int zahl = 1;
    std::optional<QString> warnung;
};
Umrechnung inKleineEinheit(int zahl, int block);
// Double click on the second unit: days into whole weeks or months into whole years, at least 1.
int inGrosseEinheit(int zahl, int block);

// ---- companions ---------------------------------------------------------------------------

// The earliest time of day written in a description ("9:30", "10.15"), shifted by
// `minutenVersatz` and kept within the day; minutes since midnight.
std::optional<int> alarmzeitAusText(const QString& text, int minutenVersatz);

// Exception days sorted by date, duplicates and unreadable texts dropped, at most six.
QStringList ausnahmetageOrdnen(const QStringList& tage);

// The date shown for the day-and-month blocks 1 and 7: a date in a leap year (so 29 February
// can be chosen). A new entry starts from `start` and moves on by whole years; a changed line
// keeps day and month of `bild` and only its year is replaced.
QDate schaltjahrDatum(const QDate& start, bool neuerEintrag, const QDate& bild);

// The fifteen block names in file order, as the block list shows them.
QStringList blocknamenListe();

} // namespace vetlon
