#pragma once
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <optional>

#include "dialogs/programmfenster.h"
#include "platform/gui/fensterrahmen.h"

class QAbstractButton;
class QScrollArea;

namespace vetlon {

// ---- arithmetic of the frame (no widgets) ---------------------------------------------------
// Sizes are outer sizes, title bar and borders included.

// Fitting for dialogs with a fixed border.
struct AnpassungA {
    bool veraenderbar = false;   // sizeable with scroll bars, else fixed
    QSize groesse;
    QSize maximum;               // only when sizeable; the minimum is then 0
};
AnpassungA anpassungA(QSize groesse, QSize arbeitsbereich, bool mindestgroesse, int rollbalken);

// Fitting for the sizeable dialogs that scroll.
struct AnpassungB {
    QSize groesse;
    QSize minimum;
};
AnpassungB anpassungB(QSize groesse, QSize arbeitsbereich, bool mindestgroesse, int rollbalken);

// ---- the application as a whole -------------------------------------------------------------

// Minimises the program: the main window with everything it owns. Dialogs and the editor call
// this in place of minimising themselves.
void anwendungMinimieren(QWidget& hauptfenster);

// The number a control carries to pair it with its static text ("Tag").
void setzeTag(QWidget* w, int tag);
int tagVon(const QWidget* w);

// A static text beside a check box or radio button: clicking it acts on that box.
class Zwillingstext : public QLabel {
    Q_OBJECT
public:
    enum class Art {
        RadioNachTag,      // the first radio button with the same Tag is focused and selected
        CheckNachTag,      // the first check box with the same Tag is toggled and focused
        Gebunden,          // the bound box: toggled (check box) or selected (radio button), focused
        GebundenOhneFokus  // the bound check box is toggled, the focus stays
    };
    Zwillingstext(const QString& text, Art art, QWidget* parent = nullptr, QAbstractButton* gebunden = nullptr);
    void klicken();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The box the text stands for: the bound one, or the first with the same Tag.
    QAbstractButton* box() const;

    Art m_art;
    QPointer<QAbstractButton> m_gebunden;
};

// ---- the frame every dialog shares -----------------------------------------------------------
// Esc closes the dialog as Cancel would, before any control sees the key; Enter from a field
// presses the button the dialog makes its default (nothing when it names none), and a push
// button with the focus itself; minimising it minimises the whole program; on showing it fits
// into the work area and centres over its reference window; with the option
// "C_MItem_Dialogfenster" it takes the colours of the text the user sees. Controls go into
// inhalt(), which scrolls where the work area is too small for the dialog; elsewhere the dialog
// is at least as large as its controls need. The program's windows come through the owner, or
// from setzeProgrammfenster for a dialog without one; a dialog without either centres on the
// screen in the system's colours.
class Dialograhmen : public QDialog {
    Q_OBJECT
public:
    enum class Anpassung { Keine, A, B };
    // Which window a dialog centres over, and whose text colours it takes.
    enum class Bezug {
        Hauptfenster,         // the main window / the main display
        EditorSonstHaupt,     // the visible editor, else the main window
        EditorWennVorhanden,  // the editor while it exists, else the main window
        Eigenes               // the window given to setzeBezug
    };

    explicit Dialograhmen(QWidget* owner = nullptr);

    void setzeProgrammfenster(Programmfenster* programm) { m_programm = programm; }
    // The one given, else the first the owners have.
    Programmfenster* programmfenster() const;

    QWidget* inhalt() const { return m_inhalt; }

    void setzeAnpassung(Anpassung a) { m_anpassung = a; }
    void setzeBezug(Bezug b, QWidget* eigenes = nullptr);
    void setzeFarbquelle(Bezug b, QWidget* eigeneAnzeige = nullptr);
    // Controls that do not inherit the dialog's colours (combo boxes, some labels).
    void setzeFarbziele(const QList<QWidget*>& ziele) { m_farbziele = ziele; }
    // The dialog's Cancel: it ends the dialog as Esc does. Moving the focus onto it checks
    // nothing, so a half-typed entry cannot hold the dialog open.
    void setzeAbbrechen(QAbstractButton* knopf);
    bool istAbbrechen(const QWidget* w) const;
    // The options are normally read from the main window's menu when the dialog is shown.
    void setzeOptionen(bool mindestgroesse, bool dialogfenster);

    // Fitting, centring and colours, as on showing.
    void rahmenAnwenden();
    // The smallest size that shows every control: the layout's minimum, or the bounding box of
    // controls placed by position.
    QSize noetigeGroesse() const;

    // The window and the text control found for the current reference.
    QWidget* bezugsfenster() const;
    QWidget* farbanzeige() const;
    bool optionMindestgroesse() const;
    bool optionDialogfenster() const;

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Esc: a modal dialog ends as Cancel; the alarm window overrides to close itself.
    virtual void escGedrueckt();
    // The designed client size with the frame's title bar and borders `raender` known now; a
    // dialog designed by its outer size gives the frame its part here.
    virtual QSize entwurfImRahmen(QSize entwurf, const QMargins& raender) const;

private:
    friend class Dialogregeln;
    // Esc and Enter on a key press `e` at `obj`, a widget of this dialog; a push button polished
    // for it is no auto default. True when the event is used up.
    bool regelnAnwenden(QObject* obj, QEvent* e);
    // Fitting from `entwurf`, the size the dialog had before it was fitted.
    void anwenden(QSize entwurf);
    void farbenAnwenden();

    // The visible editor.
    QWidget* sichtbarerEditor() const;

    Programmfenster* m_programm = nullptr;
    QScrollArea* m_rollbereich = nullptr;
    QWidget* m_inhalt = nullptr;
    Anpassung m_anpassung = Anpassung::A;
    Bezug m_bezug = Bezug::EditorSonstHaupt;
    QPointer<QWidget> m_eigenerBezug;
    Bezug m_farbquelle = Bezug::EditorSonstHaupt;
    QPointer<QWidget> m_eigeneAnzeige;
    QPointer<QAbstractButton> m_abbrechen;
    QList<QWidget*> m_farbziele;
    std::optional<bool> m_mindestgroesse;
    std::optional<bool> m_dialogfenster;
    bool m_minimiert = false;
};

} // namespace vetlon
