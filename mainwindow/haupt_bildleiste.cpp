// The main window's picture bar and biorhythm chart.
#include <QAction>

#include "dialogs/bildleiste.h"
#include "editing/editor.h"
#include "mainwindow/biorhythmogramm.h"
#include "mainwindow/haupt.h"
#include "mainwindow/navigation.h"

namespace vetlon {

void TC_FORM_Haupt::bildleisteVerbinden()
{
    Bildleistenteile teile;
    teile.bild = C_Bild_Bildleiste;
    teile.standardbild = C_Bild_Standardbild;
    teile.popup = C_PopupMenu_Bildleiste;
    teile.menue = {C_MItem_Bildleiste,   C_MItem_Bild_strecken,      C_MItem_Bild_auswaehlen,
                   C_MItem_Standardbild, C_MItem_Zufallsbild,        C_MItem_Ordner_Zufallsbild,
                   C_MItem_Bildordner_gemeinsam, C_MItem_Bild_suchen};
    teile.popupPunkte = {C_KMItem_AusblendenBildleiste, C_KMItem_Bild_strecken,      C_KMItem_Bild_auswaehlen,
                         C_KMItem_Standardbild,         C_KMItem_Zufallsbild,        C_KMItem_Ordner_Zufallsbild,
                         C_KMItem_Bildordner_gemeinsam, C_KMItem_Bild_suchen};
    bildleiste = new Bildleiste(*this, teile, einstellungen, m_uhr, m_desktop);
    connect(bildleiste, &Bildleiste::hoeheGeaendert, this, &TC_FORM_Haupt::FormResize);
    connect(bildleiste, &Bildleiste::angeklickt, this, &TC_FORM_Haupt::P_Timer);
    // An open editor shows the picture chosen for it here at once.
    connect(bildleiste, &Bildleiste::editorbildGeaendert, this, [this] {
        if (auto* e = qobject_cast<TC_FORM_Editor*>(einstellungen.editor))
            e->bildleisteAuffrischen();
    });
    biorhythmogramm = new Biorhythmogramm(*this);
    // Every change of the evaluation date redraws the chart while it is shown.
    if (anzeigeteile)
        anzeigeteile->nav.biorhythmogramm = [this] { biorhythmogramm->aktualisieren(); };
}

} // namespace vetlon
