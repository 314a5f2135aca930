#pragma once
// An engine host for the fuzz targets: answers every box with OK and notes whether the
// engine found anything to report or repair.
#include <QTemporaryDir>

#include "evaluation/auswertung.h"

namespace vetlon {

class Pruefhost : public AuswertungHost {
public:
    bool befund = false;
    void prueflisteHinzufuegen(const QString&) override { befund = true; }
    int warnungOkAbbrechen(const QString&) override { befund = true; return 1; }
    void fehlerbox(const QString&) override { befund = true; }
    void editorZeileErsetzen(int, const QString&) override { befund = true; }
    void editorZeileEinfuegen(int, const QString&) override { befund = true; }
    void zeitzone(const QDateTime&, int& offset, bool& sommer) override
    {
        offset = 60;
        sommer = false;
    }
};

// A run over `zeilen` on 15.03.2024 at 10:00, with the host's findings in `host`.
inline void lauf(Auswertung& a, const QStringList& zeilen)
{
    static QTemporaryDir ordner;
    a.V_ST_Speicherpfad = ordner.path() + u'/';
    a.V_SL_Vetlondatei = zeilen;
    a.V_IN_Auswertungsdatum = tagAusJMT(2024, 3, 15);
    a.P_Auswertung();
}

// A check run; true when the engine found nothing to report or repair.
inline bool pruefungBestanden(const QStringList& zeilen)
{
    Pruefhost host;
    FesteUhr uhr(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    a.V_BL_Pruefmodus = true;
    lauf(a, zeilen);
    return !host.befund && !a.V_BL_Fehlerkorrektur;
}

// One line of a display (the day, the text, its colour and block) or one alarm of the day
// (its time and message): what heads it, and its text.
struct Anzeigezeile {
    QString kopf;
    QString text;
    bool operator==(const Anzeigezeile&) const = default;
};

// What a display of the year shows, with the alarms of the day.
inline QList<Anzeigezeile> jahresanzeige(const QStringList& zeilen)
{
    Pruefhost host;
    FesteUhr uhr(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    a.ansicht = AnsichtJahr;
    lauf(a, zeilen);
    QList<Anzeigezeile> ergebnis;
    for (const V_RD_VetlonM& r : a.V_RD_Vetlonliste)
        ergebnis.append({r.tag + u'|' + QString::number(r.farbe) + u'|' + QString::number(blocknummer(r.block)), r.text});
    for (qsizetype i = 0; i < a.V_RD_Alarme.zeit.size(); ++i)
        ergebnis.append({QStringLiteral("Alarm ") + QString::number(a.V_RD_Alarme.zeit.at(i)),
                         a.V_RD_Alarme.meldung.value(i)});
    return ergebnis;
}

} // namespace vetlon
