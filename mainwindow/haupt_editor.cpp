// The main window's side of the editor: opening the visible editor and reloading afterwards.
#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>

#include "editing/editor.h"
#include "mainwindow/haupt.h"
#include "mainwindow/haupteditoreigner.h"
#include "mainwindow/kalendertage.h"
#include "mainwindow/navigation.h"
#include "mainwindow/suche.h"

namespace vetlon {

TC_FORM_Editor* TC_FORM_Haupt::editorErzeugen()
{
    if (!m_editoreigner)
        m_editoreigner = new HauptEditoreigner(*this);
    return new TC_FORM_Editor(m_engine, m_meldungen, &einstellungen, this, m_editoreigner);
}

TC_FORM_Editor* TC_FORM_Haupt::editor() const
{
    if (vetloneditor)
        return vetloneditor;
    // Every editor is created as a child of this window.
    return findChild<TC_FORM_Editor*>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget* TC_FORM_Haupt::hauptanzeige() { return C_RE_VetlonAnzeige; }
QWidget* TC_FORM_Haupt::editorfenster() { return editor(); }

QWidget* TC_FORM_Haupt::editortext()
{
    TC_FORM_Editor* e = editor();
    return e ? e->C_RE_Vetlon : nullptr;
}

// Before the menus exist, dialogs take the options' defaults.
bool TC_FORM_Haupt::mindestgroesse() const { return !C_MItem_Mindestgroesse || C_MItem_Mindestgroesse->isChecked(); }
bool TC_FORM_Haupt::dialogfenster() const { return !C_MItem_Dialogfenster || C_MItem_Dialogfenster->isChecked(); }

void TC_FORM_Haupt::editorVerbinden()
{
    for (QAction* a : {C_MItem_bearbeiten, C_KMitem_bearbeiten})
        connect(a, &QAction::triggered, this, &TC_FORM_Haupt::C_MItem_VetloneditorClick);
    connect(C_TBu_Vetloneditor, &QAction::triggered, this, &TC_FORM_Haupt::C_MItem_VetloneditorClick);
    connect(C_PSBT_Vetloneditor, &QPushButton::clicked, this, &TC_FORM_Haupt::C_MItem_VetloneditorClick);
}

namespace {

// Follows the visible editor to its end. Whether it had a file loaded is taken at each close
// attempt, as the editor is gone by the time its end is handled.
class Editorende : public QObject {
public:
    Editorende(TC_FORM_Haupt& haupt, TC_FORM_Editor& editor, int fehlerdialog)
        : QObject(&haupt), m_haupt(haupt), m_editor(&editor), m_fehlerdialog(fehlerdialog)
    {
        editor.installEventFilter(this);
        connect(&editor, &QObject::destroyed, this, [this] {
            m_haupt.editorBeendet(m_fehlerdialog, m_dateiGeladen);
            deleteLater();
        });
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        // Compared by address only: the filter also sees the events of the editor's destruction.
        if (e->type() == QEvent::Close && obj == static_cast<QObject*>(m_editor))
            m_dateiGeladen = m_editor->V_BL_EditorDateiGeladen;
        return QObject::eventFilter(obj, e);
    }

private:
    TC_FORM_Haupt& m_haupt;
    TC_FORM_Editor* m_editor;
    int m_fehlerdialog;
    bool m_dateiGeladen = false;
};

} // namespace

void TC_FORM_Haupt::C_MItem_VetloneditorClick()
{
    if (vetloneditor) {
        vetloneditor->raise();
        vetloneditor->activateWindow();
        return;
    }
    P_Timer();
    m_engine.V_BL_DateiGespeichert = false;
    // The editor's check run reports every error, whatever was silenced here.
    const int fehlerdialog = m_engine.V_IN_Fehlerdialog;
    m_engine.V_IN_Fehlerdialog = 1;
    if (anzeigeteile && anzeigeteile->suche && anzeigeteile->suche->dialogOffen())
        anzeigeteile->suche->dialog()->close();
    TC_FORM_Editor* e = editorErzeugen();
    e->setAttribute(Qt::WA_DeleteOnClose);
    // The main window waits while the file is edited, as its view must not run ahead of the file.
    e->setWindowModality(Qt::ApplicationModal);
    vetloneditor = e;
    // Parented to the main window, which removes an open editor first when it is destroyed.
    new Editorende(*this, *e, fehlerdialog);
    e->show();
    e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
}

void TC_FORM_Haupt::editorBeendet(int fehlerdialog, bool editorDateiGeladen)
{
    m_engine.V_IN_Fehlerdialog = fehlerdialog;
    // Closed on the way out: the program ends, and its end time is already written.
    if (m_endet)
        return;
    // A file the main window could not load may exist now, loaded or created in the editor.
    if (m_engine.V_BL_DateiGespeichert || (!m_engine.V_BL_DateiGeladen && editorDateiGeladen)) {
        m_engine.V_BL_DateiGespeichert = false;
        anzeigeNeuLaden();
    } else if (isVisible()) {
        C_RE_VetlonAnzeige->setFocus();
        P_Caret();
    }
}

} // namespace vetlon
