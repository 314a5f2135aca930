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

// A check run over `zeilen` on 15.03.2024; true when the engine found nothing.
inline bool pruefungBestanden(const QStringList& zeilen)
{
    static QTemporaryDir ordner;
    Pruefhost host;
    FesteUhr uhr(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    Auswertung a(host, uhr);
    a.V_ST_Speicherpfad = ordner.path() + u'/';
    a.V_SL_Vetlondatei = zeilen;
    a.V_IN_Auswertungsdatum = tagAusJMT(2024, 3, 15);
    a.V_BL_Pruefmodus = true;
    a.P_Auswertung();
    return !host.befund && !a.V_BL_Fehlerkorrektur;
}

} // namespace vetlon
