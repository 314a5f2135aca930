/*
 * Checks the menu logic of navigation.h on bare checkable QActions, without a main window.
 * blockvarianteWaehlen ties a block's parent item to its radio group, mondphasenAbgleichen derives
 * the moon-phase parent from the four phase items, and optionenAusAktionen copies the checked
 * states into an Optionen. Each test first sets the actions, then copies them, then reads back
 * either the actions or the Optionen. standardansichtFrage gives the question text for each
 * default view.
 */
#include <QAction>
#include <QActionGroup>
#include <gtest/gtest.h>

#include "mainwindow/navigation.h"

using namespace vetlon;

namespace {

// Every action is checkable and carries the name as both its text and its object name; the QObject
// passed in owns it.
QAction* aktion(QObject* eltern, const char* name, bool an = false)
{
    auto* a = new QAction(QString::fromLatin1(name), eltern);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(an);
    return a;
}

} // namespace

TEST(Blockmenue, RadioElternUndOptionen)
{
    QObject wurzel;
    QAction* eltern = aktion(&wurzel, "C_MItem_Geburtstage", true);
    // The group holds only the three variants, so the parent item's check is set by
    // blockvarianteWaehlen and not by the group.
    QActionGroup gruppe(&wurzel);
    QAction* mit = aktion(&wurzel, "C_MItem_GeburtstageMit");
    QAction* normal = aktion(&wurzel, "C_MItem_GeburtstageNormal", true);
    QAction* keine = aktion(&wurzel, "C_MItem_KeineGeburtstage");
    for (QAction* a : {mit, normal, keine})
        gruppe.addAction(a);
    Optionen o;

    // Choosing the "keine" variant, which is also passed as the third argument, unchecks the
    // parent and turns the birthday block off.
    blockvarianteWaehlen(keine, eltern, keine);
    optionenAusAktionen(o, {eltern, mit, normal, keine});
    EXPECT_FALSE(eltern->isChecked());
    EXPECT_FALSE(o.blockanzeige[AnzeigeGeburtstage]);
    EXPECT_FALSE(o.C_MItem_GeburtstageMit);

    blockvarianteWaehlen(mit, eltern, keine);
    optionenAusAktionen(o, {eltern, mit, normal, keine});
    EXPECT_TRUE(eltern->isChecked());
    EXPECT_FALSE(keine->isChecked());
    EXPECT_TRUE(o.blockanzeige[AnzeigeGeburtstage]);
    EXPECT_TRUE(o.C_MItem_GeburtstageMit);

    // The normal variant keeps the block shown, but without the "Mit" option.
    blockvarianteWaehlen(normal, eltern, keine);
    optionenAusAktionen(o, {eltern, mit, normal, keine});
    EXPECT_TRUE(o.blockanzeige[AnzeigeGeburtstage]);
    EXPECT_FALSE(o.C_MItem_GeburtstageMit);
}

TEST(Blockmenue, MondphasenElternZaehltNurDieVierPhasen)
{
    QObject wurzel;
    QAction* eltern = aktion(&wurzel, "C_MItem_Mondphasen");
    QAction* neu = aktion(&wurzel, "C_MItem_Neumond");
    QList<QAction*> phasen = {neu, aktion(&wurzel, "C_MItem_ZunHalbmond"), aktion(&wurzel, "C_MItem_Vollmond"),
                              aktion(&wurzel, "C_MItem_AbnHalbmond")};
    QAction* uhrzeit = aktion(&wurzel, "C_MItem_Uhrzeit");

    // A checked action outside the phase list does not count: the parent stays unchecked until one
    // of the four phases is checked.
    uhrzeit->setChecked(true);
    mondphasenAbgleichen(eltern, phasen);
    EXPECT_FALSE(eltern->isChecked());
    neu->setChecked(true);
    mondphasenAbgleichen(eltern, phasen);
    EXPECT_TRUE(eltern->isChecked());
    neu->setChecked(false);
    mondphasenAbgleichen(eltern, phasen);
    EXPECT_FALSE(eltern->isChecked());

    Optionen o;
    // Neumond reads false because neu was unchecked again just above.
    optionenAusAktionen(o, phasen + QList<QAction*>{uhrzeit, eltern});
    EXPECT_TRUE(o.C_MItem_Uhrzeit);
    EXPECT_FALSE(o.C_MItem_Neumond);
}

TEST(Standardansicht, FrageJeAnsicht)
{
    EXPECT_EQ(standardansichtFrage(AnsichtTag), QStringLiteral("Soll Vetlon ab dem nächsten Start mit der Vetlonansicht für "
                                                      "den aktuellen Tag starten und jetzt zu dieser Ansicht wechseln?"));
    EXPECT_EQ(standardansichtFrage(AnsichtJahr), QStringLiteral("Soll Vetlon ab dem nächsten Start mit der Vetlonansicht aller "
                                                      "Vetlone im aktuellen Jahr starten und jetzt zu dieser Ansicht "
                                                      "wechseln?"));
}
