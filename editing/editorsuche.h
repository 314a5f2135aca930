#pragma once
#include <QObject>
#include <QString>

#include "dialogs/dialograhmen.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextCursor;

namespace vetlon {

class Ersetzpause;
class TC_FORM_Editor;

struct Editorsuchoptionen {
    bool ganzesWort = false;
    bool grossKlein = false;
    bool operator==(const Editorsuchoptionen&) const = default;
};

// The find dialog (and, with a replace field, the replace dialog) of the editor. It holds no
// search logic: its buttons report to Editorsuche.
class Editorsuchdialog : public Dialograhmen {
    Q_OBJECT
public:
    Editorsuchdialog(bool ersetzen, QWidget* owner);
    QLineEdit* suchtext = nullptr;
    QLineEdit* ersatz = nullptr;  // replace dialog only
    QCheckBox* ganzesWort = nullptr;
    QCheckBox* grossKlein = nullptr;
    QPushButton *weitersuchen = nullptr, *ersetzenKnopf = nullptr, *alleErsetzen = nullptr, *abbrechen = nullptr;
    Editorsuchoptionen optionen() const;
    void done(int r) override;

signals:
    void suchen();
    void ersetzen();
    void alleErsetzenGedrueckt();
    void geschlossen();
};

// Find and replace in the editor's text. The search state is shared by both dialogs; every
// run searches forward from the caret, wraps around once and ends when it comes back to its
// first hit.
class Editorsuche : public QObject {
    Q_OBJECT
public:
    enum class Knopf { Weitersuchen, Ersetzen, AlleErsetzen };

    explicit Editorsuche(TC_FORM_Editor& editor);

    // ---- search state -------------------------------------------------------------------
    int V_IN_Laufbeginn = -1;
    int V_IN_Treffer = -1;
    QString V_ST_SuchtextEditor;
    Editorsuchoptionen V_WD_SuchoptionenEditor;
    bool V_BL_Umlauf = false;
    bool V_BL_BeginnVorUmlauf = false;
    int V_IN_Ersetzungen = 0;
    bool V_BL_Suchbegriff = false;
    bool V_BL_Suchtreffer = false;
    // The replace run: 0 none, 1 going on, 2 whole text searched, 3 restarted.
    int ersetzenTag = 0;

    // ---- commands -------------------------------------------------------------------------
    void C_MItem_SuchenNachClick();
    void C_MItem_ErsetzenClick();
    void C_MItem_NaechstesSuchenClick();
    void C_FindDialog_EditorFind(QObject* Sender, const QString& text, Editorsuchoptionen o);
    void C_FindDialog_EditorClose();
    void C_ReplaceDialog_EditorFind(Knopf k, const QString& text, const QString& ersatz, Editorsuchoptionen o);
    void C_ReplaceDialog_EditorClose();
    void P_ErsetzenBeenden();

    Editorsuchdialog* C_FindDialog_Editor = nullptr;
    Editorsuchdialog* C_ReplaceDialog_Editor = nullptr;
    QAction *C_MItem_SuchenNach = nullptr, *C_MItem_Ersetzen = nullptr, *C_MItem_NaechstesSuchen = nullptr,
            *C_TBu_suchen = nullptr, *C_TBu_ersetzen = nullptr;

private:
    int finden(const QString& text, Editorsuchoptionen o, int von) const;
    bool trefferAnMarkierung(const QString& text, Editorsuchoptionen o) const;
    void markieren(int p, int laenge);
    // The steps of one round of a replace run, which starts at the selection `c`. Whether the
    // selection goes on with the run; else a new run begins (an earlier one ends with its
    // report). Returns whether the selection is a hit.
    bool ersetzlaufAbgleichen(const QTextCursor& c, const QString& text, Editorsuchoptionen o, Ersetzpause& pause);
    // Replaces a selected hit (Ersetzen, Alle ersetzen) unless its line is protected; returns
    // where the search goes on.
    int markierungErsetzen(const QTextCursor& c, Knopf k, const QString& text, const QString& ersatz,
                           bool anMarkierung);
    // Marks the next hit from `von` on, wrapping around once; the end of the run is reported.
    // True while a hit is marked to go on with.
    bool ersetzTrefferSuchen(const QString& text, Editorsuchoptionen o, int von, Ersetzpause& pause);
    void ersetzTreffer(int p, int laenge);
    void information(const QString& text);
    void fokusZurueck();
    void dialogOeffnen(Editorsuchdialog* d);
    void dialogZeigen(Editorsuchdialog* d);

    TC_FORM_Editor& m_editor;
};

} // namespace vetlon
