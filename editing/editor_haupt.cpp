// The main window's side of the editor: opening the visible editor and reloading afterwards.
#include <QAction>
#include <QFileInfo>
#include <QPushButton>

#include "editing/editor.h"
#include "mainwindow/eingabe.h"
#include "mainwindow/haupt.h"
#include "mainwindow/kalendertage.h"

namespace vetlon {

TC_FORM_Editor* TC_FORM_Haupt::editorErzeugen()
{
    auto* e = new TC_FORM_Editor(m_engine, m_meldungen, &einstellungen, this);
    e->countdownStoppen = [this] { P_Timer(); };
    e->geheZuDialog = [this, e](int& zeile) {
        TC_FORM_Eingabe d(e, m_meldungen, m_uhr);
        return d.GeheZu(zeile);
    };
    return e;
}

void TC_FORM_Haupt::editorVerbinden()
{
    for (QAction* a : {C_MItem_bearbeiten, C_KMitem_bearbeiten})
        connect(a, &QAction::triggered, this, &TC_FORM_Haupt::C_MItem_VetloneditorClick);
    connect(C_TBu_Vetloneditor, &QAction::triggered, this, &TC_FORM_Haupt::C_MItem_VetloneditorClick);
    connect(C_PSBT_Vetloneditor, &QPushButton::clicked, this, &TC_FORM_Haupt::C_MItem_VetloneditorClick);
    // While an editor is open the special-days window writes into its text, unsaved and undoable.
    setzeEditorzielquelle([](QWidget* fenster) -> std::unique_ptr<Uebernahmeziel> {
        auto* e = qobject_cast<TC_FORM_Editor*>(fenster);
        if (!e)
            return nullptr;
        return std::make_unique<Editorziel>(e, false, e->engine());
    });
}

void TC_FORM_Haupt::C_MItem_VetloneditorClick()
{
    if (vetloneditor) {
        vetloneditor->raise();
        vetloneditor->activateWindow();
        return;
    }
    m_engine.V_BL_DateiGespeichert = false;
    TC_FORM_Editor* e = editorErzeugen();
    e->setAttribute(Qt::WA_DeleteOnClose);
    // The main window waits while the file is edited, as its view must not run ahead of the file.
    e->setWindowModality(Qt::ApplicationModal);
    vetloneditor = e;
    // The client area, made before any editor, goes before the editor when the main window is
    // destroyed: the reload never runs on a main window that is half gone.
    connect(e, &QObject::destroyed, centralWidget(), [this] {
        if (!m_engine.V_BL_DateiGespeichert)
            return;
        m_engine.V_BL_DateiGespeichert = false;
        if (m_engine.F_DateiLaden())
            auswerten();
    });
    e->show();
    e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
}

} // namespace vetlon
