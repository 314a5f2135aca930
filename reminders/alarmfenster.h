#pragma once
#include <QRect>

#include "dialogs/dialograhmen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vetlon {

class Erinnerungen;

// Where a new alarm window goes: centred in the work area plus a random offset (0..98 each
// way, so several windows do not cover each other exactly), then kept inside the work area,
// shrunk to it when larger.
QRect alarmPlatzierung(const QRect& arbeitsbereich, QSize groesse, int zufallLinks, int zufallOben);

// The first web address in a text: "http://", else "https://", else "www.", else "ftp://",
// found without regard to case, up to the first blank within the next 999 characters.
// Empty when there is none.
QString ersteInternetadresse(const QString& text);

// One fired alarm: the alarm clock, an appointment alarm or a reminder. Never blocks the
// program; dismissing it only closes this window. A top-level window of its own, with its own
// taskbar button, so it stays on screen while the main window is minimised or in the tray;
// the reminders part frees it together with the main window.
class TC_FORM_Alarm : public Dialograhmen {
    Q_OBJECT
public:
    explicit TC_FORM_Alarm(Erinnerungen& erinnerungen);

    QPlainTextEdit* C_RE_Alarm = nullptr;
    QLabel* C_LB_erinnern = nullptr;
    QComboBox* C_CMBX_Erinnern = nullptr;
    QLabel* C_LB_Minuten = nullptr;
    QPushButton* C_PSBT_Erinnern = nullptr;
    QCheckBox* C_CHBX_Wecker = nullptr;
    QPushButton* C_PSBT_ok = nullptr;
    QPushButton* C_PSBT_URL = nullptr;

    // The alarm text; CR is the line break. Line and paragraph separators and their kin are
    // characters of a line: the window shows a blank for each, and `text()` gives them back as
    // long as the user has not changed the text.
    void setzeText(const QString& text);
    QString text() const;

    void C_PSBT_okClick();
    // Snooze: a reminder, or the alarm clock with "als Wecker"; false while the window stays open.
    bool C_PSBT_ErinnernClick();
    void C_PSBT_URLClick();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void escGedrueckt() override;

private:
    void minutenFehler(const QString& text);
    void modalemFensterAnschliessen();
    // Marks a step of this window (it may wait in a question) while it runs.
    struct Schritt;
    Erinnerungen& m_erinnerungen;
    QString m_text;       // as set, CR the line break
    QString m_gezeigt;    // what the text control gave for it
    bool m_platziert = false;
    int m_schritte = 0;
    bool m_nachDemSchrittFreigeben = false;
};

} // namespace vetlon
