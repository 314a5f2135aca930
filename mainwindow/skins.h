#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QObject;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace vetlon {

class TC_FORM_Haupt;

// ---- the four skins -------------------------------------------------------------------------------
struct Skinschrift {
    QString name;
    int groesse = 10;
    bool fett = false;
    int farbe = 0;  // $BBGGRR or a system colour
};
// One text control of a skin: its background, whether the system colour is ticked, its font.
struct Skinbereich {
    int hintergrund = 0;
    bool windowsfarbe = false;
    Skinschrift schrift;
};
struct Skin {
    const char* menuepunkt;  // the menu item that chooses it
    bool dialogfenster;
    Skinbereich anzeige, editor, pruefliste;
};
// Classic, Modern, Sillau, Grülb, in menu order.
const std::array<Skin, 4>& skins();

// Puts a skin's font (name, size, colour; bold or nothing else) on a text control.
void skinschriftSetzen(QWidget* text, const Skinschrift& s);

// ---- the editor's stored settings without an editor on screen --------------------------------------
// A hidden stand-in with the editor's text, check list and the menu items whose ticks the
// settings store keeps for the editor. While it exists, the store binds the editor's items to it,
// so sections "Editor", "Prüfliste" and "ExtrasEditor" are read and written as the editor would.
// Nothing of the appointment file is loaded into it and closing it saves nothing.
class Editoreinstellungen {
public:
    explicit Editoreinstellungen(TC_FORM_Haupt& haupt);
    ~Editoreinstellungen();
    Editoreinstellungen(const Editoreinstellungen&) = delete;
    Editoreinstellungen& operator=(const Editoreinstellungen&) = delete;

    QPlainTextEdit* text() const { return m_text; }
    QListWidget* pruefliste() const { return m_pruefliste; }
    QAction* punkt(const QString& name) const;

private:
    TC_FORM_Haupt& m_haupt;
    QObject* m_vorher = nullptr;
    std::unique_ptr<QWidget> m_fenster;
    QPlainTextEdit* m_text = nullptr;
    QListWidget* m_pruefliste = nullptr;
};

} // namespace vetlon
