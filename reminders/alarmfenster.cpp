// The alarm window: text, snooze into a reminder or the alarm clock, web address.
#include "reminders/alarmfenster.h"

#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "dialogs/zeilentrenner.h"
#include "platform/gui/desktop.h"
#include "platform/gui/fensterrahmen.h"
#include "platform/gui/schriften.h"
#include "platform/meldungen.h"
#include "reminders/erinnerungen.h"

namespace vetlon {

QRect alarmPlatzierung(const QRect& a, QSize groesse, int zufallLinks, int zufallOben)
{
    const QPoint mitte = zentrieren(a, groesse, a);
    return einpassen(QRect(mitte + QPoint(zufallLinks, zufallOben), groesse), a);
}

QString ersteInternetadresse(const QString& text)
{
    for (const char* anfang : {"http://", "https://", "www.", "ftp://"}) {
        const qsizetype pos = text.indexOf(QLatin1String(anfang), 0, Qt::CaseInsensitive);
        if (pos < 0)
            continue;
        const QString rest = text.mid(pos, 1000);
        const qsizetype blank = rest.indexOf(u' ');
        return blank < 0 ? rest : rest.left(blank);
    }
    return {};
}

TC_FORM_Alarm::TC_FORM_Alarm(Erinnerungen& erinnerungen) : Dialograhmen(nullptr), m_erinnerungen(erinnerungen)
{
    setObjectName(QStringLiteral("C_FORM_Alarm"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Open alarm windows must not keep the program alive once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    // Placed by its own showing; the colours are those of the text control alone.
    setzeAnpassung(Anpassung::Keine);
    setzeOptionen(false, false);
    // Without an owner: it minimises with the main window all the same.
    setzeProgrammfenster(&erinnerungen.host().programmfenster());

    QWidget* f = inhalt();
    C_RE_Alarm = new QPlainTextEdit(f);
    C_RE_Alarm->setObjectName(QStringLiteral("C_RE_Alarm"));
    C_RE_Alarm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zeichenschriftVerwenden(C_RE_Alarm);   // the display's bold font shows bold here too
    C_LB_erinnern = new QLabel(QStringLiteral("Erinnern in"), f);
    C_LB_erinnern->setObjectName(QStringLiteral("C_LB_erinnern"));
    C_CMBX_Erinnern = new QComboBox(f);
    C_CMBX_Erinnern->setObjectName(QStringLiteral("C_CMBX_Erinnern"));
    C_CMBX_Erinnern->setEditable(true);
    C_CMBX_Erinnern->addItems({QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"),
                               QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("60")});
    C_CMBX_Erinnern->lineEdit()->setMaxLength(4);
    C_CMBX_Erinnern->setCompleter(nullptr);
    C_CMBX_Erinnern->setInsertPolicy(QComboBox::NoInsert);
    C_LB_Minuten = new QLabel(QStringLiteral("Minuten"), f);
    C_LB_Minuten->setObjectName(QStringLiteral("C_LB_Minuten"));
    C_PSBT_Erinnern = new QPushButton(QStringLiteral("E&rinnern"), f);
    C_PSBT_Erinnern->setObjectName(QStringLiteral("C_PSBT_Erinnern"));
    C_PSBT_Erinnern->setAutoDefault(false);
    C_CHBX_Wecker = new QCheckBox(QStringLiteral("als &Wecker"), f);
    C_CHBX_Wecker->setObjectName(QStringLiteral("C_CHBX_Wecker"));
    C_CHBX_Wecker->setToolTip(QStringLiteral("Ein aktivierter Wecker wird hierbei überschrieben."));
    C_PSBT_ok = new QPushButton(QStringLiteral("&Erledigt"), f);
    C_PSBT_ok->setObjectName(QStringLiteral("C_PSBT_ok"));
    C_PSBT_ok->setDefault(true);
    C_PSBT_URL = new QPushButton(QStringLiteral("&URL ->"), f);
    C_PSBT_URL->setObjectName(QStringLiteral("C_PSBT_URL"));
    C_PSBT_URL->setAutoDefault(false);

    auto* spalte = new QVBoxLayout(f);
    spalte->setContentsMargins(6, 6, 6, 6);
    spalte->addWidget(C_RE_Alarm, 1);
    // Two rows below the text, so that the window's designed width holds every control.
    auto* erinnern = new QHBoxLayout;
    erinnern->addWidget(C_LB_erinnern);
    erinnern->addWidget(C_CMBX_Erinnern);
    erinnern->addWidget(C_LB_Minuten);
    erinnern->addWidget(C_PSBT_Erinnern);
    erinnern->addStretch(1);
    spalte->addLayout(erinnern);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(C_CHBX_Wecker);
    knoepfe->addStretch(1);
    knoepfe->addWidget(C_PSBT_URL);
    knoepfe->addWidget(C_PSBT_ok);
    spalte->addLayout(knoepfe);
    resize(312, 144);

    connect(C_PSBT_ok, &QPushButton::clicked, this, &TC_FORM_Alarm::C_PSBT_okClick);
    connect(C_PSBT_Erinnern, &QPushButton::clicked, this, &TC_FORM_Alarm::C_PSBT_ErinnernClick);
    connect(C_PSBT_URL, &QPushButton::clicked, this, &TC_FORM_Alarm::C_PSBT_URLClick);
}

void TC_FORM_Alarm::setzeText(const QString& text)
{
    m_text = text;
    m_text.replace(QLatin1String("\r\n"), QLatin1String("\r")).replace(u'\n', u'\r');
    // The text control would break the line at a separator, and gives each one back as a line end.
    QString t = innereTrennerAlsLeerzeichen(m_text);
    C_RE_Alarm->setPlainText(t.replace(u'\r', u'\n'));
    m_gezeigt = C_RE_Alarm->toPlainText();
}

QString TC_FORM_Alarm::text() const
{
    QString t = C_RE_Alarm->toPlainText();
    if (t == m_gezeigt)
        return m_text;
    t.replace(u'\n', u'\r');
    return t;
}

// A window closed while one of its own steps waits in a question (its "Erledigt" or Esc stay
// usable then) only hides; it is freed once that step has returned, never under it.
struct TC_FORM_Alarm::Schritt {
    explicit Schritt(TC_FORM_Alarm& f) : fenster(f) { ++fenster.m_schritte; }
    ~Schritt()
    {
        if (--fenster.m_schritte > 0)
            return;
        if (std::exchange(fenster.m_nachDemSchrittFreigeben, false))
            fenster.deleteLater();
        else
            fenster.modalemFensterAnschliessen();  // a modal dialog may have come or gone meanwhile
    }
    TC_FORM_Alarm& fenster;
};

void TC_FORM_Alarm::closeEvent(QCloseEvent* e)
{
    if (m_schritte > 0 && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        m_nachDemSchrittFreigeben = true;
    }
    Dialograhmen::closeEvent(e);
}

namespace {
// True when `fenster` leads through its parents and transient parents to `vorfahr` (or is it).
// A circle already in that chain ends the walk.
bool fuehrtZu(const QWindow* fenster, const QWindow* vorfahr)
{
    QSet<const QWindow*> gesehen;
    for (const QWindow* w = fenster; w && !gesehen.contains(w); w = w->parent() ? w->parent() : w->transientParent()) {
        if (w == vorfahr)
            return true;
        gesehen.insert(w);
    }
    return false;
}
} // namespace

bool TC_FORM_Alarm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowBlocked)
        modalemFensterAnschliessen();
    return Dialograhmen::event(e);
}

// A modal window blocks every window outside its family; an alarm must stay answerable while a
// modal dialog is open, so the alarm window joins the family of the modal window on top. Not
// while one of its own steps asks: it waits for its question as any window does. Never a window
// that leads back to this one (its own question): box and window would be each other's parent,
// and the modality check would walk that circle for ever.
void TC_FORM_Alarm::modalemFensterAnschliessen()
{
    QWindow* selbst = windowHandle();
    QWindow* modal = QGuiApplication::modalWindow();
    if (!selbst || !modal || m_schritte > 0 || fuehrtZu(modal, selbst))
        return;
    selbst->setTransientParent(modal);
    // A dialog freed while one below it stays open leaves this window without a family.
    connect(modal, &QObject::destroyed, this, &TC_FORM_Alarm::modalemFensterAnschliessen,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void TC_FORM_Alarm::showEvent(QShowEvent* e)
{
    Dialograhmen::showEvent(e);
    if (m_platziert || e->spontaneous())
        return;
    m_platziert = true;
    Desktop& desktop = m_erinnerungen.desktop();
    const int dx = desktop.zufall(99);
    const int dy = desktop.zufall(99);
    // On the screen of the main window, where the user looks.
    const QRect bereich = arbeitsbereichFuer(aussenrahmen(m_erinnerungen.host().programmfenster().hauptfenster()));
    aussenrahmenSetzen(*this, alarmPlatzierung(bereich, size().grownBy(rahmenraender(*this)), dx, dy));
}

void TC_FORM_Alarm::resizeEvent(QResizeEvent* e)
{
    Dialograhmen::resizeEvent(e);
    C_RE_Alarm->viewport()->update();
}

void TC_FORM_Alarm::escGedrueckt() { close(); }

void TC_FORM_Alarm::C_PSBT_okClick() { close(); }

void TC_FORM_Alarm::minutenFehler(const QString& text)
{
    Meldungen& m = m_erinnerungen.meldungen();
    Box box;
    box.art = Boxart::Warnung;
    box.text = text;
    m.melden(Ton::Warnung, box);
    C_CMBX_Erinnern->setFocus();
    C_CMBX_Erinnern->lineEdit()->selectAll();
}

bool TC_FORM_Alarm::C_PSBT_ErinnernClick()
{
    const Schritt schritt(*this);
    Meldungen& meldungen = m_erinnerungen.meldungen();
    Einstellungswerte& w = m_erinnerungen.werte();
    for (;;) {
        const QString eingabe = C_CMBX_Erinnern->currentText();
        bool ok = false;
        const int m = eingabe.trimmed().toInt(&ok);
        if (!ok) {
            minutenFehler(QStringLiteral("Die eingegebene Anzahl der Minuten \"") + eingabe
                          + QStringLiteral("\" ist keine (gültige) ganze Zahl.\r\rBitte korrigieren sie die Zahl !"));
            return false;
        }
        if (m < 1 || m > 1439) {
            minutenFehler(QStringLiteral("Bitte geben sie mindestens 1 und maximal 1439 Minuten vor !"));
            return false;
        }
        int t = m_erinnerungen.jetztMinute() + m;
        if (t > 1439)
            t -= 1440;

        if (C_CHBX_Wecker->isChecked()) {
            if (w.V_BL_Weckerzustand) {
                Box frage;
                frage.art = Boxart::Warnung;
                frage.knoepfe = Knoepfe::JaNeinOk;
                frage.beschriftungen = {QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("&Erinnerung")};
                frage.text = QStringLiteral(
                    "Achtung!\r\rDer Wecker ist bereits aktiv.\r\r Soll dieser durch die gewählten Einstellungen "
                    "ersetzt werden\r\r oder soll stattdessen eine Erinnerung angelegt werden?");
                // Esc or the close box answer none of the three: nothing changes.
                const int antwort = meldungen.melden(Ton::Warnung, frage);
                if (antwort == IDOK) {
                    C_CHBX_Wecker->setChecked(false);
                    continue;
                }
                if (antwort != IDYES) {
                    C_CHBX_Wecker->setFocus();
                    return false;
                }
            }
            const QString ganz = text();
            QString nachricht = ganz;
            const qsizetype cr = ganz.indexOf(u'\r');
            if (cr >= 0) {
                Box frage;
                frage.art = Boxart::Warnung;
                frage.knoepfe = Knoepfe::JaNein;
                frage.text = QStringLiteral("Achtung!\r\rDie Wecknachricht darf nur aus einer Zeile bestehen. Soll die "
                                            "erste Zeile\r\r")
                             + ganz.left(cr) + QStringLiteral("\r\rals Wecknachricht übernommen werden?");
                if (meldungen.melden(Ton::Warnung, frage) != IDYES) {
                    C_CHBX_Wecker->setFocus();
                    return false;
                }
                nachricht = ganz.left(cr);
            }
            w.V_ST_Wecknachricht = nachricht;
            w.V_WD_Weckzeit = t;
            w.V_BL_Weckerzustand = true;
            m_erinnerungen.einstellungen().P_WriteIni(nullptr, nullptr, QStringLiteral("Wecker"));
            m_erinnerungen.host().weckerTitelZeigen();
        } else {
            m_erinnerungen.erinnerungAnlegen(t, text(), bgrAusFarbe(C_RE_Alarm->palette().color(QPalette::Text)));
        }

        if (eingabe != w.V_ST_ErinnernIn) {
            w.V_ST_ErinnernIn = eingabe;
            m_erinnerungen.einstellungen().P_WriteIni(nullptr, nullptr, QStringLiteral("Alarm"));
        }
        close();
        return true;
    }
}

void TC_FORM_Alarm::C_PSBT_URLClick()
{
    const Schritt schritt(*this);
    Meldungen& meldungen = m_erinnerungen.meldungen();
    const QString adresse = ersteInternetadresse(text());
    if (adresse.isEmpty()) {
        Box box;
        box.art = Boxart::Information;
        box.text = windowTitle().contains(QStringLiteral("Wecker"))
                       ? QStringLiteral("In der Meldung des Weckers von Vetlon konnte keine Internetadresse gefunden "
                                        "werden.")
                       : QStringLiteral("In der ") + windowTitle()
                             + QStringLiteral(" konnte keine Internetadresse gefunden werden.");
        meldungen.melden(Ton::Warnung, box);
        return;
    }
    if (m_erinnerungen.host().option(Alarmoption::UrlAbfrage)) {
        Box frage;
        frage.art = Boxart::Bestaetigung;
        frage.knoepfe = Knoepfe::JaNein;
        frage.text = QStringLiteral("Soll Vetlon folgende URL im Standardbrowser öffnen?\r\r") + adresse;
        if (meldungen.melden(Ton::Warnung, frage) != IDYES)
            return;
    }
    // Only web and ftp addresses: the text may come from the appointment file.
    m_erinnerungen.desktop().adresseOeffnen(adresse);
}

} // namespace vetlon
