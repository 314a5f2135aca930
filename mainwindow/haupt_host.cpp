// What the evaluation engine asks of the main window.
#include <QApplication>

#include "editing/editor.h"
#include "mainwindow/haupt.h"
#include "platform/meldungen.h"

namespace vetlon {

void HauptHost::P_Timer() { m_haupt.P_Timer(); }

int HauptHost::warnungOkAbbrechen(const QString& text)
{
    Box box;
    box.art = Boxart::Warnung;
    box.text = text;
    box.knoepfe = Knoepfe::OkAbbrechen;
    return m_meldungen.melden(Ton::Warnung, box);
}

void HauptHost::fehlerbox(const QString& text)
{
    Box box;
    box.art = Boxart::Fehler;
    box.text = text;
    m_meldungen.melden(Ton::Warnung, box);
}

void HauptHost::P_Reiter(int auswertungsdatum)
{
    (void)auswertungsdatum;  // the engine has set it as its evaluation date
    m_haupt.P_Reiter();
}

void HauptHost::anzeigeLeeren(bool jahresansicht)
{
    Vetlonanzeige* anzeige = m_haupt.C_RE_VetlonAnzeige;
    anzeige->setPlainText(jahresansicht ? QStringLiteral("Ansicht wird aktualisiert.\nBitte einen Augenblick Geduld.")
                                        : QString());
    anzeige->repaint();
}

void HauptHost::P_Vetlonausgabe(const QVector<V_RD_VetlonM>& liste)
{
    (void)liste;  // the engine's own result list, which the display writes with its line index
    m_haupt.P_Vetlonausgabe();
}

void HauptHost::anzeigeFokussieren()
{
    if (m_haupt.isVisible())
        m_haupt.C_RE_VetlonAnzeige->setFocus();
}

void HauptHost::vetlonendeSpeichern(const QDateTime& jetzt)
{
    (void)jetzt;  // the settings store takes the time itself
    m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Vetlonende"));
}

void HauptHost::befehleFreigeben(bool an) { m_haupt.befehleFreigeben(an); }

void HauptHost::anzeigeFehlerzeilen(const QStringList& zeilen)
{
    m_haupt.anzeigeFehlerzeilenZeigen(zeilen);
}

// A hidden editor appends the standard file and closes, which saves it without a question.
bool HauptHost::standarddateiSchreiben(const QString& pfad)
{
    (void)pfad;  // the editor writes vetlon.dat of the engine's data folder
    std::unique_ptr<TC_FORM_Editor> e(m_haupt.editorErzeugen());
    e->standarddateiErzeugen();
    e->C_MItem_EndeClick();
    return true;
}

QChar zeittrenner(const QString& zeitformat)
{
    bool literal = false;
    for (const QChar c : zeitformat) {
        // Text in quotes is printed as it stands ("HH 'h' mm"); a doubled quote is a quote.
        if (c == u'\'') {
            literal = !literal;
            continue;
        }
        if (!literal && !c.isLetter() && !c.isSpace())
            return c;
    }
    return u':';
}

// Hours and minutes, 24-hour with two digits each, joined by the user's time separator.
QString HauptHost::uhrzeitText(const QTime& zeit)
{
    // The program's locale: the system's, unless the program chose another.
    const QChar trenner = zeittrenner(QLocale().timeFormat(QLocale::ShortFormat));
    return zeit.toString(QStringLiteral("hh")) + trenner + zeit.toString(QStringLiteral("mm"));
}

} // namespace vetlon
