// The editor's appointment commands: a new line and a changed line through the entry dialog.
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTimeEdit>
#include <utility>

#include "editing/ausnahmetage.h"
#include "editing/editor.h"
#include "editing/editoreigner.h"
#include "editing/trennzeichen.h"
#include "editing/veingabe.h"
#include "editing/zeilenleser.h"
#include "evaluation/auswertung.h"
#include "evaluation/tagnummer.h"
#include "dialogs/vetlonblockfarbe.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {

// The longest line the entry dialog takes. A line edit lays out and draws its whole text at
// every paint: a line of some megabytes (written by another program) would stop the program
// for seconds at each blink of the caret. The editor shows such a line as it is.
constexpr int kLaengsteDialogzeile = 100'000;

bool zuLangFuerDenDialog(Meldungen& m, const QString& zeile)
{
    if (zeile.size() <= kLaengsteDialogzeile)
        return false;
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    m.melden(Boxart::Information, QStringLiteral("Diese Zeile ist mit %1 Zeichen zu lang für den Eingabedialog, der "
                                             "höchstens %2 Zeichen fasst. Sie kann im Vetloneditor bearbeitet "
                                             "werden.\r\rEs wurde nichts geändert.")
                                  .arg(deutsch.toString(qsizetype(zeile.size())), deutsch.toString(kLaengsteDialogzeile)));
    return true;
}

// The read values into the dialog's controls (the twin of TC_FORM_VEingabe::werte()).
void werteSetzen(TC_FORM_VEingabe& d, const Eintragswerte& w)
{
    d.C_DTP_Datum->setDate(w.datum);
    d.C_CHBX_GebJahr->setChecked(w.jahrUnbekannt);
    d.C_CHBX_Februar->setChecked(w.letzterFebruar);
    d.C_CMBX_WoTag->setCurrentIndex(w.wochentag);
    d.C_CMBX_xterTag->setCurrentIndex(w.xterTag);
    d.C_CHBX_Vorzeichen->setChecked(w.vomMonatsende);
    d.C_CMBX_xterWoTag->setCurrentIndex(w.xterWoTag);
    d.C_CMBX_Monat->setCurrentIndex(w.monat);
    d.C_EDTX_Tage2->setText(w.tage2);
    (w.nach ? d.C_RDBT_nach : d.C_RDBT_vor)->setChecked(true);
    d.C_EDTX_Tage->setText(w.tage);
    (w.zweiteEinheit ? d.C_RDBT_Woche : d.C_RDBT_Tag)->setChecked(true);
    if (w.ferienende.isValid())
        d.C_DTP_Ferienende->setDate(w.ferienende);
    d.C_CHBX_Ferien->setChecked(w.ferien);
    d.C_CHBX_Zeitraum->setChecked(w.zeitraum);
    if (w.beginn.isValid())
        d.C_DTP_Beginn->setDate(w.beginn);
    if (w.ende.isValid())
        d.C_DTP_Ende->setDate(w.ende);
    d.C_CHBX_Alarm->setChecked(w.alarm);
    d.C_DTP_Alarm->setTime(w.alarmzeit);
    d.C_DTP_Alarm->setEnabled(w.alarm);
    d.C_CMBX_Farbe->setCurrentIndex(w.farbe);
    d.V_ST_Ausnahmetage = w.ausnahmetage;
    d.ausnahmenHervorheben(!w.ausnahmetage.isEmpty());
    d.C_CHBX_Deaktiviert->setChecked(w.deaktiviert);
    // A read alarm time stays: the text must not propose another one.
    const bool sperren = w.alarm;
    const bool alt1 = d.C_EDTX_Text1->blockSignals(sperren);
    d.C_EDTX_Text1->setText(w.text1);
    d.C_EDTX_Text1->blockSignals(alt1);
    const bool alt2 = d.C_EDTX_Text2->blockSignals(sperren);
    d.C_EDTX_Text2->setText(w.text2);
    d.C_EDTX_Text2->blockSignals(alt2);
}

} // namespace

void TC_FORM_Editor::vetlonbefehleVerbinden()
{
    connect(C_PSBT_neu, &QPushButton::clicked, this, [this] { C_PSBT_neuClick(C_PSBT_neu); });
    // The change commands name themselves, so the dialog's Cancel knows they inserted no line.
    connect(C_PSBT_aendern, &QPushButton::clicked, this, [this] { C_PSBT_aendernClick(C_PSBT_aendern); });
    for (QAction* a : {C_MItem_VetlonAendern, C_TBu_aendern})
        connect(a, &QAction::triggered, this, [this, a] { C_PSBT_aendernClick(a); });
    for (QAction* a : {C_MItem_VetlonKopieren, C_TBu_VetlonKopieren})
        connect(a, &QAction::triggered, this, &TC_FORM_Editor::C_MItem_VetlonKopierenClick);
    for (QAction* a : {C_MItem_VetlonVerschieben, C_TBu_verschieben})
        connect(a, &QAction::triggered, this, &TC_FORM_Editor::C_MItem_VetlonVerschiebenClick);
}

void TC_FORM_Editor::C_MItem_VetlonKopierenClick()
{
    if (C_RE_Vetlon->textCursor().block().text().isEmpty()) {
        meldung(int(Boxart::Information), QStringLiteral("Eine leere Zeile kann nicht kopiert werden."));
        return;
    }
    C_PSBT_aendernClick(C_MItem_VetlonKopieren, Aenderung::Kopieren);
}

void TC_FORM_Editor::C_MItem_VetlonVerschiebenClick()
{
    if (C_RE_Vetlon->textCursor().block().text().isEmpty()) {
        meldung(int(Boxart::Information), QStringLiteral("Eine leere Zeile kann nicht verschoben werden."));
        return;
    }
    C_PSBT_aendernClick(C_MItem_VetlonVerschieben, Aenderung::Verschieben);
}

void TC_FORM_Editor::vetlonEinfuegen(Dateiblock block, const QString& zeile)
{
    QTextDocument* d = C_RE_Vetlon->document();
    auto kopf = [&] {
        // The evaluation reads only the last school-holiday block; of every other kind the first.
        QTextBlock gefunden;
        for (QTextBlock z = d->begin(); z.isValid(); z = z.next())
            if (kopfzeilenblock(z.text()) == block) {
                gefunden = z;
                if (block != BlockFerien)
                    break;
            }
        return gefunden;
    };
    // Skeleton and line form one undo step. The step starts where its first change goes (the
    // header's end, else the end of the text), so that undoing it leaves the caret there.
    QTextBlock k = kopf();
    QTextCursor klammer(d);
    klammer.setPosition(k.isValid() ? k.position() + k.length() - 1 : d->characterCount() - 1);
    klammer.beginEditBlock();
    if (!k.isValid()) {
        P_Vetlonblock_erzeugen(block);
        k = kopf();
    }
    if (k.isValid()) {
        QTextCursor c(k);
        c.movePosition(QTextCursor::EndOfBlock);
        C_RE_Vetlon->setTextCursor(c);
        P_PasteFromClipboard(QStringLiteral("\r\n") + zeile, QString());
    }
    klammer.endEditBlock();
    if (k.isValid())
        caretAnZeile(k.blockNumber() + 1);
}

void TC_FORM_Editor::eingabebeginnSetzen(TC_FORM_VEingabe& d) const
{
    // The shown editor starts the entry where its own menu says; a hidden one as the main window's.
    d.beginnenMit(sichtbar() ? C_MItem_VetlonblockauswahlStart->isChecked() : V_BL_BlockZuerst,
                  sichtbar() ? C_MItem_Vetlonbeschreibung->isChecked() : V_BL_TextZuerst,
                  sichtbar() ? C_MItem_Vetlondatum->isChecked() : V_BL_DatumZuerst);
}

void TC_FORM_Editor::C_PSBT_neuClick(QObject* Sender)
{
    (void)Sender;
    if (!V_BL_EditorDateiGeladen)
        return;
    TC_FORM_VEingabe d(nullptr, m_meldungen, m_engine.uhr(), m_einstellungen);
    if (m_eigner)
        d.setzeProgrammfenster(&m_eigner->programmfenster());
    setzeSchreibschutz(false);
    bool geschuetzt = false;
    const std::optional<Dateiblock> block = F_AktuellerBlock(geschuetzt);
        const QDate datum = !sichtbar() && V_DT_Vorschlag.isValid() ? V_DT_Vorschlag : C_MCal_Kalender->selectedDate();
    // The visible editor proposes its calendar's day, a hidden one the main window's.
    d.neuerVetlon(block, datum, false, false, false);
    eingabebeginnSetzen(d);
    if (d.exec() == QDialog::Accepted && !d.zeile().isEmpty())
        vetlonEinfuegen(d.V_IN_Blockart, d.zeile());
    if (sichtbar())
        C_RE_Vetlon->setFocus();
    P_CursorPos(true);
}

void TC_FORM_Editor::C_PSBT_aendernClick(QObject* Sender, Aenderung art)
{
    (void)Sender;
    // Only the blank-line command's own line is taken back on Cancel; a blank line that was
    // there before, and the changed mark of other edits, stay.
    const bool eigeneLeerzeile = std::exchange(m_leerzeileFuerDialog, false);
    if (!V_BL_EditorDateiGeladen)
        return;
    bool kopie = art == Aenderung::Kopieren;
    bool verschieben = art == Aenderung::Verschieben;
    const int nummer = caretZeile();
    const QTextBlock zeilenblock = C_RE_Vetlon->document()->findBlockByNumber(nummer);
    const QString L = zeilenblock.text();
    if (zuLangFuerDenDialog(m_meldungen, L))
        return;
    bool geschuetzt = false;
    const std::optional<Dateiblock> B = F_AktuellerBlock(geschuetzt);
    setzeSchreibschutz(false);
    auto markieren = [&] {
        QTextCursor c(C_RE_Vetlon->document()->findBlockByNumber(nummer));
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        C_RE_Vetlon->setTextCursor(c);
        C_RE_Vetlon->ensureCursorVisible();
    };
    markieren();
    const bool speicherstand = geaendert();
    const QDateTime jetzt = m_engine.uhr().jetzt();
    const int heute = m_engine.heute();
    if (sichtbar() || V_IN_Auswahltag <= 0)
        V_IN_Auswahltag = heute;

    // Moving a recurring appointment keeps the moved day as an exception day of its line.
    bool ausnahmeGesetzt = false;
    if (verschieben && B && B != BlockEinmalig && !L.trimmed().isEmpty()) {
        const Ausnahmeergebnis r =
            ausnahmetagErgaenzen(m_engine, L, datumAusTag(V_IN_Auswahltag).toString(QStringLiteral("dd.MM.yyyy")), B, heute);
        if (r.ok) {
            if (!r.vorhanden) {
                P_PasteFromClipboard(r.zeile, QString());
                ausnahmeGesetzt = true;
            }
            markieren();
        } else if (m_meldungen.melden(Boxart::Warnung,
                                      QStringLiteral("Der Vetlon kann nicht verschoben werden.\r\rUm den wiederholenden "
                                                     "Vetlon zu verschieben, wird der ursprüngliche Vetlon gelöscht. Je "
                                                     "wiederholenden Vetlon können max. 6 zukünftige Einzelvetlone "
                                                     "gelöscht werden.\r\rSoll der Vetlon stattdessen kopiert werden?"),
                                      Knoepfe::JaNein)
                   == IDYES) {
            kopie = true;
            verschieben = false;
        } else {
            QTextCursor c = C_RE_Vetlon->textCursor();
            c.clearSelection();
            C_RE_Vetlon->setTextCursor(c);
            return;
        }
    }

    TC_FORM_VEingabe d(nullptr, m_meldungen, m_engine.uhr(), m_einstellungen);
    if (m_eigner)
        d.setzeProgrammfenster(&m_eigner->programmfenster());
    d.C_DTP_Datum->setDate(!sichtbar() && V_DT_Vorschlag.isValid() ? V_DT_Vorschlag : C_MCal_Kalender->selectedDate());
    d.C_CMBX_VetlonBlock->setCurrentIndex(B ? blocknummer(*B) : -1);
    d.C_CMBX_VetlonBlock->setEnabled(false);
    for (const char* name : {"C_GRBX_Vetlonblock", "C_LB_oder", "C_PSBT_Vetlonblock"})
        if (auto* w = d.findChild<QWidget*>(QLatin1String(name)))
            w->setEnabled(false);
    d.C_DTP_Alarm->setTime(QTime(jetzt.time().hour(), jetzt.time().minute()));
    d.V_ST_Ausnahmetage.clear();

    if (L.trimmed().isEmpty() || !B) {
        d.C_CHBX_Alarm->setChecked(false);
        d.C_DTP_Alarm->setEnabled(false);
    } else {
        Eintragswerte start = d.werte();
        start.alarm = false;
        start.alarmzeit = d.C_DTP_Alarm->time();
        // The dialog shows the line's own characters, not the editor's stand-ins for them.
        const Eintragswerte w = zeileLesen(ausEditortext(L), *B, start, jetzt.date(), [this](const Befund& b) {
            meldung(int(b.art == Befund::Art::Information ? Boxart::Information : Boxart::Warnung), b.text);
        });
        werteSetzen(d, w);
    }

    if (kopie || verschieben) {
        d.V_ST_Ausnahmetage.clear();
        d.setzeModus(kopie ? Eingabemodus::Kopieren
                           : (B != BlockEinmalig ? Eingabemodus::VerschiebenWiederkehrend : Eingabemodus::VerschiebenEinmalig));
        if (!d.C_EDTX_Text2->text().isEmpty()) {
            d.C_EDTX_Text1->setText(d.C_EDTX_Text1->text() + u' ' + d.C_EDTX_Text2->text());
            d.C_EDTX_Text2->clear();
        }
        if (!V_ST_Anzeigetext.isEmpty() && !sichtbar())
            d.C_EDTX_Text1->setText(V_ST_Anzeigetext);
        V_IN_Auswahltag += 1;
        d.C_DTP_Datum->setDate(datumAusTag(V_IN_Auswahltag));
        d.C_CMBX_VetlonBlock->setCurrentIndex(blocknummer(BlockEinmalig));
    } else {
        d.setzeModus(Eingabemodus::Aendern);
    }
    eingabebeginnSetzen(d);

    if (d.exec() == QDialog::Accepted && !d.zeile().isEmpty()) {
        if (d.einfuegen()) {
            vetlonEinfuegen(d.V_IN_Blockart, d.zeile());
        } else {
            markieren();
            P_PasteFromClipboard(d.zeile(), QString());
        }
    } else {
        QTextCursor c = C_RE_Vetlon->textCursor();
        c.clearSelection();
        C_RE_Vetlon->setTextCursor(c);
        if (eigeneLeerzeile && L.trimmed().isEmpty() && nummer > 0) {
            // The blank line the blank-line command inserted for this dialog goes again.
            QTextCursor weg(C_RE_Vetlon->document()->findBlockByNumber(nummer));
            weg.movePosition(QTextCursor::PreviousBlock, QTextCursor::MoveAnchor);
            weg.movePosition(QTextCursor::EndOfBlock);
            weg.setPosition(zeilenblock.position() + zeilenblock.length() - 1, QTextCursor::KeepAnchor);
            m_aenderungAus = true;
            weg.removeSelectedText();
            m_aenderungAus = false;
            caretAnZeile(nummer - 1);
            speicherbefehle(V_BL_Speicherstatus);
            C_RE_Vetlon->document()->setModified(V_BL_Speicherstatus);
        }
        if (ausnahmeGesetzt) {
            // The moved day goes again: the line as it was, and the save state from before.
            markieren();
            P_PasteFromClipboard(L, QString());
            c = C_RE_Vetlon->textCursor();
            c.clearSelection();
            C_RE_Vetlon->setTextCursor(c);
            speicherbefehle(speicherstand);
            C_RE_Vetlon->document()->setModified(speicherstand);
        }
    }
    if (sichtbar())
        C_RE_Vetlon->setFocus();
    P_CursorPos(true);
}

} // namespace vetlon
