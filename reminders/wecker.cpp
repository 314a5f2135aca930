// The alarm clock dialog.
#include "reminders/wecker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "dialogs/datumsfeld.h"
#include "evaluation/alarmzeit.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "reminders/erinnerungen.h"

namespace vetlon {

namespace {

// Builds a warning box with the given buttons; it serves both plain warnings (with Ok alone) and
// the yes/no questions below.
Box frage(const QString& text, Knoepfe knoepfe)
{
    Box b;
    b.art = Boxart::Warnung;
    b.text = text;
    b.knoepfe = knoepfe;
    return b;
}

} // namespace

TC_FORM_Wecker::TC_FORM_Wecker(Erinnerungen& erinnerungen, QWidget* owner)
    : Dialograhmen(owner), m_erinnerungen(erinnerungen)
{
    setObjectName(QStringLiteral("C_FORM_Wecker"));
    setzeAnpassung(Anpassung::B);
    setzeBezug(Bezug::Hauptfenster);
    setzeFarbquelle(Bezug::Hauptfenster);

    QWidget* f = inhalt();
    // The time edit takes the messages, so it can report input of its own.
    C_DTP_Weckzeit = new Zeitfeld(m_erinnerungen.meldungen(), f);
    C_DTP_Weckzeit->setObjectName(QStringLiteral("C_DTP_Weckzeit"));
    C_CMBX_WeckenIn = new QComboBox(f);
    C_CMBX_WeckenIn->setObjectName(QStringLiteral("C_CMBX_WeckenIn"));
    C_CMBX_WeckenIn->setEditable(true);
    C_CMBX_WeckenIn->addItems({QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"),
                               QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("60")});
    // Four characters are enough for the accepted range of 0 to 1439 minutes.
    C_CMBX_WeckenIn->lineEdit()->setMaxLength(4);
    // Without a completer or insert policy, typed numbers are not added to the list and are not
    // completed into one of its entries.
    C_CMBX_WeckenIn->setCompleter(nullptr);
    C_CMBX_WeckenIn->setInsertPolicy(QComboBox::NoInsert);
    C_EDTX_Nachricht = new QLineEdit(QStringLiteral("Erinnerung."), f);
    C_EDTX_Nachricht->setObjectName(QStringLiteral("C_EDTX_Nachricht"));

    auto radio = [&](const char* name, int tag) {
        auto* r = new QRadioButton(f);
        r->setObjectName(QLatin1String(name));
        // Each label below gets the same tag (10, 11, 12) as its radio button.
        setzeTag(r, tag);
        return r;
    };
    auto zwilling = [&](const char* name, const QString& text, int tag) {
        auto* z = new Zwillingstext(text, Zwillingstext::Art::RadioNachTag, f);
        z->setObjectName(QLatin1String(name));
        setzeTag(z, tag);
        return z;
    };
    C_RDBT_Aktivieren = radio("C_RDBT_Aktivieren", 10);
    C_RDBT_Deaktivieren = radio("C_RDBT_Deaktivieren", 11);
    C_RDBT_Erinnerung = radio("C_RDBT_Erinnerung", 12);
    C_STTX_Aktiviert = zwilling("C_STTX_Aktiviert", QStringLiteral("&Wecker aktivieren"), 10);
    C_STTX_Deaktivieren = zwilling("C_STTX_Deaktivieren", QStringLiteral("Wecker &deaktivieren"), 11);
    C_STTX_Erinnerung = zwilling("C_STTX_Erinnerung", QStringLiteral("&Erinnerung statt Wecker nutzen"), 12);
    C_STTX_Aktiviert->setBuddy(C_RDBT_Aktivieren);
    C_STTX_Deaktivieren->setBuddy(C_RDBT_Deaktivieren);
    C_STTX_Erinnerung->setBuddy(C_RDBT_Erinnerung);
    C_RDBT_Aktivieren->setChecked(true);

    C_LB_Uhrzeitbeschriftung = new QLabel(QStringLiteral("Aktuelle Uhrzeit"), f);
    C_LB_Uhrzeitbeschriftung->setObjectName(QStringLiteral("C_LB_Uhrzeitbeschriftung"));
    C_LB_Uhrzeit = new QLabel(f);
    C_LB_Uhrzeit->setObjectName(QStringLiteral("C_LB_Uhrzeit"));
    C_PSBT_Ok = new QPushButton(QStringLiteral("&OK"), f);
    C_PSBT_Ok->setObjectName(QStringLiteral("C_PSBT_Ok"));
    C_PSBT_Ok->setDefault(true);
    C_PBST_Abbruch = new QPushButton(QStringLiteral("&Abbrechen"), f);
    C_PBST_Abbruch->setObjectName(QStringLiteral("C_PBST_Abbruch"));
    C_PBST_Abbruch->setAutoDefault(false);

    // The rows are, from the top: alarm time, "Wecken in" and its unit, message, the three radio
    // rows, the clock, then the buttons.
    auto* raster = new QGridLayout(f);
    // Eight rows in the designed 189 pixels.
    raster->setContentsMargins(9, 6, 9, 6);
    raster->setVerticalSpacing(3);
    int z = 0;
    raster->addWidget(new QLabel(QStringLiteral("Weckzeit"), f), z, 0);
    raster->addWidget(C_DTP_Weckzeit, z++, 1, 1, 2);
    raster->addWidget(new QLabel(QStringLiteral("Wecken in"), f), z, 0);
    raster->addWidget(C_CMBX_WeckenIn, z, 1);
    raster->addWidget(new QLabel(QStringLiteral("Minuten"), f), z++, 2);
    raster->addWidget(new QLabel(QStringLiteral("Nachricht"), f), z, 0);
    raster->addWidget(C_EDTX_Nachricht, z++, 1, 1, 2);
    for (auto [r, t] : {std::pair<QRadioButton*, Zwillingstext*>{C_RDBT_Aktivieren, C_STTX_Aktiviert},
                        {C_RDBT_Deaktivieren, C_STTX_Deaktivieren},
                        {C_RDBT_Erinnerung, C_STTX_Erinnerung}}) {
        auto* reihe = new QHBoxLayout;
        reihe->addWidget(r);
        reihe->addWidget(t, 1);
        raster->addLayout(reihe, z++, 0, 1, 3);
    }
    raster->addWidget(C_LB_Uhrzeitbeschriftung, z, 0);
    raster->addWidget(C_LB_Uhrzeit, z++, 1, 1, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(C_PSBT_Ok);
    knoepfe->addWidget(C_PBST_Abbruch);
    raster->addLayout(knoepfe, z, 0, 1, 3);
    setzeFarbziele({C_LB_Uhrzeit});
    // The time from the start: an empty label asks for a width far beyond its later text.
    uhrzeitAnzeigen();
    // The designed size is restored on every show (see showEvent); the height cap keeps the grid
    // from stretching.
    setMaximumHeight(228);
    resize(276, 189);

    connect(C_CMBX_WeckenIn, &QComboBox::currentTextChanged, this, [this] {
        // FormShow sets the combo box's text under m_intern, so loading the stored text neither
        // moves the alarm time nor raises a warning.
        if (!m_intern)
            C_CMBX_WeckenInChange();
    });
    connect(C_PSBT_Ok, &QPushButton::clicked, this, [this] {
        // The dialog closes only when the OK handling accepts; on false it stays open with focus
        // back on the time.
        if (C_PSBT_OkClick())
            accept();
    });
    connect(C_PBST_Abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

void TC_FORM_Wecker::showEvent(QShowEvent* e)
{
    // Only shows the program asks for (not spontaneous ones from the window system, such as
    // un-minimising) reset the window and reload the state, so user edits survive a restore.
    if (!e->spontaneous()) {
        setWindowState(Qt::WindowNoState);
        resize(276, 189);
    }
    Dialograhmen::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TC_FORM_Wecker::FormShow()
{
    uhrzeitAnzeigen();
    // The "Wecker" section is read anew on every show, so the dialog reflects the stored state
    // rather than what an earlier cancelled session left.
    m_erinnerungen.einstellungen().P_ReadIni(nullptr, nullptr, QStringLiteral("Wecker"));
    const Einstellungswerte& w = m_erinnerungen.werte();
    C_EDTX_Nachricht->setText(w.V_ST_Wecknachricht);
    m_intern = true;
    C_CMBX_WeckenIn->setEditText(w.V_ST_WeckenIn);
    m_intern = false;
    if (w.V_BL_Weckerzustand) {
        setWindowTitle(QStringLiteral("Wecker - aktiviert"));
        C_DTP_Weckzeit->setTime(minuteAlsZeit(w.V_WD_Weckzeit));
    } else {
        setWindowTitle(QStringLiteral("Wecker - deaktiviert"));
        C_DTP_Weckzeit->setTime(m_erinnerungen.uhr().jetzt().time());
        // While disarmed the time starts at "now plus Wecken in": with "15" at 10:50 the time edit
        // shows 11:05.
        C_CMBX_WeckenInChange();
    }
    // Whatever was chosen last time, the dialog opens on "Wecker aktivieren".
    C_RDBT_Aktivieren->setChecked(true);
    C_DTP_Weckzeit->setFocus();
}

void TC_FORM_Wecker::uhrzeitAnzeigen()
{
    const QTime t = m_erinnerungen.uhr().jetzt().time();
    // The locale's long time format, without a time-zone name, which a bare time does not have.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // Every 't' in the format goes; e.g. "HH:mm:ss t" becomes "HH:mm:ss ", and the trailing space
    // is trimmed below.
    format.remove(QLatin1Char('t'));
    C_LB_Uhrzeit->setText(QLocale::system().toString(t, format.trimmed()));
}

void TC_FORM_Wecker::C_CMBX_WeckenInChange()
{
    const QString text = C_CMBX_WeckenIn->currentText();
    // An empty box, as while the user deletes the digits, is left without a warning.
    if (text.isEmpty())
        return;
    Meldungen& m = m_erinnerungen.meldungen();
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok) {
        m.melden(Ton::Warnung, frage(QStringLiteral("Die eingegebene Zahl \"") + text
                                         + QStringLiteral("\" ist keine (gültige) ganze Zahl.\r\rBitte korrigieren sie "
                                                          "die Zahl !"),
                                     Knoepfe::Ok));
        return;
    }
    // 1439 minutes is the last minute of a day, so the new time lies within the next 24 hours.
    if (n < 0 || n > 1439) {
        m.melden(Ton::Warnung,
                 frage(QStringLiteral("Bitte geben sie mindestens 0 und maximal 1439 Minuten vor !"), Knoepfe::Ok));
        return;
    }
    // The addition runs on the full date and time, so the time wraps past midnight: 90 minutes at
    // 23:00 gives 00:30.
    C_DTP_Weckzeit->setTime(m_erinnerungen.uhr().jetzt().addSecs(qint64(n) * 60).time());
    // Only a valid entry is kept, as typed and untrimmed; it reaches the settings file only when
    // OK stores the alarm clock.
    m_erinnerungen.werte().V_ST_WeckenIn = text;
}

void TC_FORM_Wecker::resizeEvent(QResizeEvent* e)
{
    Dialograhmen::resizeEvent(e);
    // Keeps the message's visible text in place after the resize.
    const int anfang = C_EDTX_Nachricht->selectionStart();
    const int laenge = C_EDTX_Nachricht->selectionLength();
    if (anfang >= 0)
        C_EDTX_Nachricht->setSelection(anfang, laenge);
}

bool TC_FORM_Wecker::C_PSBT_OkClick()
{
    Meldungen& meldungen = m_erinnerungen.meldungen();
    Einstellungswerte& w = m_erinnerungen.werte();
    C_PSBT_Ok->setFocus();

    const QTime zeit = C_DTP_Weckzeit->time();
    // p is the chosen minute of the day; d is its distance from the current minute, negative when
    // p is earlier today.
    const int p = minuteDesTages(zeit.hour(), zeit.minute());
    const int d = p - m_erinnerungen.jetztMinute();
    // True for a time more than 12 hours ahead or earlier today, except when it is less than 12
    // hours behind: at 23:00 (1380) a choice of 01:00 (60) gives d = -1320, read as two hours into
    // tomorrow, so no warning; at 10:00 (600) a choice of 23:00 gives d = 780 and warns.
    const bool zwoelfStunden = (d > 720 || d < 0) && d > -720;
    auto bleiben = [this] {
        C_DTP_Weckzeit->setFocus();
        return false;
    };

    // The loop runs once unless the answer below switches to a reminder; continue then redoes the
    // checks with the reminder branch.
    for (;;) {
        if (C_RDBT_Aktivieren->isChecked()) {
            // The question comes only when an armed alarm clock would actually change, in its
            // message or its minute.
            if (w.V_BL_Weckerzustand && (C_EDTX_Nachricht->text() != w.V_ST_Wecknachricht || p != w.V_WD_Weckzeit)) {
                Box b = frage(QStringLiteral("Achtung!\r\rDer Wecker ist bereits aktiv.\r\r Soll dieser durch die "
                                             "gewählten Einstellungen ersetzt werden\r\r oder soll stattdessen eine "
                                             "Erinnerung angelegt werden?"),
                              Knoepfe::JaNeinOk);
                b.beschriftungen = {QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("&Erinnerung")};
                // Esc or the close box answer none of the three: the dialog stays as it is.
                const int antwort = meldungen.melden(Ton::Warnung, b);
                // IDOK is the third button, relabelled "&Erinnerung".
                if (antwort == IDOK) {
                    C_RDBT_Erinnerung->setChecked(true);
                    continue;
                }
                if (antwort != IDYES)
                    return bleiben();
            }
            if (zwoelfStunden
                && meldungen.melden(Ton::Warnung,
                                    frage(QStringLiteral("Achtung!\r\rDie Weckzeit liegt mehr als 12 Stunden in der "
                                                         "Zukunft (bzw. sie liegt in der Vergangenheit).\r\rSoll diese "
                                                         "Weckzeit so gesetzt werden?"),
                                          Knoepfe::JaNein))
                       != IDYES)
                return bleiben();
        } else if (C_RDBT_Erinnerung->isChecked()) {
            if (zwoelfStunden
                && meldungen.melden(Ton::Warnung,
                                    frage(QStringLiteral("Achtung!\r\rDie Erinnerungszeit liegt mehr als 12 Stunden in "
                                                         "der Zukunft (bzw. sie liegt in der Vergangenheit).\r\rSoll "
                                                         "diese Erinnerung so gesetzt werden?"),
                                          Knoepfe::JaNein))
                       != IDYES)
                return bleiben();
            // The reminder takes the dialog's text colour in the program's $BBGGRR form; the alarm
            // clock itself is left unchanged.
            m_erinnerungen.erinnerungAnlegen(p, C_EDTX_Nachricht->text(),
                                             bgrAusFarbe(palette().color(QPalette::WindowText)));
        }
        break;
    }

    // Both "aktivieren" and "deaktivieren" store message and minute; deactivating only clears the
    // state flag, so the values are kept.
    if (!C_RDBT_Erinnerung->isChecked()) {
        w.V_BL_Weckerzustand = C_RDBT_Aktivieren->isChecked();
        w.V_ST_Wecknachricht = C_EDTX_Nachricht->text();
        w.V_WD_Weckzeit = p;
        m_erinnerungen.einstellungen().P_WriteIni(nullptr, nullptr, QStringLiteral("Wecker"));
    }
    // The caption follows the alarm clock's state, so it is refreshed on every accepted OK, a new
    // reminder included.
    m_erinnerungen.host().weckerTitelZeigen();
    return true;
}

} // namespace vetlon
