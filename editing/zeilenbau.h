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
    Dateiblock block = BlockEinmalig;
    QDate datum;                    // the date picker
    bool jahrUnbekannt = false;     // birthdays and death days: year 9999
    bool letzterFebruar = false;    // yearly: "99.02"
    int wochentag = 0;              // 0 = Monday .. 6 = Sunday (weekly, x-th weekday)
    int xterTag = 0;                // monthly: item 0..30 = day 01..31
    bool vomMonatsende = false;     // monthly: "-"
    int xterWoTag = 0;              // x-th weekday: 0..4 = 1st..5th, 5 = last
    int monat = 0;                  // x-th weekday: 0 = every month, 1..12
    QString tage2 = QStringLiteral("0");   // x-th weekday: day offset 0..28
    bool nach = false;              // x-th weekday: offset after (else before)
    QString tage = QStringLiteral("1");    // every x days or months: interval
    bool zweiteEinheit = false;     // weeks (every x days) or years (every x months)
    QDate ferienende;               // school holidays
    QString text1;
    QString text2;                  // years since, death days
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
// The interval field of every x days or months.
Zahlpruefung intervallPruefen(const QString& text, Dateiblock block, bool zweiteEinheit);
// The day offset of the x-th weekday.
Zahlpruefung tagesabstandPruefen(const QString& text);

// The larger unit of a count in the smaller one: a week of the every-x-days kind in days, a
// year of every-x-months in months; and how many larger units the three digits hold.
constexpr int einheitsfaktor(Dateiblock block) { return block == BlockAlleXTage ? 7 : 12; }
constexpr int hoechsteGrosseEinheiten(Dateiblock block) { return 999 / einheitsfaktor(block); }

// The advice when the interval exceeds the limit of weeks (every x days) or years (every x months).
std::optional<QString> einheitHinweis(int zahl, Dateiblock block);

// Double click on the first unit: weeks into days (every x days) or years into months.
struct Umrechnung {
    int zahl = 1;
    std::optional<QString> warnung;
};
Umrechnung inKleineEinheit(int zahl, Dateiblock block);
// Double click on the second unit: days into whole weeks or months into whole years, at least 1.
int inGrosseEinheit(int zahl, Dateiblock block);

// ---- companions ---------------------------------------------------------------------------

// The earliest time of day written in a description ("9:30", "10.15"), shifted by
// `minutenVersatz` and kept within the day; minutes since midnight.
std::optional<int> alarmzeitAusText(const QString& text, int minutenVersatz);

// Exception days sorted by date, duplicates and unreadable texts dropped, at most six.
QStringList ausnahmetageOrdnen(const QStringList& tage);

// The date shown for the day-and-month kinds (name days, yearly): a date in a leap year (so 29 February
// can be chosen). A new entry starts from `start` and moves on by whole years; a changed line
// keeps day and month of `bild` and only its year is replaced.
QDate schaltjahrDatum(const QDate& start, bool neuerEintrag, const QDate& bild);

// The fifteen block names in file order, as the block list shows them.
QStringList blocknamenListe();

} // namespace vetlon
