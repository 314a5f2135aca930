#pragma once
#include <QObject>
#include <QString>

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

    QAction* C_MItem_AufFehlerUeberpruefen = nullptr;
    QMenu* C_PopupMenu_Pruefliste = nullptr;
    QAction *C_MItem_FehlerAnzeigen = nullptr, *C_MItem_FehlerAendern = nullptr, *C_MItem_PrueflisteVerlassen = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void befehleFuerListe();
    void textAngleichen(const QStringList& zeilen);
    TC_FORM_Editor& m_editor;
};

} // namespace vetlon
