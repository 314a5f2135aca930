// The layout options of the View menu: each is applied to the window's parts in one place,
// which its command and the reading of the settings both call.
#include <QAction>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QTabBar>
#include <QToolBar>

#include "dialogs/bildleiste.h"
#include "mainwindow/biorhythmogramm.h"
#include "mainwindow/haupt.h"

namespace vetlon {

void TC_FORM_Haupt::ansichtsoptionenAnwenden()
{
    zeilenumbruchAnwenden();
    kalenderAnwenden();
    schaltflaechenleisteAnwenden();
    symbolleisteAnwenden();
    if (bildleiste)
        bildleiste->anwenden();
    if (biorhythmogramm)
        biorhythmogramm->anwenden();
    zusReiterAnwenden();
}

void TC_FORM_Haupt::zeilenumbruchAnwenden()
{
    const bool umbruch = C_MItem_Zeilenumbruch->isChecked();
    C_RE_VetlonAnzeige->setZeilenumbruch(umbruch);
    // Only the vertical bar while lines wrap, both otherwise.
    C_RE_VetlonAnzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    C_RE_VetlonAnzeige->setHorizontalScrollBarPolicy(umbruch ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

void TC_FORM_Haupt::kalenderAnwenden()
{
    const bool an = C_MItem_Kalender->isChecked();
    C_MCal_Kalender->setVisible(an);
    C_TBa_Kalender->setVisible(an);
}

void TC_FORM_Haupt::schaltflaechenleisteAnwenden()
{
    C_GRBX_PSBT->setFixedHeight(C_MItem_Schaltflaechenleiste->isChecked() ? kSchaltflaechenHoehe : 0);
}

void TC_FORM_Haupt::symbolleisteAnwenden() { C_TBa_Vetlon->setVisible(C_MItem_Symbolleiste->isChecked()); }

void TC_FORM_Haupt::zusReiterAnwenden()
{
    const QStringList reiter = ansichtsreiter(C_MItem_zusReiter->isChecked());
    // The selected view stays; taking or adding the step tabs behind it changes no view.
    m_reiterIntern = true;
    while (C_TC_Vetlonansicht->count() > reiter.size())
        C_TC_Vetlonansicht->removeTab(C_TC_Vetlonansicht->count() - 1);
    while (C_TC_Vetlonansicht->count() < reiter.size())
        C_TC_Vetlonansicht->addTab(reiter.at(C_TC_Vetlonansicht->count()));
    m_reiterIntern = false;
}

} // namespace vetlon
