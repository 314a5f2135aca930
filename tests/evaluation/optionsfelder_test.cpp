/*
 * Tests the optional fields a line of the entry file may carry: a holiday mark ~F~, a validity
 * period ~dd.mm.yyyy-dd.mm.yyyy~, an alarm time ~hh:mm~, a colour code ~NN~ and exception days
 * ~-date,...-~. In the cases below a field is recognised only at the start of the text and with a
 * blank after it, and a recognised field is cut from the text even when its content is invalid.
 * The Optionsfelder fixture puts one line into the file and one day into a week window, the field
 * tests call one reader each, and Optionskette runs them together through P_Anzeige, where bad
 * values become host warnings instead of check-list entries.
 */
#include <gtest/gtest.h>

#include "evaluation/auswertung.h"
#include "support/testhost.h"

using namespace vetlon;

namespace {

// Block names passed to the readers; they reappear at the end of each check-list message.
const QString kWoe = QStringLiteral("Wöchentliche Vetlone");
const QString kEinmalig = QStringLiteral("Einmalige Vetlone");

// A window of one week from Wednesday 15.06.2022; findings go to the check list unless a test
// switches check mode off.
class Optionsfelder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Check mode makes the readers write their findings to host.pruefliste.
        a.V_BL_Pruefmodus = true;
        a.V_IN_Zeitraumbeginn = tagAusJMT(2022, 6, 15);
        a.V_IN_Zeitraumlaenge = 7;
        // Eight flags, one for each day from 15.06. to 22.06.2022, index 0 being the window's
        // first day; a length of 7 counts days after the start.
        a.V_BL_Ferientag.assign(8, false);
        a.V_BL_Ausgabetag.assign(8, false);
        // Weekday number of the window start; 15.06.2022 is a Wednesday.
        a.V_WD_Wochentag = 3;
    }
    // The current line of the file; `tag` is the occurrence day in the window.
    void zeile(const QString& z, int tag = 15)
    {
        a.V_SL_Vetlondatei = QStringList{QStringLiteral("*"), z};
        a.V_IN_aktZeile = 1;
        // Day offset of the occurrence into the window, e.g. 17.06. gives 2, the index used in
        // V_BL_Ferientag.
        a.V_IN_Differenz = tagAusJMT(2022, 6, tag) - a.V_IN_Zeitraumbeginn;
    }

    TestHost host;
    FesteUhr uhr{QDateTime(QDate(2022, 6, 15), QTime(12, 0))};
    QtDateischreiber schreiber;
    Auswertung a{host, uhr, schreiber};
};

TEST_F(Optionsfelder, NichtInFerien)
{
    a.V_BL_Ferientag[2] = true;   // 17.06.
    struct Fall {
        const char* text;
        int tag;
        bool veto;
        const char* rest;
    } faelle[] = {
        {"~F~ Sport", 17, true, "Sport"},
        {"~f~ Sport", 17, true, "Sport"},        // the letter in any case
        {"~F~ Sport", 16, false, "Sport"},       // field cut also when the day is no holiday
        {"~F~Sport", 17, false, "~F~Sport"},     // without its blank it is text
        {"Sport ~F~ ", 17, false, "Sport ~F~ "},
    };
    for (const Fall& f : faelle) {
        // The file line carries a weekly prefix for the messages, while `t` holds only the text
        // the reader parses and cuts in place.
        zeile(QStringLiteral("W Mi ") + f.text, f.tag);
        QString t = QString::fromUtf8(f.text);
        // True is a veto: the field is present and the occurrence day is a holiday; a present
        // field is removed either way.
        EXPECT_EQ(a.F_NichtinFerien(t), f.veto) << f.text;
        EXPECT_EQ(t, QString::fromUtf8(f.rest)) << f.text;
    }
}

TEST_F(Optionsfelder, ZeitraumGrenzenUndSchnitt)
{
    struct Fall {
        const char* feld;
        int tag;
        bool steht;
    } faelle[] = {
        {"~16.06.2022-20.06.2022~ ", 15, false},
        {"~16.06.2022-20.06.2022~ ", 16, true},   // both ends belong to the period
        {"~16.06.2022-20.06.2022~ ", 20, true},
        {"~16.06.2022-20.06.2022~ ", 21, false},
        {"~15.06.2022-15.06.2022~ ", 15, true},
    };
    for (const Fall& f : faelle) {
        zeile(QStringLiteral("W Mi ") + f.feld + QStringLiteral("Sport"), f.tag);
        QString t = QString::fromUtf8(f.feld) + QStringLiteral("Sport");
        // True means the occurrence stands: its day lies within the period, both bounds included,
        // e.g. 16.06. and 20.06. stand, 15.06. and 21.06. do not.
        EXPECT_EQ(a.F_imZeitraum(t, kWoe), f.steht) << f.feld << " " << f.tag;
        EXPECT_EQ(t, QStringLiteral("Sport"));
    }
    // Not the field: wrong shape or too short stays text and vetoes nothing.
    for (const QString& kein : {QStringLiteral("~16.06.2022-20.06.2022~Sport"), QStringLiteral("~16.06.2022 20.06.2022~ x"),
                                QStringLiteral("~16.06.2022-20.06.2022~")}) {
        QString t = kein;
        // Without a recognised field the occurrence stands and the text is left as it was.
        EXPECT_TRUE(a.F_imZeitraum(t, kWoe));
        EXPECT_EQ(t, kein);
    }
    // Valid and absent periods leave no message in the check list.
    EXPECT_TRUE(host.pruefliste.isEmpty());
}

TEST_F(Optionsfelder, ZeitraumFehlerWerdenGemeldetUndIgnoriert)
{
    struct Fall {
        const char* zeile;
        const char* block;
        QString meldung;
    } faelle[] = {
        {"W Mi ~31.12.2022-01.01.2022~ Sport", "Wöchentliche Vetlone",
         "Die Vetlonzeile \"W Mi ~31.12.2022-01.01.2022~ Sport\" enthält unsinnige Angaben zum Vetlonzeitram. "
         "Das Ende des Vetlonzeiraums (01.01.2022) liegt vor dem Beginn des Vetlonzeitraums (31.12.2022). "
         "Der Vetlonzeitraum wird daher ignoriert. (Wöchentliche Vetlone;2)"},
        {"W Mi ~32.01.2022-01.01.2023~ Sport", "Wöchentliche Vetlone",
         "Die Vetlonzeile \"W Mi ~32.01.2022-01.01.2023~ Sport\" enthält im Vetlonzeitraum das fehlerhafte Datum "
         "\"32.01.2022\". Der Vetlonzeitraum wird daher ignoriert. (Wöchentliche Vetlone;2)"},
        {"W Mi ~01.01.2022-31.13.2022~ Sport", "Wöchentliche Vetlone",
         "Die Vetlonzeile \"W Mi ~01.01.2022-31.13.2022~ Sport\" enthält im Vetlonzeitraum das fehlerhafte Datum "
         "\"31.13.2022\". Der Vetlonzeitraum wird daher ignoriert. (Wöchentliche Vetlone;2)"},
        {"15.06.2022 ~01.01.2022-02.01.2022~ Sport", "Einmalige Vetlone",
         "Die Vetlonzeile \"15.06.2022 ~01.01.2022-02.01.2022~ Sport\" enthält einen Vetlonzeitraum.  Vetlone im "
         "Vetlonblock Einmalige Vetlone dürfen keinen Vetlonzeitraum enthalten. Der Vetlonzeitraum wird daher "
         "ignoriert. (Einmalige Vetlone;2)"},
        {"15.06.2022-16.06.2022 ~01.01.2022-02.01.2022~ Ferien", "Ferien",
         "Die Vetlonzeile \"15.06.2022-16.06.2022 ~01.01.2022-02.01.2022~ Ferien\" enthält einen Vetlonzeitraum.  "
         "Vetlone im Vetlonblock Ferien dürfen keinen Vetlonzeitraum enthalten. Der Vetlonzeitraum wird daher "
         "ignoriert. (Ferien;2)"},
    };
    for (const Fall& f : faelle) {
        host.pruefliste.clear();
        const QString z = QString::fromUtf8(f.zeile);
        zeile(z);
        // `t` starts at the first tilde, the part after the date; after the call only the last
        // word remains.
        QString t = z.mid(z.indexOf(u'~'));
        // The occurrence stands as if the line had no period, and the field is cut.
        EXPECT_TRUE(a.F_imZeitraum(t, QString::fromUtf8(f.block))) << f.zeile;
        EXPECT_EQ(t, z.mid(z.lastIndexOf(u' ') + 1));
        // A bad period is ignored rather than vetoing, and it yields exactly one check-list
        // message naming line, block and line number.
        EXPECT_EQ(host.pruefliste, QStringList{f.meldung});
    }
}

TEST_F(Optionsfelder, Alarmzeit)
{
    struct Fall {
        const char* text;
        bool feld;
        bool gueltig;
        int stunde, minute;
        const char* rest;
    } faelle[] = {
        {"~13:05~ Zahnarzt", true, true, 13, 5, "Zahnarzt"},
        {"~00:00~ Zahnarzt", true, true, 0, 0, "Zahnarzt"},
        {"~23:59~ Zahnarzt", true, true, 23, 59, "Zahnarzt"},
        {"~24:00~ Zahnarzt", true, false, 0, 0, "Zahnarzt"},
        {"~12:60~ Zahnarzt", true, false, 0, 0, "Zahnarzt"},
        {"~ab:cd~ Zahnarzt", true, false, 0, 0, "Zahnarzt"},
        {"~-1:00~ Zahnarzt", true, false, 0, 0, "Zahnarzt"},
        {"~7:30~ Zahnarzt", false, true, 0, 0, "~7:30~ Zahnarzt"},   // one-digit hour: no field at all
        {"~13:05~Zahnarzt", false, true, 0, 0, "~13:05~Zahnarzt"},
        {"~13:05", false, true, 0, 0, "~13:05"},
    };
    for (const Fall& f : faelle) {
        QString t = QString::fromUtf8(f.text);
        // h and m start at -1 and ok at false so the test sees what the reader sets; when no field
        // is found ok still comes back true.
        int h = -1, m = -1;
        bool ok = false;
        // The result says whether a field was found; ok says whether the time lies within 00:00 to
        // 23:59, so 24:00, 12:60 and letters are found, cut and invalid.
        EXPECT_EQ(Auswertung::F_Alarmzeit(t, h, m, ok), f.feld) << f.text;
        EXPECT_EQ(ok, f.gueltig) << f.text;
        if (f.feld && f.gueltig) {
            EXPECT_EQ(h, f.stunde) << f.text;
            EXPECT_EQ(m, f.minute) << f.text;
        }
        EXPECT_EQ(t, QString::fromUtf8(f.rest)) << f.text;
    }
}

TEST_F(Optionsfelder, Farbcode)
{
    struct Fall {
        const char* text;
        bool ok;
        int code;
        const char* rest;
    } faelle[] = {
        {"~05~ Rot", true, 5, "Rot"},       {"~17~ Rot", true, 17, "Rot"},    {"~00~ Rot", true, 0, "Rot"},
        {"~18~ Rot", false, 0, "Rot"},      {"~99~ Rot", false, 0, "Rot"},    {"~x1~ Rot", false, 0, "Rot"},
        {"~ 5~ Rot", false, 0, "Rot"},      {"~05~Rot", true, 0, "~05~Rot"},  {"Rot", true, 0, "Rot"},
    };
    for (const Fall& f : faelle) {
        // F_Farbcode_ok reads and cuts the field in V_ST_Vetlontext itself rather than in an
        // argument.
        a.V_ST_Vetlontext = QString::fromUtf8(f.text);
        int code = -1;
        // Valid codes are 00 to 17; an invalid code returns false with code 0, and text without
        // the field returns true, also with code 0.
        EXPECT_EQ(a.F_Farbcode_ok(code), f.ok) << f.text;
        EXPECT_EQ(code, f.code) << f.text;
        EXPECT_EQ(a.V_ST_Vetlontext, QString::fromUtf8(f.rest)) << f.text;
    }
}

TEST_F(Optionsfelder, Ausnahmetage)
{
    // Six dates ending with the occurrence day 15.06.; `sieben` inserts 16.06. as sixth, pushing
    // 15.06. to seventh place.
    const QString sechs = QStringLiteral("~-10.06.2022,11.06.2022,12.06.2022,13.06.2022,14.06.2022,15.06.2022-~ ");
    const QString sieben = QStringLiteral("~-10.06.2022,11.06.2022,12.06.2022,13.06.2022,14.06.2022,16.06.2022,15.06.2022-~ ");
    const QString zuviel = QStringLiteral(
        "Die Vetlonzeile \"W Mi %1Sport\" enthält mehr als die maximale Anzahl von 6 Ausnahmetagen.  Die weiteren "
        "Ausnahmetage werden ignoriert. (Wöchentliche Vetlone;2)");
    struct Fall {
        QString feld;
        int tag;
        bool veto;
        QStringList meldungen;
    } faelle[] = {
        {QStringLiteral("~-15.06.2022-~ "), 15, true, {}},
        {QStringLiteral("~-15.06.2022-~ "), 16, false, {}},
        {QStringLiteral("~-14.06.2022,16.06.2022-~ "), 16, true, {}},
        {sechs, 15, true, {}},                                   // the sixth date is still read
        {sieben, 15, false, {zuviel.arg(sieben)}},               // only six are compared
        {sieben, 16, true, {zuviel.arg(sieben)}},
        {QStringLiteral("~-31.06.2022,16.06.2022-~ "), 16, true,
         {QStringLiteral("Die Vetlonzeile \"W Mi ~-31.06.2022,16.06.2022-~ Sport\" enthält einen Ausnahmetag mit dem "
                         "fehlerhaften Datum \"31.06.2022\". Dieser Ausnahmetag wird daher ignoriert. "
                         "(Wöchentliche Vetlone;2)")}},
    };
    for (const Fall& f : faelle) {
        host.pruefliste.clear();
        zeile(QStringLiteral("W Mi ") + f.feld + QStringLiteral("Sport"), f.tag);
        QString t = f.feld + QStringLiteral("Sport");
        // True is a veto when the occurrence day is among the first six dates; a seventh date is
        // reported and not compared, a bad date is reported and skipped while the others still
        // count.
        EXPECT_EQ(a.F_Ausnahmetag(t, kWoe), f.veto) << qPrintable(f.feld) << " " << f.tag;
        EXPECT_EQ(t, QStringLiteral("Sport"));
        EXPECT_EQ(host.pruefliste, f.meldungen);
    }

    // Not the field: the end mark too early, or no start mark.
    for (const QString& kein : {QStringLiteral("~-1.6.22-~ Sport"), QStringLiteral("-15.06.2022-~ Sport")}) {
        QString t = kein;
        EXPECT_FALSE(a.F_Ausnahmetag(t, kWoe));
        EXPECT_EQ(t, kein);
    }
}

TEST_F(Optionsfelder, AusnahmetageOhnePruefmodusEndenBeimTreffer)
{
    // Outside check mode the reading stops at the match, so the bad date behind it is not reported.
    a.V_BL_Pruefmodus = false;
    zeile(QStringLiteral("W Mi ~-15.06.2022,99.06.2022-~ Sport"));
    QString t = QStringLiteral("~-15.06.2022,99.06.2022-~ Sport");
    // 15.06. matches first, so outside check mode the reader returns before reaching 99.06. and
    // warns about nothing.
    EXPECT_TRUE(a.F_Ausnahmetag(t, kWoe));
    EXPECT_TRUE(host.warnungen.isEmpty());
    a.V_BL_Pruefmodus = true;
    t = QStringLiteral("~-15.06.2022,99.06.2022-~ Sport");
    // The file line is still the one set above; in check mode reading goes on past the match and
    // the bad date is listed once.
    EXPECT_TRUE(a.F_Ausnahmetag(t, kWoe));
    EXPECT_EQ(host.pruefliste.size(), 1);
}

TEST_F(Optionsfelder, AusnahmetageImEinmaligenBlockWerdenIgnoriert)
{
    zeile(QStringLiteral("15.06.2022 ~-15.06.2022-~ Sport"));
    QString t = QStringLiteral("~-15.06.2022-~ Sport");
    // In the Einmalige block the field is cut and reported but never vetoes.
    EXPECT_FALSE(a.F_Ausnahmetag(t, kEinmalig));
    EXPECT_EQ(t, QStringLiteral("Sport"));
    EXPECT_EQ(host.pruefliste,
              QStringList{QStringLiteral(
                  "Die Vetlonzeile \"15.06.2022 ~-15.06.2022-~ Sport\" enthält Ausnahmetage.  Vetlone im Vetlonblock "
                  "Einmalige Vetlone dürfen keine Ausnahmetage enthalten. Die Ausnahmetage werden daher ignoriert. "
                  "(Einmalige Vetlone;2)")});
    // In a Ferien entry exception days are honoured.
    host.pruefliste.clear();
    t = QStringLiteral("~-15.06.2022-~ Sport");
    // The Ferien block, which rejects periods, accepts exception days and vetoes on a match.
    EXPECT_TRUE(a.F_Ausnahmetag(t, QStringLiteral("Ferien")));
    EXPECT_TRUE(host.pruefliste.isEmpty());
}

// The whole chain as the occurrence output runs it, in a display run of view 1.
class Optionskette : public Optionsfelder {
protected:
    void SetUp() override
    {
        Optionsfelder::SetUp();
        // A display run: check mode off, so findings become host warnings instead of check-list
        // entries.
        a.V_BL_Pruefmodus = false;
        a.V_WD_Ansicht = AnsichtVierWochen;
    }
    // One weekly occurrence of `text` on the given June day.
    void vorkommen(const QString& text, int tag = 15)
    {
        // The file line keeps the weekly prefix for messages while V_ST_Vetlontext holds only the
        // text P_Anzeige parses.
        zeile(QStringLiteral("W Mi ") + text, tag);
        a.V_ST_Vetlontext = text;
        a.P_Anzeige(QString(), true, AnzeigeWoechentlich);
    }
};

TEST_F(Optionskette, AlleFelderInIhrerOrdnung)
{
    // All fields in the order the chain reads them; none vetoes 15.06., since the exception day is
    // 16.06., so all are cut and the text ends in " Sport".
    vorkommen(QStringLiteral("~F~ ~01.06.2022-30.06.2022~ ~13:00~ ~05~ ~-16.06.2022-~ Sport"));
    ASSERT_EQ(a.V_RD_Vetlonliste.size(), 1);
    EXPECT_TRUE(a.V_RD_Vetlonliste[0].text.endsWith(QStringLiteral(" Sport")));
    EXPECT_EQ(a.V_RD_Vetlonliste[0].farbe, 5);
    ASSERT_EQ(a.V_RD_Alarme.anzahl(), 1);
    // The alarm time is kept in minutes after midnight, 13:00 giving 780, with "Heute " before the
    // text and the colour looked up in V_IN_Farbtabelle.
    EXPECT_EQ(a.V_RD_Alarme.zeit[0], 13 * 60);
    EXPECT_EQ(a.V_RD_Alarme.meldung[0], QStringLiteral("Heute Sport"));
    EXPECT_EQ(a.V_RD_Alarme.farbe[0], V_IN_Farbtabelle[5]);
    EXPECT_TRUE(host.warnungen.isEmpty());
}

TEST_F(Optionskette, FeldInAndererOrdnungBleibtText)
{
    // The alarm is read, the holiday mark behind it is not recognised any more.
    a.V_BL_Ferientag[0] = true;
    // Once the alarm has been read the holiday mark behind it is not recognised, so the holiday on
    // day 0 vetoes nothing and ~F~ stays in the text.
    vorkommen(QStringLiteral("~13:00~ ~F~ Sport"));
    ASSERT_EQ(a.V_RD_Vetlonliste.size(), 1);
    EXPECT_TRUE(a.V_RD_Vetlonliste[0].text.endsWith(QStringLiteral(" ~F~ Sport")));
    EXPECT_EQ(a.V_RD_Alarme.anzahl(), 1);
}

TEST_F(Optionskette, VetosUnterdrueckenDasVorkommen)
{
    a.V_BL_Ferientag[0] = true;
    // Each veto alone suppresses the occurrence: the holiday on day 0, a July period, and 15.06.
    // as exception day.
    for (const QString& text : {QStringLiteral("~F~ Sport"), QStringLiteral("~01.07.2022-30.07.2022~ Sport"),
                                QStringLiteral("~-15.06.2022-~ Sport")}) {
        vorkommen(text);
        EXPECT_TRUE(a.V_RD_Vetlonliste.isEmpty()) << qPrintable(text);
    }
    EXPECT_EQ(a.V_RD_Alarme.anzahl(), 0);
}

TEST_F(Optionskette, UngueltigeAlarmzeitUndFarbeWerdenGemeldetDasVorkommenSteht)
{
    // Both fields are found and invalid: no alarm is set, the colour falls back to 0, and the
    // occurrence is still listed.
    vorkommen(QStringLiteral("~24:00~ ~18~ Sport"));
    ASSERT_EQ(a.V_RD_Vetlonliste.size(), 1);
    EXPECT_EQ(a.V_RD_Vetlonliste[0].farbe, 0);
    EXPECT_EQ(a.V_RD_Alarme.anzahl(), 0);
    const QString hinweis = QStringLiteral("(\"Abbrechen\" unterdrückt die Ausgabe weiterer Fehlermeldungen.)");
    // One warning per bad field, alarm first, with carriage returns as line breaks and the same
    // closing hint on each.
    EXPECT_EQ(host.warnungen,
              (QStringList{
                  QStringLiteral("A C H T U N G ! ! !\r\rDie Vetlonzeile  \"W Mi ~24:00~ ~18~ Sport\" enthält die ungültige "
                                 "Alarmzeit \"24:00\".\r\rBitte korrigieren Sie die Zeile 2 im Vetloneditor im Vetlonblock "
                                 "Wöchentliche Vetlone.\rNutzen Sie hierzu auch die Prüfliste des Vetloneditors.\r\r")
                      + hinweis,
                  QStringLiteral("A C H T U N G ! ! !\r\rDie Vetlonzeile  \"W Mi ~24:00~ ~18~ Sport\" enthält den ungültigen "
                                 "Farbcode \"18\".\r\rEs wird daher der Standardfarbcode berücksichtigt.\r\rBitte korrigieren "
                                 "Sie die Zeile 2 im Vetloneditor im Vetlonblock Wöchentliche Vetlone.\rNutzen Sie hierzu "
                                 "auch die Prüfliste des Vetloneditors.\r\r")
                      + hinweis,
              }));
}

} // namespace
