#pragma once
#include <QObject>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace vetlon {

class TC_FORM_Editor;

// Where a check-list line points: the block name and the 1-based line number in the last
// parentheses "(Block;Zeile)". false when the line has no such ending.
bool prueflistenziel(const QString& eintrag, QString& block, int& zeile);

// The editor's check list: checks the whole text with the engine in check mode, lists the
// findings in C_LSBX_Fehler and jumps from a finding to its line.
class Pruefliste : public QObject {
    Q_OBJECT
public:
    explicit Pruefliste(TC_FORM_Editor& editor);

    static const QString kKeineFehler;

    void C_MItem_AufFehlerUeberpruefenClick();
    // Sender nullptr (Ctrl+click) also opens the change dialog on the target line.
    void C_LSBX_FehlerDblClick(QObject* Sender);
    bool zeigt() const;
    // Leaving the list: the text's commands come back.
    void textbefehleZurueck();

    // Font and background of the list.
    void C_MItem_SchriftPrueflisteClick();
    void C_MItem_Hintergrund_persoenlichPrueflisteClick();
    void C_MItem_Hintergrund_WindowsPrueflisteClick();
    int farbePruefliste() const;

    QAction* C_MItem_AufFehlerUeberpruefen = nullptr;
    QAction *C_MItem_SchriftPruefliste = nullptr, *C_MItem_Hintergrund_persoenlichPruefliste = nullptr,
            *C_MItem_Hintergrund_WindowsPruefliste = nullptr;
    QMenu* C_PopupMenu_Pruefliste = nullptr;
    QAction *C_MItem_FehlerAnzeigen = nullptr, *C_MItem_FehlerAendern = nullptr, *C_MItem_PrueflisteVerlassen = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void befehleFuerListe();
    void textAngleichen(const QStringList& zeilen);
    void hintergrundSetzen(int farbe);
    void neuZeigen();
    void speichern(const QString& abschnitt);
    int m_farbe = 0xDBDBDB;  // without a settings store
    TC_FORM_Editor& m_editor;
};

} // namespace vetlon
