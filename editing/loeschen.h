#pragma once
// Deleting what the editor's caret line stands for: a blank line, a comment, a stray line, a
// whole block, a one-time appointment, or a scope of a recurring appointment's occurrences.
#include <QObject>
#include <QStringList>
#include <optional>

#include "dialogs/dialograhmen.h"
#include "evaluation/blocknummern.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace vetlon {

class Auswertung;
class Meldungen;
class TC_FORM_Editor;

// ---- line arithmetic (no widgets) -----------------------------------------------------------

// Narrows a recurring line to the occurrences after day `tag` (scope 3) or before it (scope 4).
// false: nothing is left to keep, the line goes; true: `neu` is the rewritten line.
bool zeitraumKuerzen(Auswertung& engine, const QString& zeile, Dateiblock block, int bereich, int tag, QString& neu);

// The lines a block deletion takes, for the caret on a header (`ende` false) or an end line.
struct Blockbereich {
    QString fehler;              // not empty: nothing may be deleted
    bool streuend = false;       // a stray end line below another end line
    int erste = -1, kopf = -1, ende = -1;
};
Blockbereich blockbereich(const QStringList& zeilen, int caret, bool ende);

// ---- the delete-scope dialog --------------------------------------------------------------------

struct Loeschdialogdaten {
    QString praefix;             // "deaktivierte " or empty
    QString text;                // the appointment as the user saw it
    QString blockname;
    bool ferien = false;         // school holidays: scopes 3 and 4 are not offered
    bool sichtbar = true;        // the visible editor: "today" wording, scope 2 preselected
};

class TC_FORM_Loeschen : public Dialograhmen {
    Q_OBJECT
public:
    TC_FORM_Loeschen(const Loeschdialogdaten& daten, QWidget* owner = nullptr);
    // The chosen scope 1..4 (the checked button's Tag).
    int tag() const { return m_tag; }

    QLabel *C_LB_Einleitung = nullptr, *C_LB_Vetlonblock = nullptr, *C_LB_Frage = nullptr;
    QLineEdit* C_EDTX_Vetlontext = nullptr;
    QRadioButton *C_RDBT_1Ausgewaehlt = nullptr, *C_RDBT_2Alle = nullptr, *C_RDBT_3bisHeute = nullptr,
        *C_RDBT_4abHeute = nullptr;
    Zwillingstext *C_STTX_RDBT1 = nullptr, *C_STTX_RDBT2 = nullptr, *C_STTX_RDBT3 = nullptr, *C_STTX_RDBT4 = nullptr;
    QPushButton *C_PSBT_OK = nullptr, *C_PSBT_Abbrechen = nullptr;
    void C_UpDown1Click(bool vor);

private:
    // The constructor's steps, in this order: the tab order follows the order of creation.
    void beschreibungAnlegen(QVBoxLayout* senkrecht, const Loeschdialogdaten& d);
    void bereicheAnlegen(QVBoxLayout* senkrecht, const Loeschdialogdaten& d);
    void knoepfeAnlegen(QVBoxLayout* senkrecht);
    void groesseFestlegen();

    int m_tag = 2;
};

// ---- the editor command ---------------------------------------------------------------------------

class Loeschen : public QObject {
    Q_OBJECT
public:
    Loeschen(TC_FORM_Editor& editor, Auswertung& engine, Meldungen& meldungen);

    // Works on the caret line; from the main window's hidden editor the selected day is the
    // editor's V_IN_Auswahltag and its Tag holds the index of the chosen result record.
    void C_PSBT_loeschenClick();
    // Deletes line `n` with its line break, after `frage` when it is not empty.
    void P_ZeileLoeschen(int n, const QString& frage);
    void P_BlockLoeschen(bool ende, const QString& name);

private:
    void vetlonLoeschen(int n, const QString& zeile, Dateiblock block, const QString& name, const QString& praefix);
    void ausnahmetagSetzen(int n, const QString& zeile, Dateiblock block, int tag);
    int frage(const QString& text, bool ton);
    void markieren(int von, int bis, bool mitUmbruch);
    void auswahlAufheben();

    TC_FORM_Editor& m_editor;
    Auswertung& m_engine;
    Meldungen& m_meldungen;
};

} // namespace vetlon
