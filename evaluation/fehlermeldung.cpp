// Every finding about a line of the appointment file goes through here.
#include "evaluation/auswertung.h"

namespace vetlon {

namespace {
const QString QM = QStringLiteral("\"");
// Message boxes break lines at carriage returns.
const QString CR = QStringLiteral("\r");
const QString kAbbrechenHinweis =
    QStringLiteral("(") + QM + QStringLiteral("Abbrechen") + QM + QStringLiteral(" unterdrückt die Ausgabe weiterer Fehlermeldungen.)");
} // namespace

void Auswertung::P_FehlerML(const QString& V_ST_fehler, int V_IN_zeile, const QString& V_ST_vetlonblock,
                            bool V_BL_behoben)
{
    m_host.P_Timer();
    // Users see line numbers counted from 1.
    const QString nummer = QString::number(V_IN_zeile + 1);
    // In check mode, each finding goes to the check list on one line, with carriage returns turned
    // into blanks and "(block;line)" appended. No box is shown.
    if (V_BL_Pruefmodus) {
        QString fehler = V_ST_fehler;
        fehler.replace(u'\r', u' ');
        const QString anhang = QStringLiteral(" (") + V_ST_vetlonblock + QStringLiteral(";") + nummer + QStringLiteral(")");
        m_host.prueflisteHinzufuegen(V_BL_behoben ? fehler + anhang : QStringLiteral("Die Vetlonzeile ") + fehler + anhang);
        return;
    }
    // Once a box has answered 2 (stored below), no further box appears. None is shown during
    // follow-up output or alarm mode either.
    if (V_IN_Fehlerdialog == 2 || V_BL_Folgeausgabe || V_BL_Alarmmodus)
        return;
    QString text = QStringLiteral("A C H T U N G ! ! !") + CR + CR;
    if (V_BL_behoben) {
        text += V_ST_fehler + CR + CR + QStringLiteral("Die Änderung wird automatisch gespeichert.") + CR + CR;
    } else {
        text += QStringLiteral("Die Vetlonzeile ") + V_ST_fehler + CR + CR + QStringLiteral("Bitte korrigieren Sie die Zeile ")
            + nummer + QStringLiteral(" im Vetloneditor")
            + (V_ST_vetlonblock.isEmpty() ? QStringLiteral(".") : QStringLiteral(" im Vetlonblock ") + V_ST_vetlonblock + QStringLiteral("."))
            + CR + QStringLiteral("Nutzen Sie hierzu auch die Prüfliste des Vetloneditors.") + CR + CR;
    }
    text += kAbbrechenHinweis;
    // The answer is kept so that the test above can suppress later boxes.
    V_IN_Fehlerdialog = m_host.warnungOkAbbrechen(text);
    // The box may have stood for minutes: the rest of the run judges alarms by the time now.
    if (m_lauf.gueltig)
        laufzeitLesen();
}

} // namespace vetlon
