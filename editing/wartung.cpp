/*
 * Maintenance commands for the editor's text: they sort the entries within their blocks, delete
 * elapsed entries and reactivate deactivated ones. Free functions work on a snapshot of the text's
 * lines and decide what changes. Wartung's handlers apply those changes to the editor's document
 * through aendern, which joins all edits of one run into a single undo step.
 * verstricheneDurchgehen never touches the document itself; it calls the Loeschschritte callbacks,
 * so one walk serves both the asking run and the quiet run. Question boxes remember where they
 * were moved through m_top and m_left, and -1000 means no remembered place.
 */
#include "editing/wartung.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <algorithm>

#include "platform/gui/fensterrahmen.h"
#include "platform/gui/qtmeldungen.h"
#include "editing/editor.h"
#include "editing/ausnahmetage.h"
#include "editing/loeschen.h"
#include "editing/trennzeichen.h"
#include "evaluation/auswertung.h"
#include "evaluation/tagnummer.h"
#include "evaluation/zeilenauszug.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {

const QString kOhneML = QStringLiteral("ohne ML");
// The double quote that frames the block name in the sorting message.
const QChar QM = u'"';

// Turns a two-letter weekday code, in any case, into its place in the week as one digit, from "MO"
// as "0" to "SO" as "6". Any other code gives "9", so such lines sort after every weekday; for
// example "di" gives "1".
QString ziffer(const QString& code)
{
    static const QStringList tage = {QStringLiteral("MO"), QStringLiteral("DI"), QStringLiteral("MI"),
                                     QStringLiteral("DO"), QStringLiteral("FR"), QStringLiteral("SA"),
                                     QStringLiteral("SO")};
    const int i = tage.indexOf(code.toUpper());
    return i < 0 ? QStringLiteral("9") : QString::number(i);
}

bool leer(const QString& zeile) { return zeile.trimmed().isEmpty(); }

// The end of the block whose header stands at `kopf`: its end line, else the next header (a
// block without its end line must not swallow the blocks below it), else the end of the text.
int blockende(const QStringList& zeilen, int kopf)
{
    // Entries start on the line after the header. The returned index is exclusive, so the entries
    // run from kopf+1 to j-1, and the line at j is left to the caller.
    int j = kopf + 1;
    while (j < zeilen.size() && !zeilen[j].startsWith(u'@') && !Auswertung::F_VBlockBeginn(zeilen[j]))
        ++j;
    return j;
}

// A header in the deletion's sense: not a comment, and its text up to the first colon is the
// start of one of the fifteen templates.
std::optional<Dateiblock> kopfblock(const QString& zeile)
{
    if (zeile.startsWith(u'*'))
        return std::nullopt;
    return kopfzeilenblock(zeile);
}

// A readable "TT.MM.JJJJ" as day number.
bool tagLesen(Auswertung& engine, const QString& text, int& tag)
{
    // The engine checks only the first ten characters. The QDate is then built from fixed places:
    // day at 0–1, month at 3–4 and year at 6–9.
    if (text.size() < 10 || !engine.F_DatumOkML(text.left(10), kOhneML, false))
        return false;
    const QDate d(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt());
    // Text the engine accepts can still name a day the calendar lacks; QDate rejects it here.
    if (!d.isValid())
        return false;
    tag = tagAusDatum(d);
    return true;
}

QString reitertext(Dateiblock block)
{
    // The block kind's tab caption without its first character, matching how the tab text is read
    // with mid(1) when sorting.
    return QString::fromUtf16(blockart(block).reiter).mid(1);
}

} // namespace

// ---- sorting -------------------------------------------------------------------------------------

QString sortierschluessel(const QString& zeile, Dateiblock block)
{
    // Comments and deactivated lines are their own key, so they sort by their full text.
    if (zeile.startsWith(u'*') || zeile.startsWith(u'~'))
        return zeile;
    switch (block) {
    case BlockGeburtstage: case BlockNamenstage: case BlockJaehrlich: case BlockSeitXJahren: case BlockTodestage:
        // Yearly kinds start with "TT.MM", and the key puts the month before the day. For example,
        // "05.11.x" gets the key "1105..x".
        return zeile.mid(3, 2) + zeile.left(3) + zeile.mid(5);
    case BlockWoechentlich:
        // Padding with spaces gives even a line shorter than two characters a code. The weekday
        // digit goes in front of the unchanged line.
        return ziffer((zeile + QStringLiteral("    ")).left(2)) + zeile;
    case BlockXWoTag:
        // The key keeps the first two characters first, then adds the digit for the weekday code
        // at places 2–3, then the line from place 2 on.
        return zeile.left(2) + ziffer((zeile + QStringLiteral("    ")).mid(2, 2)) + zeile.mid(2);
    case BlockMonatlich:
        return zeile;
    case BlockZweiwoechentlich: case BlockVierwoechentlich: case BlockSechswoechentlich: case BlockAlleXTage:
    case BlockFerien: case BlockEinmalig: case BlockAlleXMonate:
        // Dated kinds start with "TT.MM.JJJJ". The key reorders this to "JJJJ.MM.TT" followed by
        // the rest, so lines sort by year, then month, then day.
        return zeile.mid(6, 4) + zeile.mid(2, 4) + zeile.left(2) + zeile.mid(10);
    }
    return zeile;
}

QStringList eintraegeSortieren(const QStringList& eintraege, std::optional<Dateiblock> block)
{
    // Blank and whitespace-only lines are dropped whether or not the block is sorted.
    QStringList ohneLeere;
    for (const QString& z : eintraege)
        if (!leer(z))
            ohneLeere << z;
    // Without a known block kind, the entries keep their order.
    if (!block)
        return ohneLeere;
    // Each line travels with its key, so a short or odd line comes back exactly as it was.
    std::vector<std::pair<QString, QString>> paare;
    paare.reserve(size_t(ohneLeere.size()));
    for (const QString& z : ohneLeere)
        paare.emplace_back(sortierschluessel(z, *block), z);
    // German collation ignoring case. stable_sort keeps lines with equal keys in their former
    // order.
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(paare.begin(), paare.end(),
                     [&c](const auto& a, const auto& b) { return c.compare(a.first, b.first) < 0; });
    QStringList r;
    for (const auto& p : paare)
        r << p.second;
    return r;
}

QStringList textSortieren(const QStringList& zeilen, int nurKopfzeile)
{
    QStringList r;
    int i = 0;
    // A negative nurKopfzeile sorts every block; otherwise only the block whose header stands at
    // that index is sorted. Blank lines outside the sorted block are dropped as well, so the
    // result can differ from the input even when no entry moves.
    while (i < zeilen.size()) {
        const QString& z = zeilen[i];
        if ((nurKopfzeile < 0 || i == nurKopfzeile) && Auswertung::F_VBlockBeginn(z)) {
            const int ende = blockende(zeilen, i);
            r << z << eintraegeSortieren(zeilen.mid(i + 1, ende - i - 1), kopfzeilenblock(z));
            // Goes on at the block's end line, which the next round copies like any line outside a
            // block.
            i = ende;
            continue;
        }
        if (!leer(z))
            r << z;
        ++i;
    }
    return r;
}

// ---- elapsed appointments ------------------------------------------------------------------------

bool gueltigkeitszeitraum(Auswertung& engine, const QString& zeile, Dateiblock block, int& spalte, int& ende, int& beginn)
{
    // The outputs are zeroed first, so each early false return leaves them at zero.
    spalte = 0;
    ende = 0;
    beginn = 0;
    // School holidays and one-time appointments have no period.
    if (block == BlockFerien || block == BlockEinmalig || optionsbeginn(zeile, block) < 0)
        return false;
    // spalte is the 1-based column of the character at optionsbeginn's index. A "~F~ " there, in
    // any case, moves it four further.
    spalte = optionsbeginn(zeile, block) + 1;
    if (zeile.mid(spalte - 1, 4).toUpper() == QStringLiteral("~F~ "))
        spalte += 4;
    const QString r = zeile.mid(spalte - 1);
    // The period must read "~TT.MM.JJJJ-TT.MM.JJJJ~": 23 characters, with tildes at 0 and 22 and
    // the dash at 11.
    if (r.size() < 23 || r[0] != u'~' || r[11] != u'-' || r[22] != u'~')
        return false;
    if (!tagLesen(engine, r.mid(1, 10), beginn) || !tagLesen(engine, r.mid(12, 10), ende)) {
        beginn = ende = 0;
        return false;
    }
    // A reversed period counts as none, although beginn and ende keep the days that were read.
    return ende >= beginn;
}

bool verstrichen(Auswertung& engine, const QString& zeile, Dateiblock block, int stichtag)
{
    // Empty lines, comments and deactivated lines never elapse.
    if (zeile.isEmpty() || zeile.startsWith(u'*') || zeile.startsWith(u'~'))
        return false;
    int tag = 0;
    // A one-time entry elapses by the date at the line's start, and school holidays by the date at
    // places 11–20. Every other kind elapses by the end of its period. The test is strictly before
    // stichtag, so an entry ending on stichtag itself stays.
    if (block == BlockEinmalig)
        return tagLesen(engine, zeile.left(10), tag) && tag < stichtag;
    if (block == BlockFerien)
        return tagLesen(engine, zeile.mid(11, 10), tag) && tag < stichtag;
    int spalte = 0, beginn = 0;
    return gueltigkeitszeitraum(engine, zeile, block, spalte, tag, beginn) && tag < stichtag;
}

QString loeschfrage(const QString& zeile, Dateiblock block)
{
    // frage turns the '\r' breaks into line breaks. Only the first 150 characters of the line are
    // shown.
    return QStringLiteral("Vetlonblock: ") + reitertext(block) + QStringLiteral("\r\r") + zeile.left(150)
           + QStringLiteral("\r\rLöschen?");
}

int verstricheneDurchgehen(Auswertung& engine, const QStringList& zeilen, int stichtag, int zustand,
                           const Loeschschritte& s, bool& gefunden)
{
    // Counts the lines handed to loeschen. This count is both the return value and the shift
    // between snapshot and document.
    int geloescht = 0;
    int i = 0;
    while (true) {
        int kopf = i;
        std::optional<Dateiblock> art;
        // Lines up to the next header are skipped; a comment line never counts as a header.
        while (kopf < zeilen.size() && !(art = kopfblock(zeilen[kopf])))
            ++kopf;
        if (kopf >= zeilen.size())
            break;
        const Dateiblock block = *art;
        const int ende = blockende(zeilen, kopf);
        for (int j = kopf + 1; j < ende; ++j) {
            // Once "Block: Nein" is chosen, the rest of the current block is skipped without
            // asking.
            if (zustand == W_NEIN_ALLE || !verstrichen(engine, zeilen[j], block, stichtag))
                continue;
            gefunden = true;
            const int akt = j - geloescht;
            if (s.zeigen)
                s.zeigen(akt, block);
            // After "Alle" or "Block: Ja", no more questions come. Without a fragen callback, the
            // walk cancels at the first elapsed line.
            if (zustand != W_ALLE && zustand != W_JA_ALLE)
                zustand = s.fragen ? s.fragen(akt, block) : W_ABBRECHEN;
            if (zustand == W_JA || zustand == W_ALLE || zustand == W_JA_ALLE) {
                if (s.loeschen)
                    s.loeschen(akt);
                ++geloescht;
            } else {
                if (s.behalten)
                    s.behalten(akt);
                if (zustand != W_NEIN && zustand != W_NEIN_ALLE)
                    return geloescht;  // Cancel, or the box was closed
            }
        }
        // Block-wide answers last only until their block ends, and the next block asks again.
        // "Alle" holds for the whole run.
        if (zustand == W_JA_ALLE || zustand == W_NEIN_ALLE)
            zustand = W_NEIN;
        i = ende;
    }
    return geloescht;
}

// ---- the editor commands ---------------------------------------------------------------------------

Wartung::Wartung(TC_FORM_Editor& editor, Auswertung& engine, Meldungen& meldungen)
    : QObject(&editor), m_editor(editor), m_engine(engine), m_meldungen(meldungen)
{
    // The QObject parent is the editor, so this object is destroyed with it.
    setObjectName(QStringLiteral("Wartung"));
    auto aktion = [this](QMenu* menue, const char* name, const QString& text, const QKeySequence& taste) {
        return m_editor.aktion(menue, name, text, taste);
    };
    QMenu* extras = m_editor.C_MItem_Extras;
    // Either menu and the toolbar may be absent; the separator and the toolbar buttons are added
    // only where they exist.
    if (extras)
        extras->addSeparator();
    C_MItem_Sortieren = aktion(extras, "C_MItem_Sortieren", QStringLiteral("&Sortieren"), Qt::Key_F4);
    C_MItem_Verstrichene = aktion(extras, "C_MItem_Verstrichene", QStringLiteral("&Verstrichene Vetlone löschen"),
                                  Qt::Key_F6);
    C_MItem_Aktivieren = aktion(extras, "C_MItem_Aktivieren", QStringLiteral("&Deaktivierte Vetlone aktivieren"),
                                Qt::Key_F7);
    QMenu* popup = m_editor.C_PopupMenu_Editor;
    if (popup)
        popup->addSeparator();
    C_KMItem_Sortieren = aktion(popup, "C_KMItem_Sortieren", QStringLiteral("Sortieren"), {});
    C_KMItem_Verstrichene = aktion(popup, "C_KMItem_Verstrichene", QStringLiteral("Verstrichene Vetlone löschen"), {});
    C_KMItem_Aktivieren = aktion(popup, "C_KMItem_Aktivieren", QStringLiteral("Deaktivierte Vetlone aktivieren"), {});
    if (m_editor.C_TBa_Editor) {
        C_TBu_sortieren = m_editor.C_TBa_Editor->addAction(QStringLiteral("Sortieren"));
        C_TBu_sortieren->setObjectName(QStringLiteral("C_TBu_sortieren"));
        C_TBu_verstrichene = m_editor.C_TBa_Editor->addAction(QStringLiteral("Verstrichene Vetlone löschen"));
        C_TBu_verstrichene->setObjectName(QStringLiteral("C_TBu_verstrichene"));
    }
    // Null actions, such as toolbar buttons that were never made, are skipped here.
    for (QAction* a : {C_MItem_Sortieren, C_KMItem_Sortieren, C_TBu_sortieren})
        if (a)
            connect(a, &QAction::triggered, this, [this] { C_MItem_SortierenClick(); });
    // The triggering action is passed as Sender. A non-null Sender makes the elapsed-entry run the
    // asking one.
    for (QAction* a : {C_MItem_Verstrichene, C_KMItem_Verstrichene, C_TBu_verstrichene})
        if (a)
            connect(a, &QAction::triggered, this, [this, a] { C_MItem_VerstricheneClick(a); });
    for (QAction* a : {C_MItem_Aktivieren, C_KMItem_Aktivieren})
        connect(a, &QAction::triggered, this, [this] { C_MItem_AktivierenClick(); });
}

int Wartung::frage(const QString& text, const std::vector<std::pair<QString, int>>& knoepfe)
{
    // The box's parent is the editor while it is visible, else the active window. Any '\r' in the
    // text becomes a line break.
    Meldungsfenster mb(QMessageBox::Question, boxTitel(Boxart::Bestaetigung), QString(text).replace(u'\r', u'\n'),
                       m_editor.isVisible() ? &m_editor : QApplication::activeWindow());
    std::vector<QPushButton*> qk;
    for (const auto& k : knoepfe)
        qk.push_back(mb.addButton(k.first, k.second == W_ABBRECHEN ? QMessageBox::RejectRole
                                                                    : QMessageBox::AcceptRole));
    // A question without "Abbrechen" still closes with Esc or its close box, and ends the run (2).
    const bool mitAbbrechen = std::any_of(knoepfe.begin(), knoepfe.end(),
                                          [](const auto& k) { return k.second == W_ABBRECHEN; });
    if (!mitAbbrechen) {
        // The hidden Cancel button is not in qk. So Esc or the close box falls through the lookup
        // below and gives W_ABBRECHEN.
        QPushButton* schliessen = mb.addButton(QMessageBox::Cancel);
        mb.setEscapeButton(schliessen);
        schliessen->hide();
    }
    // With m_top at -1000 nothing is remembered, and the box opens at its default place.
    const bool gemerkt = m_top != -1000;
    if (gemerkt)
        mb.setzeLage(QPoint(m_left, m_top));
    mb.exec();
    // Where its frame came up, not where the window manager had not framed it yet.
    const QPoint ende = aussenrahmen(mb).topLeft();
    // A place is remembered when one was given or the box was moved from where it opened. An
    // untouched box that had no place keeps none, so the next one opens at the default place too.
    if (gemerkt || ende != mb.startlage()) {
        m_top = ende.y();
        m_left = ende.x();
    } else {
        m_top = m_left = -1000;
    }
    // qk and knoepfe were filled in the same order, so the clicked button's index gives its value.
    for (size_t i = 0; i < qk.size(); ++i)
        if (mb.clickedButton() == qk[i])
            return knoepfe[i].second;
    return int(W_ABBRECHEN);
}

void Wartung::information(const QString& text)
{
    Box b;
    b.art = Boxart::Information;
    b.text = text;
    m_meldungen.melden(Ton::Information, b);
}

void Wartung::zeileMarkieren(int zeile, bool mitUmbruch)
{
    QTextDocument* d = m_editor.C_RE_Vetlon->document();
    const QTextBlock b = d->findBlockByNumber(zeile);
    QTextCursor c(d);
    c.setPosition(b.position());
    // With mitUmbruch and a following line, the selection runs to the next block's start and takes
    // the line break, so removing it deletes the whole line. Otherwise it stops before the block's
    // own separator and covers only the text.
    if (mitUmbruch && b.next().isValid())
        c.setPosition(b.next().position(), QTextCursor::KeepAnchor);
    else
        c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    m_editor.C_RE_Vetlon->setTextCursor(c);
    m_editor.C_RE_Vetlon->ensureCursorVisible();
}

void Wartung::aendern(const std::function<void(QTextCursor&)>& schritt)
{
    // All changes of one run form a single undo step.
    QTextCursor c = m_editor.C_RE_Vetlon->textCursor();
    // The command sets m_ersteAenderung before its run. Only the first change opens an edit block
    // and later ones join it, so one Undo takes back the whole run.
    if (m_ersteAenderung)
        c.beginEditBlock();
    else
        c.joinPreviousEditBlock();
    schritt(c);
    c.endEditBlock();
    m_ersteAenderung = false;
    m_editor.C_RE_Vetlon->setTextCursor(c);
}

int Wartung::F_BlockAbfrage(const QString& text)
{
    // The box's place is loaded from V_IN_BlockAbfrageTop/Left and saved back, so each question in
    // a run opens where the last one was left.
    m_top = V_IN_BlockAbfrageTop;
    m_left = V_IN_BlockAbfrageLeft;
    const int a = frage(text, {{QStringLiteral("&Ja"), W_JA},
                               {QStringLiteral("&Nein"), W_NEIN},
                               {QStringLiteral("Abbrechen"), W_ABBRECHEN},
                               {QStringLiteral("&Alle"), W_ALLE},
                               {QStringLiteral("&Block: Nein"), W_NEIN_ALLE},
                               {QStringLiteral("B&lock: Ja"), W_JA_ALLE}});
    V_IN_BlockAbfrageTop = m_top;
    V_IN_BlockAbfrageLeft = m_left;
    return a;
}

void Wartung::C_MItem_SortierenClick()
{
    QPlainTextEdit* text = m_editor.C_RE_Vetlon;
    const int reiter = m_editor.C_TC_Vetlonblock->currentIndex();
    const QString name = m_editor.C_TC_Vetlonblock->tabText(reiter).mid(1);
    int kopf = -1;
    // Only a block tab, between the file-start tab and the check-list tab, offers the choice.
    // Elsewhere all blocks are sorted, and kopf stays -1.
    if (reiter > TC_FORM_Editor::kReiterDateianfang && reiter < TC_FORM_Editor::kReiterPruefliste) {
        Box b;
        b.art = Boxart::Bestaetigung;
        b.text = QStringLiteral("Sollen alle Vetlonblöcke oder soll nur der aktuelle Vetlonblock (") + name
                 + QStringLiteral(") sortiert werden?");
        b.knoepfe = Knoepfe::OkAbbrechenAlle;
        b.beschriftungen = {QStringLiteral("A&ktuelle"), QStringLiteral("Abbrechen"), QStringLiteral("&Alle")};
        const int a = m_meldungen.melden(Ton::Standard, b);
        // IDOK stands for "Aktuelle"; any answer other than IDOK or IDALLE cancels.
        if (a != IDOK && a != IDALLE)
            return;
        if (a == IDOK) {
            m_editor.C_TC_VetlonblockChange(&m_editor);  // the caret goes to the block's header
            kopf = text->textCursor().blockNumber();
            // When the caret did not land on a block header, nothing is sorted and no message
            // comes.
            if (!Auswertung::F_VBlockBeginn(text->textCursor().block().text()))
                return;
        }
    }
    // The scroll position and the caret's line number are taken before the text is replaced, so
    // they can be restored afterwards.
    const int ersteZeile = text->verticalScrollBar()->value();
    const int caret = text->textCursor().blockNumber();
    const QStringList vorher = m_editor.zeilen();
    const QStringList nachher = textSortieren(vorher, kopf);
    // The error list is cleared whether or not anything moved.
    m_editor.C_LSBX_Fehler->clear();
    // An unchanged text is not rewritten, so no undo step appears; the success message still
    // comes.
    if (nachher != vorher) {
        // Updates stay off while the whole document is replaced in one edit block and the caret
        // and scroll position are put back.
        text->setUpdatesEnabled(false);
        QTextCursor c(text->document());
        c.beginEditBlock();
        c.select(QTextCursor::Document);
        c.insertText(inEditortext(nachher.join(u'\n')));
        c.endEditBlock();
        QTextDocument* d = text->document();
        QTextCursor z(d);
        // The caret goes to the start of the same line number. It is clamped to the last line,
        // because dropped blank lines can shorten the text.
        z.setPosition(d->findBlockByNumber(std::min(caret, d->blockCount() - 1)).position());
        text->setTextCursor(z);
        text->verticalScrollBar()->setValue(ersteZeile);
        text->setUpdatesEnabled(true);
    }
    m_editor.P_CursorPos(true);
    information(kopf < 0 ? QStringLiteral("Die Vetlondatei wurde erfolgreich sortiert.")
                         : QStringLiteral("Der Vetlonblock ") + QM + name + QM
                               + QStringLiteral(" wurde erfolgreich sortiert."));
}

void Wartung::C_MItem_VerstricheneClick(QObject* Sender, int V_IN_LoeschenFrist)
{
    const bool benutzer = Sender != nullptr;
    // A null Sender is the quiet run, whose cutoff lies V_IN_LoeschenFrist-1 days back and never
    // after today. With a Frist of 3 and today as day d, stichtag is d-2, so lines ending on d-3
    // or earlier go. A user run cuts at today.
    const int stichtag = m_engine.heute() - (benutzer ? 0 : std::max(0, V_IN_LoeschenFrist - 1));
    // The quiet run starts with gefunden true, so it never reports that nothing was found. With
    // benutzer false it reports nothing at all.
    bool gefunden = !benutzer;
    m_ersteAenderung = true;
    QPlainTextEdit* text = m_editor.C_RE_Vetlon;

    Loeschschritte s;
    s.zeigen = [&](int zeile, Dateiblock block) {
        if (!benutzer)
            return;  // the quiet run shows nothing
        // The tab is switched with its signals blocked, so the tab-change handler does not run.
        if (m_editor.C_TC_Vetlonblock->currentIndex() != TC_FORM_Editor::reiterVonBlock(block)) {
            m_editor.C_TC_Vetlonblock->blockSignals(true);
            m_editor.C_TC_Vetlonblock->setCurrentIndex(TC_FORM_Editor::reiterVonBlock(block));
            m_editor.C_TC_Vetlonblock->blockSignals(false);
        }
        zeileMarkieren(zeile, true);
        m_editor.P_CursorPos(true);
        // The selection is set again after P_CursorPos(true), so it is the last change to the
        // cursor before the question.
        zeileMarkieren(zeile, true);
    };
    s.fragen = [&](int zeile, Dateiblock block) {
        return F_BlockAbfrage(loeschfrage(text->document()->findBlockByNumber(zeile).text(), block));
    };
    s.loeschen = [&](int zeile) {
        // The whole line and its break are removed inside the run's single undo step.
        zeileMarkieren(zeile, true);
        aendern([](QTextCursor& c) { c.removeSelectedText(); });
    };
    s.behalten = [&](int zeile) {
        QTextCursor c(text->document());
        c.setPosition(text->document()->findBlockByNumber(zeile).position());
        text->setTextCursor(c);
        if (benutzer)
            m_editor.P_CursorPos(true);
    };
    // The quiet run starts in W_ALLE and deletes every elapsed line without asking. The user run
    // starts in W_NEIN and asks about each line.
    const int anzahl = verstricheneDurchgehen(m_engine, m_editor.zeilen(), stichtag, benutzer ? W_NEIN : W_ALLE, s,
                                              gefunden);
    // The remembered question place is dropped at the end of every run.
    V_IN_BlockAbfrageTop = V_IN_BlockAbfrageLeft = -1000;
    if (!gefunden)
        information(QStringLiteral("Es sind keine verstrichenen Vetlone vorhanden."));
    else if (benutzer)
        information(anzahl == 0   ? QStringLiteral("Es sind keine verstrichenen Vetlone gelöscht worden.")
                    : anzahl == 1 ? QStringLiteral("Es ist ein verstrichener Vetlon gelöscht worden.")
                                  : QStringLiteral("Es sind %1 verstrichene Vetlone gelöscht worden.").arg(anzahl));
}

void Wartung::C_MItem_AktivierenClick()
{
    int antwort = 0;  // not asked yet
    bool gefunden = false;
    int anzahl = 0;
    bool warnen = true;
    // The question box's place is remembered only within this run.
    m_top = m_left = -1000;
    m_ersteAenderung = true;
    QTextDocument* d = m_editor.C_RE_Vetlon->document();
    // The count is taken once. Activation only removes a leading '~' inside a line, so line
    // numbers never shift.
    const int n = d->blockCount();
    for (int i = 0; i < n; ++i) {
        const QString zeile = d->findBlockByNumber(i).text();
        if (!zeile.startsWith(u'~'))
            continue;
        // The selection covers the text without its break, so the insertText below replaces the
        // line's text in place.
        zeileMarkieren(i, false);
        m_editor.P_CursorPos(true);
        zeileMarkieren(i, false);
        // The block is looked up in the current text, which already holds this run's activations.
        const std::optional<Dateiblock> block = zeilenblock(m_editor.zeilen(), i, false).block;
        if (!block) {
            if (!warnen)
                continue;
            Box b;
            b.art = Boxart::Warnung;
            b.knoepfe = Knoepfe::OkAbbrechen;
            b.text = zeilenauszug(zeile) + QStringLiteral("\rbefindet sich außerhalb eines gültigen Vetlonblocks!\r\r")
                     + QStringLiteral("Bitte korrigieren Sie diese Zeile (Zeilen-Nr. %1) im Vetloneditor.\r").arg(i + 1)
                     + QStringLiteral("(Abbrechen unterdrückt die Ausgabe weiterer Fehler.)");
            // Cancel on such a warning silences later warnings for this run. The line itself stays
            // unchanged.
            warnen = m_meldungen.melden(Ton::Warnung, b) != IDCANCEL;
            continue;
        }
        gefunden = true;
        // A line that would become a block's header or end line stays deactivated while the
        // frame lines are protected, as a replacement would be refused.
        if (!m_editor.ersetzbar(zeile.mid(1))) {
            // The warning tone sounds for every such line; the explaining box is skipped once
            // "Alle Ja" has been chosen.
            m_meldungen.ton(Ton::Warnung);
            if (antwort != W_JA_ALLE) {
                Box b;
                b.art = Boxart::Information;
                b.text = QStringLiteral("Die Einleitungs- und Endezeile eines Vetlonblocks sind vor versehentlichem "
                                        "Überschreiben geschützt!");
                m_meldungen.zeigen(b);
            }
            continue;
        }
        // This question has no Abbrechen button, so Esc or the close box gives W_ABBRECHEN through
        // frage.
        if (antwort != W_JA_ALLE)
            antwort = frage(QStringLiteral("Soll der im Vetlonblock ") + reitertext(*block)
                                + QStringLiteral(" deaktivierte Vetlon\r\r") + zeile.left(150)
                                + QStringLiteral("\r\rwieder aktiviert werden?"),
                            {{QStringLiteral("&Ja"), W_JA},
                             {QStringLiteral("&Nein"), W_NEIN},
                             {QStringLiteral("&Alle Nein"), W_NEIN_ALLE},
                             {QStringLiteral("A&lle Ja"), W_JA_ALLE}});
        if (antwort == W_JA || antwort == W_JA_ALLE) {
            // Replaces the selected text by the line without its leading '~'.
            aendern([&](QTextCursor& c) { c.insertText(zeile.mid(1)); });
            ++anzahl;
        }
        QTextCursor c = m_editor.C_RE_Vetlon->textCursor();
        c.clearSelection();
        m_editor.C_RE_Vetlon->setTextCursor(c);
        // "Alle Nein" or a closed box ends the run. Ja and Nein go on to the next line, and "Alle
        // Ja" goes on without asking again.
        if (antwort != W_JA && antwort != W_JA_ALLE && antwort != W_NEIN)
            break;
    }
    m_editor.P_CursorPos(true);
    information(!gefunden    ? QStringLiteral("Es sind keine deaktivierten Vetlone vorhanden.")
                : anzahl == 0 ? QStringLiteral("Es sind keine deaktivierten Vetlone aktiviert worden.")
                : anzahl == 1 ? QStringLiteral("Es ist ein deaktivierter Vetlon aktiviert worden.")
                              : QStringLiteral("Es sind %1 deaktivierte Vetlone aktiviert worden.").arg(anzahl));
}

// ---- wiring -------------------------------------------------------------------------------------------

void TC_FORM_Editor::wartungVerbinden()
{
    // Both helpers are created for this editor; Wartung takes it as its QObject parent.
    wartung = new Wartung(*this, m_engine, m_meldungen);
    loeschen = new Loeschen(*this, m_engine, m_meldungen);
}

} // namespace vetlon
