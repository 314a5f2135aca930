#include "settings/einstellungen.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QAbstractScrollArea>
#include <QWidget>

#include "evaluation/auswertung.h"
#include "platform/gui/desktop.h"
#include "platform/gui/fensterrahmen.h"
#include "platform/gui/textfarben.h"
#include "platform/meldungen.h"
#include "settings/farbwert.h"
#include "settings/textschrift.h"

namespace vetlon {

namespace {

const char* const kTextfarbe = "vetlonTextfarbe";

enum class Textart { Keine, Richedit, Liste };

Textart textart(const QWidget* text)
{
    if (qobject_cast<const QListView*>(text))
        return Textart::Liste;
    // Text controls: the edits and the program's own displays, all scroll areas.
    if (qobject_cast<const QAbstractScrollArea*>(text))
        return Textart::Richedit;
    return Textart::Keine;
}

// The background keys of a text control: which variable holds the personal colour, which
// items say whether the system colour is used, and on which window they are.
struct Hintergrund {
    QString farbschluessel;    // "C_RE_VetlonAnzeige.Color"
    QString windowsschluessel; // "C_RE_VetlonAnzeige-WindowsFarbe"
    int Einstellungswerte::*farbe;
    int vorgabe;               // personal colour without a stored one
    bool editor;               // items of the editor window
    QString windowsPunkt;
    QString persoenlichPunkt;
};

std::optional<Hintergrund> hintergrund(Textart art, const QString& abschnitt)
{
    if (art == Textart::Liste)
        return Hintergrund{QStringLiteral("C_LSBX_Fehler.Color"), QStringLiteral("C_LSBX_Fehler-WindowsFarbe"),
                           &Einstellungswerte::V_IN_FarbePruefliste, 0xDBDBDB, true,
                           QStringLiteral("C_MItem_Hintergrund_WindowsPruefliste"),
                           QStringLiteral("C_MItem_Hintergrund_persoenlichPruefliste")};
    if (art == Textart::Richedit && abschnitt == QLatin1String("Haupt"))
        return Hintergrund{QStringLiteral("C_RE_VetlonAnzeige.Color"), QStringLiteral("C_RE_VetlonAnzeige-WindowsFarbe"),
                           &Einstellungswerte::V_IN_FarbeAnzeige, 0xB0FFFF, false, QStringLiteral("C_MItem_Hintergrund_Windows"),
                           QStringLiteral("C_MItem_Hintergrund_persoenlich")};
    if (art == Textart::Richedit && abschnitt == QLatin1String("Editor"))
        return Hintergrund{QStringLiteral("C_RE_Vetlon.Color"), QStringLiteral("C_RE_Vetlon-WindowsFarbe"),
                           &Einstellungswerte::V_IN_FarbeEditor, 0xB0FFFF, true, QStringLiteral("C_MItem_Hintergrund_WindowsEditor"),
                           QStringLiteral("C_MItem_Hintergrund_persoenlichEditor")};
    return std::nullopt;
}

// Font colour without a stored one: the check list shows its findings in red.
int standardfarbe(const QString& abschnitt)
{
    return abschnitt == QStringLiteral("Prüfliste") ? kFarbeRot : kSystemfarbeFenstertext;
}

} // namespace

// ---- colours of text controls -------------------------------------------------------

QColor farbeAufloesen(int farbe)
{
    if (!istSystemfarbe(farbe)) {
        return farbeAusBgr(std::uint32_t(farbe));
    }
    const QPalette p = QApplication::palette();
    switch (systemfarbenIndex(farbe)) {
    case 5: return p.color(QPalette::Base);                  // window
    case 6: case 7: return p.color(QPalette::WindowText);    // frame, menu text
    case 8: return p.color(QPalette::Text);                  // window text
    case 2: case 13: return p.color(QPalette::Highlight);
    case 9: case 14: return p.color(QPalette::HighlightedText);
    case 0: case 15: return p.color(QPalette::Button);       // scroll bar, button face
    case 16: return p.color(QPalette::Dark);
    case 17: return p.color(QPalette::Disabled, QPalette::Text);
    case 18: return p.color(QPalette::ButtonText);
    case 20: return p.color(QPalette::Light);
    case 21: return p.color(QPalette::Shadow);
    case 22: return p.color(QPalette::Midlight);
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);
    case 26: return p.color(QPalette::Link);
    default: return p.color(QPalette::Window);
    }
}

int farbwertAus(const QColor& farbe)
{
    return int(bgrAusFarbe(farbe));
}

int textfarbe(const QWidget* text)
{
    const QVariant v = text->property(kTextfarbe);
    const QColor sichtbar = text->palette().color(QPalette::Text);
    // Taken only while the palette still shows it; a colour set elsewhere wins.
    if (v.isValid() && farbeAufloesen(v.toInt()) == sichtbar)
        return v.toInt();
    return farbwertAus(sichtbar);
}

void textfarbeSetzen(QWidget* text, int farbe)
{
    text->setProperty(kTextfarbe, farbe);
    QPalette p = text->palette();
    schriftfarbeSetzen(p, QPalette::Text, farbeAufloesen(farbe), p.color(QPalette::Active, QPalette::Base));
    text->setPalette(p);
}

void hintergrundSetzen(QWidget* text, int farbe)
{
    QPalette p = text->palette();
    const QColor grund = farbeAufloesen(farbe);
    grundfarbeSetzen(p, QPalette::Base, grund);
    // The disabled text's colour depends on its ground.
    schriftfarbeSetzen(p, QPalette::Text, p.color(QPalette::Active, QPalette::Text), grund);
    text->setPalette(p);
}

// ---- the store ----------------------------------------------------------------------

Einstellungsspeicher::Einstellungsspeicher(Auswertung& auswertung, Meldungen& meldungen, Desktop& desktop)
    : m_auswertung(auswertung), m_meldungen(meldungen), m_desktop(desktop)
{
    dezimaltrenner = QLocale::system().decimalPoint().isEmpty() ? QChar(u',') : QLocale::system().decimalPoint().at(0);
    werte.V_IN_Timertag = auswertung.heute();
    for (int i = 0; i < 16; ++i)
        werte.benutzerfarben << (i == 0 ? QStringLiteral("ColorA=B0FFFF")
                                        : QStringLiteral("Color") + QChar(u'A' + i) + QStringLiteral("=FFFFFFFF"));
}

QString Einstellungsspeicher::inipfad() const
{
    return m_auswertung.V_ST_Speicherpfad + QStringLiteral("vetlon.ini");
}

QAction* Einstellungsspeicher::aktion(QObject* halter, const QString& name) const
{
    if (!halter)
        return nullptr;
    // Only the window's own items: the editor, a child of the main window, holds items of the
    // same names.
    if (auto* a = halter->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
        return a;
    if (auto* m = halter->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly))
        return m->menuAction();
    return nullptr;
}

void Einstellungsspeicher::P_ReadIni(QWidget* Form, QWidget* Text, const QString& Section)
{
    IniDokument ini;
    ini.laden(inipfad());  // a file that cannot be read gives the defaults

    // Section part.
    if (const std::optional<Schemaabschnitt> schema = abschnittsschema(Section, false)) {
        for (const Schemaeintrag& e : schema->eintraege) {
            std::optional<QString> t;
            if (ini.hat(schema->datei, e.schluessel))
                t = ini.lesen(schema->datei, e.schluessel);
            e.lesen(*this, t);
        }
        if (schema->nachLesen)
            schema->nachLesen(*this);
    }

    // Window part.
    if (Form) {
        // The stored bounds are the outer frame, so the title bar stays on the screen; they
        // are fitted into the work area of the screen that holds them.
        const Fensterrahmen r = fensterrahmenLesen(ini, Section);
        if (Form->isMaximized())
            Form->setWindowState(Form->windowState() & ~Qt::WindowMaximized);
        aussenrahmenSetzen(*Form, QRect(r.left, r.top, r.width, r.height));
        if (r.maximiert)
            Form->setWindowState(Form->windowState() | Qt::WindowMaximized);
        else
            Form->setWindowState(Form->windowState() & ~Qt::WindowMaximized);
    }

    // Text part.
    const Textart art = textart(Text);
    if (art != Textart::Keine) {
        Schriftwerte vorgabe;
        vorgabe.farbe = standardfarbe(Section);
        const Schriftwerte s = schriftLesen(ini, Section, vorgabe,
                                            [this](const QString& name) { return m_desktop.schriftInstalliert(name); });
        schriftAnwenden(Text, s);
        if (Section == QLatin1String("Haupt") && art == Textart::Richedit)
            m_auswertung.optionen.schriftfarbe = bgrAusFarbe(farbeAufloesen(s.farbe));
        if (const std::optional<Hintergrund> h = hintergrund(art, Section)) {
            const bool windows = wahrheitLesen(ini.lesen(Section, h->windowsschluessel), false);
            werte.*(h->farbe) = ganzzahlLesen(ini.lesen(Section, h->farbschluessel), h->vorgabe);
            QObject* halter = h->editor ? editor : haupt;
            if (QAction* a = aktion(halter, h->windowsPunkt)) {
                a->setCheckable(true);
                a->setChecked(windows);
            }
            if (QAction* a = aktion(halter, h->persoenlichPunkt)) {
                a->setCheckable(true);
                a->setChecked(!windows);
            }
            hintergrundSetzen(Text, windows ? kSystemfarbeFenster : werte.*(h->farbe));
        }
    }

    if (ziel)
        ziel->abschnittGelesen(Section);
}

bool Einstellungsspeicher::P_WriteIni(QWidget* Form, QWidget* Text, const QString& Section)
{
    IniDokument ini;
    const IniDokument::Ladeergebnis geladen = ini.laden(inipfad());
    if (!geladen.ok) {
        // Writing on would replace a file we could not read with just this section.
        schreibfehlerMelden(geladen.fehler);
        return false;
    }

    if (const std::optional<Schemaabschnitt> schema = abschnittsschema(Section, true)) {
        for (const Schemaeintrag& e : schema->eintraege)
            if (const std::optional<QString> t = e.schreiben(*this))
                ini.schreiben(schema->datei, e.schluessel, *t);
    }

    if (Form) {
        Fensterrahmen r;
        r.maximiert = Form->isMaximized();
        // The outer frame of the normal window, also while it is maximised.
        const QRect g = aussenrahmen(*Form);
        r.top = g.top();
        r.left = g.left();
        r.width = g.width();
        r.height = g.height();
        fensterrahmenSchreiben(ini, Section, r);
    }

    const Textart art = textart(Text);
    if (art != Textart::Keine) {
        schriftSchreiben(ini, Section, schriftAus(Text));
        if (const std::optional<Hintergrund> h = hintergrund(art, Section)) {
            QAction* windows = aktion(h->editor ? editor : haupt, h->windowsPunkt);
            ini.schreiben(Section, h->farbschluessel, QString::number(werte.*(h->farbe)));
            ini.schreiben(Section, h->windowsschluessel, wahrheitText(windows && windows->isChecked()));
        }
    }

    const Schreibergebnis r = ini.speichern(m_auswertung.schreiber(), inipfad());
    if (!r.ok) {
        schreibfehlerMelden(r.fehler);
        return false;
    }
    m_gemeldeterSchreibfehler.clear();
    if (Section == QLatin1String("Timer"))
        werte.V_IN_TimerStart = werte.V_IN_Timer;
    return true;
}

void Einstellungsspeicher::schreibfehlerMelden(const QString& fehler)
{
    // Every evaluation stores its end time: a read-only folder must not answer each tab click.
    if (!fehler.isEmpty() && fehler == m_gemeldeterSchreibfehler)
        return;
    m_gemeldeterSchreibfehler = fehler;
    Box b;
    b.art = Boxart::Fehler;
    b.text = QStringLiteral("A C H T U N G ! ! !\r\rBeim Sichern der Einstellungen (in der Datei vetlon.ini) ist "
                            "folgender Fehler aufgetreten: ")
             + fehler + u'.';
    m_meldungen.melden(Ton::Warnung, b);
}

} // namespace vetlon
