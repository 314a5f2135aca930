#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>

#include "platform/meldungen.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vetlon {

class Vetlonanzeige;

struct Suchoptionen {
    bool ganzesWort = false;
    bool grossKlein = false;   // match case
    bool operator==(const Suchoptionen&) const = default;
};

// First position of `such` in text[von, bis) with the options, -1 when there is none. A whole
// word is bounded by characters that are no letter, digit or underscore (or the text's ends).
int textSuchen(const QString& text, const QString& such, int von, int bis, Suchoptionen o);

// The search runs over the display text. A run walks from hit to hit, wraps to the top once and
// is complete when it reaches its first hit again; it starts anew whenever the text, the options
// or the selection no longer match the last hit. The state lives as long as the program.
class Suchlauf {
public:
    int V_IN_ErsterTreffer = -1;
    int V_IN_LetzterTreffer = -1;
    QString V_ST_Suchtext;
    Suchoptionen V_WD_Suchoptionen;

    struct Ergebnis {
        enum Art { Treffer, NichtGefunden, Abgeschlossen } art = NichtGefunden;
        int position = -1;   // start of the hit to select
        QString meldung;     // the information text when there is no hit to show
    };
    Ergebnis suchen(const QString& text, int auswahlStart, int auswahlLaenge, const QString& suchtext,
                    Suchoptionen o);
};

// The modeless find dialog of the display: search down only, whole word and match case.
class Suchdialog : public QDialog {
    Q_OBJECT
public:
    explicit Suchdialog(QWidget* parent = nullptr);
    QString suchtext() const;
    void setSuchtext(const QString& text);
    void sucheingabeFokussieren();
    Suchoptionen optionen() const;

    QLineEdit* eingabe() const { return m_eingabe; }
    QCheckBox* ganzesWort() const { return m_ganzesWort; }
    QCheckBox* grossKlein() const { return m_grossKlein; }
    QPushButton* weiter() const { return m_weiter; }

signals:
    void suchen();

private:
    QLineEdit* m_eingabe = nullptr;
    QCheckBox* m_ganzesWort = nullptr;
    QCheckBox* m_grossKlein = nullptr;
    QPushButton* m_weiter = nullptr;
};

// The find commands of the display: open the dialog, search from it or with F3, and the
// messages. `naechstes` is the F3 item, enabled by the first search.
class Anzeigesuche : public QObject {
    Q_OBJECT
public:
    Anzeigesuche(Vetlonanzeige& anzeige, Meldungen& meldungen, QWidget* hauptfenster, QAction* naechstes = nullptr);

    // Shows the dialog; a new one is placed near the main window and takes the selected text.
    void oeffnen();
    // F3: searches with the dialog's text and options whether the dialog is open or not.
    void weitersuchen();
    bool dialogOffen() const;

    Suchdialog* dialog() const { return m_dialog; }
    Suchlauf& lauf() { return m_lauf; }

    // Stops the countdown; every search starts with it, from the dialog as from F3.
    std::function<void()> timerStoppen;

private:
    void suchenAus(bool vonF3);

    Vetlonanzeige& m_anzeige;
    Meldungen& m_meldungen;
    QWidget* m_hauptfenster = nullptr;
    QPointer<QAction> m_naechstes;
    Suchdialog* m_dialog = nullptr;
    Suchlauf m_lauf;
};

} // namespace vetlon
