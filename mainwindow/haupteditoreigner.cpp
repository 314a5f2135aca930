/*
 * Serves an editor's requests from the main window. Each method forwards to the TC_FORM_Haupt
 * reference h, or to its picture bar, extras, desktop or settings. The main window is the QObject
 * parent, so this object is deleted with it and h outlives it. Methods that change the window's
 * menu marks or settings then save a section with P_WriteIni, so an editor's choice persists
 * through the main window.
 */
#include "mainwindow/haupteditoreigner.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "dialogs/bildleiste.h"
#include "dialogs/druck.h"
#include "mainwindow/anzeigeoptionen.h"
#include "mainwindow/extras.h"
#include "mainwindow/haupt.h"
#include "settings/textschrift.h"

namespace vetlon {

HauptEditoreigner::HauptEditoreigner(TC_FORM_Haupt& haupt) : QObject(&haupt), h(haupt) {}

QPixmap HauptEditoreigner::standardbild() const
{
    // copy() gives the caller its own pixmap, apart from the label's.
    return h.C_Bild_Standardbild->pixmap().copy();
}

QString HauptEditoreigner::bildpfad() const
{
    return h.V_ST_Bildpfad;
}

QString HauptEditoreigner::bildWaehlen(QLabel* bild, const QString& bisher)
{
    return h.bildleiste->bildWaehlen(bild, bisher);
}

bool HauptEditoreigner::bildordnerWaehlen(QWidget* eltern, QString& ordner)
{
    return h.bildleiste->ordnerWaehlen(eltern, ordner);
}

void HauptEditoreigner::zufallsbild(QString& ordner, QString& bildpfad, QLabel* bild)
{
    h.bildleiste->P_Zufallsbild(ordner, bildpfad, bild);
}

void HauptEditoreigner::bildSuchen()
{
    h.bildleiste->C_MItem_Bild_suchenClick(nullptr);
}

QString HauptEditoreigner::bilderordner() const
{
    return h.desktop().bilderordner();
}

bool HauptEditoreigner::bildUebernehmen(const QString& datei, QString& fehler)
{
    // The file becomes the bar picture: the bar is switched on, and the standard and random marks
    // are switched off.
    h.V_ST_Bildpfad = datei;
    h.C_MItem_Bildleiste->setChecked(true);
    h.bildleiste->anwenden();
    h.C_MItem_Standardbild->setChecked(false);
    h.C_MItem_Zufallsbild->setChecked(false);
    const bool geladen = bildLaden(h.C_Bild_Bildleiste, datei, &fehler);
    // If loading fails, the standard picture and its mark come back, and only the folder part of
    // the path is kept. Resize and saving happen in both cases. The return value says whether the
    // file loaded, and fehler holds the error text otherwise.
    if (!geladen) {
        h.C_Bild_Bildleiste->setPixmap(standardbild());
        h.C_MItem_Standardbild->setChecked(true);
        h.V_ST_Bildpfad = ordnerteil(datei);
    }
    h.FormResize();
    h.P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
    return geladen;
}

void HauptEditoreigner::zufallsordnerGewaehlt(const QString& ordner)
{
    // A shared folder serves the main window's bar at once.
    if (!h.C_MItem_Bildordner_gemeinsam->isChecked())
        return;
    Einstellungswerte& w = h.einstellungen.werte;
    w.V_ST_Ordner_Zufallsbild = ordner;
    h.P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
    // A new random picture is drawn only when the bar and random mode are both checked. The folder
    // is stored and saved either way.
    if (h.C_MItem_Bildleiste->isChecked() && h.C_MItem_Zufallsbild->isChecked())
        h.bildleiste->P_Zufallsbild(w.V_ST_Ordner_Zufallsbild, h.bildleiste->V_ST_Zufallsbild, h.C_Bild_Bildleiste);
}

bool HauptEditoreigner::schriftWaehlen(QWidget* text)
{
    // Over the editor that asks: a dialog over the main window would raise it over the editor.
    const std::optional<Schriftwerte> wahl = schriftdialogZeigen(text->window(), schriftAus(text), schriftdialogTitel(h));
    // An empty result means the dialog was cancelled: nothing is applied, and false is returned.
    if (wahl)
        schriftAnwenden(text, *wahl);
    return bool(wahl);
}

std::optional<int> HauptEditoreigner::farbeWaehlen(QWidget* eltern, int start, QStringList& benutzerfarben)
{
    return farbdialogZeigen(eltern, start, benutzerfarben, farbdialogTitel(h));
}

void HauptEditoreigner::anzeigeWieEditor(const QWidget* text, bool systemfarbe)
{
    Vetlonanzeige* anzeige = h.C_RE_VetlonAnzeige;
    schriftAnwenden(anzeige, schriftAus(text));
    h.C_MItem_Hintergrund_Windows->setChecked(systemfarbe);
    h.C_MItem_Hintergrund_persoenlich->setChecked(!systemfarbe);
    Einstellungswerte& w = h.einstellungen.werte;
    // The display colour takes the editor's colour in both cases. The system window colour is used
    // for the background only when systemfarbe is set.
    w.V_IN_FarbeAnzeige = w.V_IN_FarbeEditor;
    hintergrundSetzen(anzeige, systemfarbe ? kSystemfarbeFenster : w.V_IN_FarbeAnzeige);
    // Lines without a colour of their own take the display's font colour.
    h.optionenUebernehmen();
    if (h.engine().V_BL_DateiGeladen)
        h.P_Vetlonausgabe();
    // The "Haupt" section is saved with the display widget as second argument.
    h.P_WriteIni(nullptr, anzeige, QStringLiteral("Haupt"));
}

bool HauptEditoreigner::urlAbfrage() const
{
    return h.C_MItem_URLabfrage->isChecked();
}

bool HauptEditoreigner::mindestgroesse() const
{
    return h.C_MItem_Mindestgroesse->isChecked();
}

bool HauptEditoreigner::urlAbfrageUmschalten()
{
    // The toggle runs the same extras handler as the menu, with the item as Sender. The value
    // returned is the check mark read afterwards.
    h.extras->C_MItem_ExtrasClick(h.C_MItem_URLabfrage);
    return urlAbfrage();
}

bool HauptEditoreigner::mindestgroesseUmschalten()
{
    h.extras->C_MItem_ExtrasClick(h.C_MItem_Mindestgroesse);
    return mindestgroesse();
}

bool HauptEditoreigner::vetloneingabeUebernehmen(const QString& name)
{
    // Only the main window's own items: an open editor carries items of the same names.
    for (QAction* a : h.C_MItem_VetloneingabeMenue->actions())
        if (a->objectName() == name) {
            // The first item with a matching name is checked and "Extras" saved. If no item
            // matches, false is returned and nothing is saved.
            a->setChecked(true);
            h.P_WriteIni(nullptr, nullptr, QStringLiteral("Extras"));
            return true;
        }
    return false;
}

bool HauptEditoreigner::adresseOeffnen(const QString& adresse)
{
    return h.desktop().adresseOeffnen(adresse);
}

void HauptEditoreigner::drucken(QWidget* eltern, const QTextDocument& dokument, const QString& name)
{
    druckbefehl(eltern, dokument, name, h.meldungen(), h.desktop());
}

void HauptEditoreigner::besondereKalendertage(QWidget* editor)
{
    h.C_MItem_BesondereKalendertageClick(editor);
}

void HauptEditoreigner::hilfe(QWidget* editor)
{
    h.extras->C_MItem_VetlonHilfeClick(editor);
}

void HauptEditoreigner::ferienAnfordern()
{
    h.C_MItem_FerienAnfordern->trigger();
}

Programmfenster& HauptEditoreigner::programmfenster()
{
    return h;
}

void HauptEditoreigner::countdownStoppen()
{
    h.P_Timer();
}

bool HauptEditoreigner::sicherungLadbar() const
{
    return h.C_MItem_Sicherungsdateiladen->isEnabled();
}

void HauptEditoreigner::sicherungLadbarSetzen(bool da)
{
    // The menu item and the toolbar button are switched together, but sicherungLadbar reads only
    // the menu item.
    h.C_MItem_Sicherungsdateiladen->setEnabled(da);
    h.C_TBu_Sicherungsdatei->setEnabled(da);
}

} // namespace vetlon
