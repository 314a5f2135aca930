#pragma once
#include <QString>
#include <QStringList>

namespace vetlon {

// The warning sounds the program gives before a box.
enum class Ton { Standard, Warnung, Fehler, Information, Frage };

// Box kinds with their German captions ("Warnung", "Fehler", "Informationen", "Bestätigen"); a
// plain message has no icon and the program's title as caption.
enum class Boxart { Warnung, Fehler, Information, Bestaetigung, Schlicht };

// JaNeinOk: a third answer besides Yes and No that is not Cancel, so that Esc or the window's
// close box give No. JaNeinOk and OkAbbrechenAlle keep their three buttons in this order on
// every desktop.
enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen, AbbrechenWiederholenIgnorieren, JaNeinOk, OkAbbrechenAlle };

// Answers, numbered as the program has always stored them (1 OK, 2 Cancel, 6 Yes, 7 No, 12 All).
enum Antwort { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7, IDALLE = 12 };

// Every member has an initialiser: a box is written with the few members it sets
// (Box{.art = ..., .text = ...}), and the compiler counts none of the rest as forgotten.
struct Box {
    Boxart art = Boxart::Information;
    QString text = {};                 // CR is the line break
    Knoepfe knoepfe = Knoepfe::Ok;
    QStringList beschriftungen = {};   // relabelled buttons, in button order; empty keeps the German defaults
    int standardknopf = 0;             // index of the default button
    int schliessenNachMs = 0;          // > 0: the box closes itself and answers its default
    QString titel = {};                // empty: the caption of its kind
};

// The caption of a kind of box.
QString boxTitel(Boxart art);
// The caption a box shows: its own, else that of its kind.
QString boxTitel(const Box& box);

// The answers of a button set's buttons, in button order.
QList<int> knopfantworten(Knoepfe k);

// The answer of Esc and of the window's close box: Cancel or Abort where the set has one, else
// No, else its only button. Never Yes.
int escAntwort(Knoepfe k);

// The answer of a box that closes without a click (its timer, its window frame, the program's
// end): a self-closing box answers its default, any other that of Esc. Never Yes to a question
// nobody answered.
int antwortOhneKlick(const Box& box);

class Meldungen {
public:
    virtual ~Meldungen() = default;
    virtual void ton(Ton ton) = 0;
    virtual int zeigen(const Box& box) = 0;

    // The usual pair: a sound, then the box.
    int melden(Ton t, const Box& box)
    {
        ton(t);
        return zeigen(box);
    }

    // The most common box: the warning sound, then one text of the given kind.
    int melden(Boxart art, const QString& text, Knoepfe knoepfe = Knoepfe::Ok)
    {
        Box box;
        box.art = art;
        box.text = text;
        box.knoepfe = knoepfe;
        return melden(Ton::Warnung, box);
    }

    // While nobody may be there to answer (the program ends by a signal, perhaps the session's
    // end), a message that offers nothing to choose waits for nobody: where boxes are shown on
    // screen, it goes to standard error instead. Questions are still asked.
    void setzeUnbeaufsichtigt(bool an) { m_unbeaufsichtigt = an; }
    bool unbeaufsichtigt() const { return m_unbeaufsichtigt; }

private:
    bool m_unbeaufsichtigt = false;
};

} // namespace vetlon
