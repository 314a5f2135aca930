#pragma once
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>

#include "evaluation/auswertung.h"

namespace vetlon {

// A host for engine tests: records everything the engine tells the outside world and answers
// warning boxes from a preset queue (OK when the queue is empty).
class TestHost : public AuswertungHost {
public:
    // ---- what the engine told us ------------------------------------------------------
    int timerStopps = 0;
    QStringList pruefliste;                      // check-list lines (check mode)
    QStringList warnungen;                       // texts of OK/Cancel warning boxes
    QStringList fehlerboxen;                     // texts of error boxes
    QVector<QPair<int, QString>> ersetzt;        // editor mirror: replaced lines (index, text)
    QVector<QPair<int, QString>> eingefuegt;     // editor mirror: inserted lines (index, text)
    QVector<int> reiter;                         // P_Reiter calls (evaluation date)
    QVector<bool> geleert;                       // anzeigeLeeren calls (year view flag)
    QVector<QVector<V_RD_VetlonM>> ausgaben;     // every P_Vetlonausgabe list
    int fokussiert = 0;
    QVector<QDateTime> vetlonende;               // vetlonendeSpeichern calls
    QVector<bool> befehle;                       // befehleFreigeben calls
    QStringList fehlerzeilen;                    // last anzeigeFehlerzeilen lines
    int fehlerzeilenAufrufe = 0;
    QStringList standarddateiPfade;              // standarddateiSchreiben calls

    // ---- how the host answers ---------------------------------------------------------
    std::deque<int> warnungsantworten;           // 1 = OK, 2 = Cancel; OK when empty
    bool standarddateiSelbstSchreiben = false;   // true: the host claims it wrote the standard file
    int utcOffsetMinuten = 60;                   // fixed time zone: CET ...
    bool sommerzeitAb = false;                   // ... or CEST when true
    bool echteZeitzone = false;                  // true: ask the system time zone instead

    // The last output list, empty when there was none.
    QVector<V_RD_VetlonM> letzteAusgabe() const { return ausgaben.isEmpty() ? QVector<V_RD_VetlonM>() : ausgaben.last(); }

    void leeren()
    {
        timerStopps = 0;
        pruefliste.clear();
        warnungen.clear();
        fehlerboxen.clear();
        ersetzt.clear();
        eingefuegt.clear();
        reiter.clear();
        geleert.clear();
        ausgaben.clear();
        fokussiert = 0;
        vetlonende.clear();
        befehle.clear();
        fehlerzeilen.clear();
        fehlerzeilenAufrufe = 0;
        standarddateiPfade.clear();
    }

    // ---- AuswertungHost -----------------------------------------------------------------
    void P_Timer() override { ++timerStopps; }
    void prueflisteHinzufuegen(const QString& zeile) override { pruefliste << zeile; }
    int warnungOkAbbrechen(const QString& text) override
    {
        warnungen << text;
        if (warnungsantworten.empty())
            return 1;
        const int a = warnungsantworten.front();
        warnungsantworten.pop_front();
        return a;
    }
    void fehlerbox(const QString& text) override { fehlerboxen << text; }
    void editorZeileErsetzen(int index, const QString& zeile) override { ersetzt.append({index, zeile}); }
    void editorZeileEinfuegen(int index, const QString& zeile) override { eingefuegt.append({index, zeile}); }
    void P_Reiter(int auswertungsdatum) override { reiter << auswertungsdatum; }
    void anzeigeLeeren(bool jahresansicht) override { geleert << jahresansicht; }
    void P_Vetlonausgabe(const QVector<V_RD_VetlonM>& liste) override { ausgaben << liste; }
    void anzeigeFokussieren() override { ++fokussiert; }
    void vetlonendeSpeichern(const QDateTime& jetzt) override { vetlonende << jetzt; }
    void befehleFreigeben(bool an) override { befehle << an; }
    void anzeigeFehlerzeilen(const QStringList& zeilen) override
    {
        fehlerzeilen = zeilen;
        ++fehlerzeilenAufrufe;
    }
    bool standarddateiSchreiben(const QString& pfad) override
    {
        standarddateiPfade << pfad;
        return standarddateiSelbstSchreiben;
    }
    void zeitzone(const QDateTime& wann, int& offset, bool& sommerzeit) override
    {
        if (echteZeitzone) {
            AuswertungHost::zeitzone(wann, offset, sommerzeit);
            return;
        }
        offset = utcOffsetMinuten;
        sommerzeit = sommerzeitAb;
    }
};

} // namespace vetlon
