#pragma once
// Bulk maintenance of the appointment text: sorting blocks, deleting elapsed appointments and
// reactivating deactivated ("~") lines. The walks are plain functions on line lists; the editor
// commands apply them to its text.
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "evaluation/blocknummern.h"

class QAction;
class QTextCursor;

namespace vetlon {

class Auswertung;
class Meldungen;
class TC_FORM_Editor;

// Answer codes of the maintenance questions.
enum Wartungsantwort { W_JA = 6, W_NEIN = 7, W_ABBRECHEN = 2, W_ALLE = 12, W_NEIN_ALLE = 13, W_JA_ALLE = 14 };

// ---- sorting ---------------------------------------------------------------------------------

// The key an entry line of file block `block` sorts by; comment and deactivated lines are their
// own key.
QString sortierschluessel(const QString& zeile, Dateiblock block);
// The entry lines of one block (between header and end line) in sorted order; blank lines drop
// out. Lines outside every block only lose their blank lines.
QStringList eintraegeSortieren(const QStringList& eintraege, std::optional<Dateiblock> block);
// The whole text with every block sorted (`nurKopfzeile` < 0) or only the block whose header
// stands at that line; blank lines disappear everywhere.
QStringList textSortieren(const QStringList& zeilen, int nurKopfzeile = -1);

// ---- elapsed appointments ----------------------------------------------------------------------

// The validity period of an entry line of a repeating block: `spalte` gets the 1-based column
// where the option part begins, `beginn`/`ende` the day numbers of a readable period. true when
// a readable period was found whose end is not before its begin.
bool gueltigkeitszeitraum(Auswertung& engine, const QString& zeile, Dateiblock block, int& spalte, int& ende, int& beginn);
// The line is an elapsed appointment of block `block`: its last day lies before `stichtag`.
// Lines whose date cannot be read are never elapsed.
bool verstrichen(Auswertung& engine, const QString& zeile, Dateiblock block, int stichtag);

// One run over the blocks of `zeilen`. `zustand` starts as W_NEIN (ask) or W_ALLE (ask nothing).
// For every elapsed line the callbacks see its current line number (after the deletions so
// far): `fragen` is asked unless the state says otherwise and returns the new state;
// `loeschen` removes the line, `behalten` keeps it. Returns the number of deleted lines.
struct Loeschschritte {
    std::function<void(int zeile, Dateiblock block)> zeigen;
    std::function<int(int zeile, Dateiblock block)> fragen;
    std::function<void(int zeile)> loeschen;
    std::function<void(int zeile)> behalten;
};
int verstricheneDurchgehen(Auswertung& engine, const QStringList& zeilen, int stichtag, int zustand,
                           const Loeschschritte& schritte, bool& gefunden);
// The question text for an elapsed line of file block `block`.
QString loeschfrage(const QString& zeile, Dateiblock block);

// ---- the editor commands -------------------------------------------------------------------------

class Wartung : public QObject {
    Q_OBJECT
public:
    Wartung(TC_FORM_Editor& editor, Auswertung& engine, Meldungen& meldungen);

    QAction *C_MItem_Sortieren = nullptr, *C_MItem_Verstrichene = nullptr, *C_MItem_Aktivieren = nullptr;
    QAction *C_TBu_sortieren = nullptr, *C_TBu_verstrichene = nullptr;
    QAction *C_KMItem_Sortieren = nullptr, *C_KMItem_Verstrichene = nullptr, *C_KMItem_Aktivieren = nullptr;

    void C_MItem_SortierenClick();
    // Sender nullptr: the quiet run at program start with the minimum age `V_IN_LoeschenFrist`.
    void C_MItem_VerstricheneClick(QObject* Sender, int V_IN_LoeschenFrist = 1);
    void C_MItem_AktivierenClick();
    int F_BlockAbfrage(const QString& text);

    // Remembered position of the deletion's question (-1000: none).
    int V_IN_BlockAbfrageTop = -1000, V_IN_BlockAbfrageLeft = -1000;

private:
    // A question with its own buttons (caption and answer code each): the six-answer question of
    // the deletion and the four-answer one of the reactivation. The box comes up where the user
    // last moved it during the same run.
    int frage(const QString& text, const std::vector<std::pair<QString, int>>& knoepfe);
    void zeileMarkieren(int zeile, bool mitUmbruch);
    void information(const QString& text);
    void aendern(const std::function<void(QTextCursor&)>& schritt);

    TC_FORM_Editor& m_editor;
    Auswertung& m_engine;
    Meldungen& m_meldungen;
    bool m_ersteAenderung = true;  // the next change of a run opens its undo step
    int m_top = -1000, m_left = -1000;  // the position the current question remembers
};

} // namespace vetlon
