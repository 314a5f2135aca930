/*
 * Deletes what stands on the editor's caret line, after asking: a single line, a comment, a whole
 * block from its header or its end line, or an entry. C_PSBT_loeschenClick sorts the line by its
 * first character and hands it to P_ZeileLoeschen, P_BlockLoeschen or vetlonLoeschen. For a
 * repeating entry, TC_FORM_Loeschen is shown, and the chosen button number decides the action. It
 * either adds an exception day, deletes the line, or narrows the line's validity range with
 * zeitraumKuerzen. Every deletion first selects its lines with markieren and then removes that
 * selection; changed lines go back through the editor's P_PasteFromClipboard.
 */
#include "editing/loeschen.h"

#include <QAction>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editing/ausnahmetage.h"
#include "editing/editor.h"
#include "editing/veingabe.h"
#include "editing/wartung.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tagnummer.h"
#include "evaluation/zeilenauszug.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {

// The day number as a ten-character date, which is the width zeitraumKuerzen overwrites in place.
QString datum10(int tag) { return datumAusTag(tag).toString(QStringLiteral("dd.MM.yyyy")); }

bool istKopf(const QString& z) { return Auswertung::F_VBlockBeginn(z); }

} // namespace

// ---- line arithmetic -----------------------------------------------------------------------------

bool zeitraumKuerzen(Auswertung& engine, const QString& L, Dateiblock block, int bereich, int tag, QString& neu)
{
    // The slices below read the range at p: the begin date occupies indices p to p + 9 and the end
    // date p + 11 to p + 20. Without a range, a new one is inserted at index p - 1. b and e are
    // the begin and end days.
    int p = 0, e = 0, b = 0;
    const bool zeitraum = gueltigkeitszeitraum(engine, L, block, p, e, b);
    // With no usable position, the new range is inserted at the very start of the line.
    if (p <= 0)
        p = 1;
    // Bereich 3 removes every occurrence up to `tag`, so the range must begin after it. With b =
    // 100, e = 200 and tag = 150, the begin becomes day 151. With tag = 250, e = 200 < 251, and
    // false tells the caller nothing remains.
    if (bereich == 3) {
        if (!zeitraum) {
            // A line without a range gets one running from tag + 1 to 31.12.9998, followed by a
            // blank before the old text.
            neu = L.left(p - 1) + u'~' + datum10(tag + 1) + QStringLiteral("-31.12.9998~ ") + L.mid(p - 1);
            return true;
        }
        if (e < tag + 1)
            return false;
        // The later of the old begin and tag + 1 is written, so a range that already starts after
        // `tag` comes back unchanged.
        neu = L.left(p) + datum10(std::max(b, tag + 1)) + L.mid(p + 10);
        return true;
    }
    // Any other bereich (4) removes `tag` and all later days. Without a range, one from 01.01.1800
    // to tag - 1 is inserted.
    if (!zeitraum) {
        neu = L.left(p - 1) + QStringLiteral("~01.01.1800-") + datum10(tag - 1) + QStringLiteral("~ ") + L.mid(p - 1);
        return true;
    }
    // With b = 100, e = 200 and tag = 150, the end becomes 149. With tag = 100 the end would fall
    // before the begin, so the function returns false.
    if (tag - 1 < b)
        return false;
    neu = L.left(p + 11) + datum10(std::min(e, tag - 1)) + L.mid(p + 21);
    return true;
}

Blockbereich blockbereich(const QStringList& zeilen, int c, bool ende)
{
    Blockbereich r;
    const QString keinAnfang = QStringLiteral(
        "Der Anfang des Vetlnblocks konnte nicht gefunden werden. Der Vetlonblock kann daher nicht gelöscht werden.\r\r"
        "Weitere Hinweise erhalten Sie in der Prüfliste.");
    // With the caret on an end line ("@"), the loop looks upward for the header. If another "@"
    // line is met first, this end belongs to no block and is treated alone (kopf = c, streuend);
    // that also ends the loop.
    if (ende) {
        r.ende = c;
        for (int i = c - 1; i >= 0 && r.kopf < 0; --i) {
            if (istKopf(zeilen[i]))
                r.kopf = i;
            else if (zeilen[i].startsWith(u'@')) {
                r.kopf = c;
                r.streuend = true;
            }
        }
        if (r.kopf < 0) {
            r.fehler = keinAnfang;
            return r;
        }
    } else {
        r.kopf = c;
    }
    r.erste = r.kopf;
    // Comment lines ("*") directly above the header belong to the block and are deleted with it,
    // but never one of the first kKopfzeilenzahl lines. In the streuend case this applies above
    // the lone end line.
    while (r.erste - 1 >= kKopfzeilenzahl && zeilen[r.erste - 1].startsWith(u'*'))
        --r.erste;
    if (!ende) {
        // With the caret on a header, the next "@" line closes the block. A header before it, or
        // reaching the end of the text, fills `fehler` instead.
        for (int i = c + 1; i < zeilen.size(); ++i) {
            if (zeilen[i].startsWith(u'@')) {
                r.ende = i;
                return r;
            }
            if (istKopf(zeilen[i])) {
                r.fehler = QStringLiteral("Der Vetlonblock wurde nicht korrekt beendet.\r\rRufen Sie die Prüfliste "
                                          "auf, um diesen Fehler automatisch von Vetlon beheben zu lassen.");
                return r;
            }
        }
        r.fehler = QStringLiteral("Der Ende des Vetlnblocks konnte nicht gefunden werden. Der Vetlonblock kann daher "
                                  "nicht gelöscht werden.\r\rWeitere Hinweise erhalten Sie in der Prüfliste.");
    }
    return r;
}

// ---- the dialog -------------------------------------------------------------------------------------

TC_FORM_Loeschen::TC_FORM_Loeschen(const Loeschdialogdaten& d, QWidget* owner) : Dialograhmen(owner)
{
    setObjectName(QStringLiteral("C_FORM_Loeschen"));
    setWindowTitle(QStringLiteral("Vetlon mit Wiederholungen löschen"));
    auto* senkrecht = new QVBoxLayout(inhalt());
    beschreibungAnlegen(senkrecht, d);
    bereicheAnlegen(senkrecht, d);
    knoepfeAnlegen(senkrecht);
    setzeBezug(Bezug::EditorSonstHaupt);
    // Sizing comes last, after all rows exist, because it measures the content's size hint.
    groesseFestlegen();
}

void TC_FORM_Loeschen::beschreibungAnlegen(QVBoxLayout* senkrecht, const Loeschdialogdaten& d)
{
    C_LB_Einleitung = new QLabel(QStringLiteral("Der ") + d.praefix + QStringLiteral("Vetlon"), inhalt());
    C_LB_Einleitung->setObjectName(QStringLiteral("C_LB_Einleitung"));
    senkrecht->addWidget(C_LB_Einleitung);
    auto* zeile = new QHBoxLayout;
    C_EDTX_Vetlontext = new QLineEdit(d.text, inhalt());
    C_EDTX_Vetlontext->setObjectName(QStringLiteral("C_EDTX_Vetlontext"));
    C_EDTX_Vetlontext->setReadOnly(true);
    C_EDTX_Vetlontext->setToolTip(QStringLiteral("Durch den Vetlontext kann mittels Cursortasten gescrollt werden."));
    // The text is shown from its start. The field is read-only, so the arrow buttons and cursor
    // keys only scroll it.
    C_EDTX_Vetlontext->setCursorPosition(0);
    zeile->addWidget(C_EDTX_Vetlontext, 1);
    auto* updown = new QWidget(inhalt());
    updown->setObjectName(QStringLiteral("C_UpDown1"));
    auto* ud = new QHBoxLayout(updown);
    ud->setContentsMargins(0, 0, 0, 0);
    ud->setSpacing(0);
    for (bool vor : {false, true}) {
        auto* k = new QToolButton(updown);
        k->setArrowType(vor ? Qt::RightArrow : Qt::LeftArrow);
        // While held down, an arrow keeps moving the field's cursor.
        k->setAutoRepeat(true);
        connect(k, &QToolButton::clicked, this, [this, vor] { C_UpDown1Click(vor); });
        ud->addWidget(k);
    }
    zeile->addWidget(updown);
    senkrecht->addLayout(zeile);
    C_LB_Vetlonblock = new QLabel(QStringLiteral("im Vetlonblock ") + d.blockname
                                      + QStringLiteral(" ist ein Vetlon mit Wiederholungen."),
                                  inhalt());
    C_LB_Vetlonblock->setObjectName(QStringLiteral("C_LB_Vetlonblock"));
    senkrecht->addWidget(C_LB_Vetlonblock);
    C_LB_Frage = new QLabel(QStringLiteral("Welche Vorkommen des Vetlons sollen gelöscht werden?"), inhalt());
    C_LB_Frage->setObjectName(QStringLiteral("C_LB_Frage"));
    senkrecht->addWidget(C_LB_Frage);
}

void TC_FORM_Loeschen::bereicheAnlegen(QVBoxLayout* senkrecht, const Loeschdialogdaten& d)
{
    auto* gitter = new QGridLayout;
    const QString texte[4] = {
        d.sichtbar ? QStringLiteral("Das heutige Vorkommen des Vetlons löschen (sofern vorhanden).")
                   : QStringLiteral("Nur das ausgewählte Vorkommen."),
        d.ferien ? QStringLiteral("Der vollständige Ferienvetlon.") : QStringLiteral("Alle Vorkommen (der gesamte Vetlon)."),
        d.sichtbar ? QStringLiteral("Alle Vorkommen bis einschließlich heute.")
                   : QStringLiteral("Das ausgewählte und alle vorherigen Vorkommen."),
        d.sichtbar ? QStringLiteral("Alle Vorkommen ab einschließlich heute.")
                   : QStringLiteral("Das ausgewählte und alle zukünftigen Vorkommen.")};
    const char* knopfnamen[4] = {"C_RDBT_1Ausgewaehlt", "C_RDBT_2Alle", "C_RDBT_3bisHeute", "C_RDBT_4abHeute"};
    QRadioButton* knoepfe[4];
    Zwillingstext* zwillinge[4];
    for (int i = 0; i < 4; ++i) {
        // The button has a blank caption; its text is the Zwillingstext beside it, which carries
        // the same tag 1 to 4.
        knoepfe[i] = new QRadioButton(QStringLiteral(" "), inhalt());
        knoepfe[i]->setObjectName(QLatin1String(knopfnamen[i]));
        setzeTag(knoepfe[i], i + 1);
        zwillinge[i] = new Zwillingstext(texte[i], Zwillingstext::Art::RadioNachTag, inhalt());
        zwillinge[i]->setObjectName(QStringLiteral("C_STTX_RDBT%1").arg(i + 1));
        setzeTag(zwillinge[i], i + 1);
        // m_tag holds the number of the checked button. The default checked at the end of this
        // function also passes through this slot, because the slot is connected first, so m_tag is
        // set even if nothing is clicked.
        connect(knoepfe[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                m_tag = i + 1;
        });
        gitter->addWidget(knoepfe[i], i, 0);
        gitter->addWidget(zwillinge[i], i, 1);
    }
    gitter->setColumnStretch(1, 1);
    senkrecht->addLayout(gitter);
    C_RDBT_1Ausgewaehlt = knoepfe[0];
    C_RDBT_2Alle = knoepfe[1];
    C_RDBT_3bisHeute = knoepfe[2];
    C_RDBT_4abHeute = knoepfe[3];
    C_STTX_RDBT1 = zwillinge[0];
    C_STTX_RDBT2 = zwillinge[1];
    C_STTX_RDBT3 = zwillinge[2];
    C_STTX_RDBT4 = zwillinge[3];
    // For holiday entries the "up to" and "from" choices are disabled, leaving the single
    // occurrence or the whole entry.
    if (d.ferien)
        for (int i : {2, 3}) {
            knoepfe[i]->setEnabled(false);
            zwillinge[i]->setEnabled(false);
        }
    (d.sichtbar ? C_RDBT_2Alle : C_RDBT_1Ausgewaehlt)->setChecked(true);
}

void TC_FORM_Loeschen::knoepfeAnlegen(QVBoxLayout* senkrecht)
{
    auto* leiste = new QHBoxLayout;
    leiste->addStretch();
    C_PSBT_OK = new QPushButton(QStringLiteral("&Ok"), inhalt());
    C_PSBT_OK->setObjectName(QStringLiteral("C_PSBT_OK"));
    // As the default button, OK is triggered by Enter.
    C_PSBT_OK->setDefault(true);
    C_PSBT_Abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), inhalt());
    C_PSBT_Abbrechen->setObjectName(QStringLiteral("C_PSBT_Abbrechen"));
    leiste->addWidget(C_PSBT_OK);
    leiste->addWidget(C_PSBT_Abbrechen);
    senkrecht->addLayout(leiste);
    connect(C_PSBT_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(C_PSBT_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TC_FORM_Loeschen::groesseFestlegen()
{
    // Sizeable, never taller than its content needs; a dialog that fits the screen keeps its size.
    setzeAnpassung(Anpassung::B);
    const QSize inhaltsgroesse = inhalt()->sizeHint();
    // The dialog is at least 460 by 268 pixels, larger when its content needs it. The maximum
    // height is then pinned, so the dialog can only grow in width.
    resize(std::max(460, inhaltsgroesse.width()), std::max(268, inhaltsgroesse.height()));
    setMaximumHeight(height());
}

void TC_FORM_Loeschen::C_UpDown1Click(bool vor)
{
    // Focus comes first so the field's moved cursor is shown; false moves it without selecting.
    C_EDTX_Vetlontext->setFocus();
    if (vor)
        C_EDTX_Vetlontext->cursorForward(false);
    else
        C_EDTX_Vetlontext->cursorBackward(false);
}

// ---- the editor command -----------------------------------------------------------------------------

Loeschen::Loeschen(TC_FORM_Editor& editor, Auswertung& engine, Meldungen& meldungen)
    : QObject(&editor), m_editor(editor), m_engine(engine), m_meldungen(meldungen)
{
    // The object is parented to the editor. The toolbar button, the menu item and the push button
    // all start the same command.
    setObjectName(QStringLiteral("Loeschen"));
    for (QAction* a : {m_editor.C_TBu_loeschen, m_editor.C_MItem_VetlonLoeschen})
        connect(a, &QAction::triggered, this, &Loeschen::C_PSBT_loeschenClick);
    connect(m_editor.C_PSBT_loeschen, &QPushButton::clicked, this, &Loeschen::C_PSBT_loeschenClick);
}

int Loeschen::frage(const QString& text, bool ton)
{
    Box b;
    b.art = Boxart::Bestaetigung;
    b.text = text;
    b.knoepfe = Knoepfe::JaNein;
    // The question plays a sound through melden and is silent through zeigen; callers compare the
    // result with IDYES.
    if (ton)
        return m_meldungen.melden(Ton::Frage, b);
    return m_meldungen.zeigen(b);
}

void Loeschen::markieren(int von, int bis, bool mitUmbruch)
{
    QTextDocument* d = m_editor.C_RE_Vetlon->document();
    QTextCursor c(d);
    // Whole lines are selected by line number from the start of `von`. With mitUmbruch the break
    // after `bis` is included, so removal leaves no empty line. Without it, only the text up to
    // the break is selected, which the paste calls replace. For von = 0 on the last line, only the
    // text is selected.
    c.setPosition(d->findBlockByNumber(von).position());
    const QTextBlock ende = d->findBlockByNumber(bis);
    if (mitUmbruch && ende.next().isValid())
        c.setPosition(ende.next().position(), QTextCursor::KeepAnchor);
    else if (mitUmbruch && von > 0) {
        // The last line has no break after it: take the one before it instead.
        c.setPosition(d->findBlockByNumber(von - 1).position() + d->findBlockByNumber(von - 1).length() - 1);
        c.setPosition(ende.position() + ende.length() - 1, QTextCursor::KeepAnchor);
    } else
        c.setPosition(ende.position() + ende.length() - 1, QTextCursor::KeepAnchor);
    m_editor.C_RE_Vetlon->setTextCursor(c);
    m_editor.C_RE_Vetlon->ensureCursorVisible();
}

// The caret stays where the selection began, at the line that was asked about.
void Loeschen::auswahlAufheben()
{
    QTextCursor c = m_editor.C_RE_Vetlon->textCursor();
    c.setPosition(c.selectionStart());
    m_editor.C_RE_Vetlon->setTextCursor(c);
}

void Loeschen::P_ZeileLoeschen(int n, const QString& text)
{
    // The line and its break are selected before asking, so the question shows which line is
    // meant. An empty `text` deletes without asking.
    markieren(n, n, true);
    if (!text.isEmpty() && frage(text, false) != IDYES) {
        // On No, the selection is dropped and the caret stays at the line's start.
        auswahlAufheben();
        return;
    }
    QTextCursor c = m_editor.C_RE_Vetlon->textCursor();
    c.removeSelectedText();
    m_editor.C_RE_Vetlon->setTextCursor(c);
}

void Loeschen::P_BlockLoeschen(bool ende, const QString& name)
{
    QTextCursor alt = m_editor.C_RE_Vetlon->textCursor();
    // The caret's line and column are saved so the caret can return there if the question is
    // declined.
    const int c = alt.blockNumber();
    const int spalte = alt.positionInBlock();
    const Blockbereich r = blockbereich(m_editor.zeilen(), c, ende);
    if (!r.fehler.isEmpty()) {
        Box b;
        b.art = Boxart::Fehler;
        b.text = r.fehler;
        m_meldungen.melden(Ton::Fehler, b);
        return;
    }
    QString text;
    const int k = r.ende - r.kopf - 1;
    if (r.streuend)
        text = QStringLiteral("Soll die nicht zuordbare, als Vetlonblockende\rinterpretierte Zeile gelöscht werden?");
    else if (k >= 1)
        text = QStringLiteral("A C H T U N G ! ! !\r\rSie beabsichtigen den Vetlonblock ") + name
               + QStringLiteral(" inklusive %1 Vetlon(e) zu löschen !\rAlle Vetlone werden hierbei gelöscht!\r\r").arg(k)
               + QStringLiteral("Möchten Sie diese Vetlone nur vorübergehend nicht auswerten, gibt es hierfür die "
                                "Möglichkeit, diesen Vetlonblock in Vetlon im Menü Vetlonblock zu deaktivieren!\r\r"
                                "Vetlonblock inklusive ALLER Vetlone löschen?");
    else
        text = QStringLiteral("Sie beabsichtigen den leeren Vetlonblock ") + name
               + QStringLiteral(" zu löschen.\rBei Bedarf wird dieser Vetlonblock selbständig wiederhergestellt.\r\r"
                                "Vetlonblock löschen?");
    // Everything from the block's first comment line to its end line, break included, is selected
    // before asking, so the question shows what would go.
    markieren(r.erste, r.ende, true);
    if (frage(text, true) == IDYES) {
        QTextCursor s = m_editor.C_RE_Vetlon->textCursor();
        s.removeSelectedText();
        m_editor.C_RE_Vetlon->setTextCursor(s);
        m_editor.C_RE_Vetlon->ensureCursorVisible();
        return;
    }
    QTextDocument* d = m_editor.C_RE_Vetlon->document();
    const QTextBlock b = d->findBlockByNumber(c);
    QTextCursor z(d);
    // When declined, the caret returns to the saved line with the column clamped to the line's
    // length, which also clears the selection.
    z.setPosition(b.position() + std::min(spalte, b.length() - 1));
    m_editor.C_RE_Vetlon->setTextCursor(z);
}

void Loeschen::C_PSBT_loeschenClick()
{
    // Nothing is done before a file is loaded.
    if (!m_editor.V_BL_EditorDateiGeladen)
        return;
    QTextDocument* d = m_editor.C_RE_Vetlon->document();
    // The caret's line is the one named in every question and the one deleted, whichever way a
    // selection runs.
    const int n = m_editor.caretZeile();
    const QString L = d->findBlockByNumber(n).text();
    bool geschuetzt = false;
    const std::optional<Dateiblock> B = m_editor.F_AktuellerBlock(geschuetzt);
    // The block's tab caption, without its first character, names the block in the questions; it
    // is empty outside any block.
    const QString name = B ? TC_FORM_Editor::kReiter[TC_FORM_Editor::reiterVonBlock(B)].mid(1) : QString();
    const QString praefix = L.startsWith(u'~') ? QStringLiteral("deaktivierte ") : QString();
    // Appending a blank keeps at(0) valid on an empty line; toUpper leaves "@" and "*" as they
    // are.
    const QChar erstes = (L + u' ').at(0).toUpper();

    // The order of checks matters: blank line, header, end line, comment, line outside any block,
    // and entry last. The header comes before "@", so a header is never taken as an end line.
    if (L.trimmed().isEmpty()) {
        // Only a truly empty last line is refused. A last line of blanks, or an empty line with
        // more lines after it, is deleted without asking.
        if (!d->findBlockByNumber(n).next().isValid() && L.isEmpty()) {
            Box b;
            b.art = Boxart::Information;
            b.text = QStringLiteral("Die letzte leere Zeile kann mit dieser Funktion nicht  gelöscht werden. Sie muss "
                                    "auch nicht gelöscht werden.");
            m_meldungen.melden(Ton::Information, b);
        } else {
            P_ZeileLoeschen(n, {});
        }
    } else if (istKopf(L)) {
        P_BlockLoeschen(false, name);
    } else if (erstes == u'@') {
        P_BlockLoeschen(true, name);
    } else if (erstes == u'*') {
        P_ZeileLoeschen(n, QStringLiteral("Soll im Vetlonblock ") + name + QStringLiteral(" der Kommentar \r\r")
                               + L.left(150) + QStringLiteral("\r\rgelöscht werden?"));
    } else if (!B) {
        P_ZeileLoeschen(n, QStringLiteral("Soll die nicht zuordbare ") + praefix + QStringLiteral("Zeile\r\r")
                               + L.left(150) + QStringLiteral("\r\rgelöscht werden?"));
    } else {
        vetlonLoeschen(n, L, *B, name, praefix);
    }
    // The end is shown and focus returned only in the visible editor; the caret position is
    // updated either way.
    if (m_editor.isVisible()) {
        m_editor.P_EndeAnzeigen();
        m_editor.C_RE_Vetlon->setFocus();
    }
    m_editor.P_CursorPos(true);
}

void Loeschen::vetlonLoeschen(int n, const QString& L, Dateiblock B, const QString& name, const QString& praefix)
{
    // From the main window the day and the text are those of the chosen display line.
    const bool sichtbar = m_editor.isVisible();
    // In the visible editor the occurrence is always today's. From the main window, the chosen day
    // stays unless none is set.
    if (sichtbar || m_editor.V_IN_Auswahltag <= 0)
        m_editor.V_IN_Auswahltag = m_engine.heute();
    // The editor's "Tag" property indexes V_RD_Vetlonliste. Its text is quoted only from the main
    // window and only with an index in range; otherwise the line itself is quoted.
    const QVariant datensatz = m_editor.property("Tag");
    const int s = datensatz.isValid() ? datensatz.toInt() : -1;
    // A line of megabytes is quoted by its start: a box or field lays out all it is given.
    const QString T = zeilenauszug(
        !sichtbar && s >= 0 && s < m_engine.V_RD_Vetlonliste.size() ? m_engine.V_RD_Vetlonliste[s].text : L);
    // A one-off entry has no occurrences to choose from, so the line is deleted after a plain
    // question.
    if (B == BlockEinmalig) {
        P_ZeileLoeschen(n, QStringLiteral("Soll der ") + praefix + QStringLiteral("Vetlon\r\r") + T
                               + QStringLiteral("\r\rim Vetlonblock ") + name + QStringLiteral(" gelöscht werden?"));
        return;
    }
    Loeschdialogdaten daten;
    daten.praefix = praefix;
    daten.text = T;
    daten.blockname = name;
    daten.ferien = B == BlockFerien;
    daten.sichtbar = sichtbar;
    // The line stays selected while the dialog shows; after Abbrechen it remains selected and
    // nothing changes.
    markieren(n, n, true);
    TC_FORM_Loeschen dialog(daten, &m_editor);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int D = m_editor.V_IN_Auswahltag;
    switch (dialog.tag()) {
    // Choice 1 adds an exception day and 2 deletes the whole line. Choices 3 and 4 rewrite the
    // range, or delete the line without asking when no day would be left.
    case 1: ausnahmetagSetzen(n, L, B, D); break;
    case 2: P_ZeileLoeschen(n, {}); break;
    case 3:
    case 4: {
        QString neu;
        if (!zeitraumKuerzen(m_engine, L, B, dialog.tag(), D, neu)) {
            P_ZeileLoeschen(n, {});
            break;
        }
        // Only the line's text is selected, without its break, so the pasted line replaces it in
        // place.
        markieren(n, n, false);
        m_editor.P_PasteFromClipboard(neu, dialog.tag() == 3
                                               ? QStringLiteral("wurden die Vetlonvorkommen bis \"heute\" direkt gelöscht.")
                                               : QStringLiteral("wurden die Vetlonvorkommen ab \"heute\" direkt gelöscht."));
        break;
    }
    }
}

void Loeschen::ausnahmetagSetzen(int n, const QString& L, Dateiblock B, int D)
{
    // The line is computed with day D added as an exception day, passing D as a date and today's
    // day number.
    const Ausnahmeergebnis r = ausnahmetagErgaenzen(m_engine, L, datum10(D), B, m_engine.heute());
    // If the limit of V_WD_MaxAusnahmetage is reached, nothing changes: a warning names the limit
    // and the selection is dropped.
    if (!r.ok) {
        Box b;
        b.art = Boxart::Warnung;
        b.text = QStringLiteral("Der Vetlon wurde nicht gelöscht.\r\rJe wiederholenden Vetlon können max. %1 "
                                "zukünftige Einzelvetlone gelöscht werden.")
                     .arg(V_WD_MaxAusnahmetage);
        m_meldungen.melden(Ton::Warnung, b);
        auswahlAufheben();
    } else if (r.vorhanden) {
        QTextCursor c(m_editor.C_RE_Vetlon->document()->findBlockByNumber(n));
        c.movePosition(QTextCursor::EndOfBlock);
        m_editor.C_RE_Vetlon->setTextCursor(c);
    } else {
        markieren(n, n, false);
        m_editor.P_PasteFromClipboard(
            r.zeile, QStringLiteral("wurde der Vetlon für heute direkt gelöscht (der Ausnahmetag direkt hinzugefügt)."));
    }
}

} // namespace vetlon
