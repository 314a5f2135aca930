// The editor on the offscreen platform: "Alle ersetzen" over a file with many hits, as the user
// starts it from the shown replace dialog of a shown editor.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "editing/editor.h"
#include "editing/editorsuche.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/meldungen.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"

namespace {

using namespace vetlon;

class StilleMeldungen : public Meldungen {
public:
    void ton(Ton) override {}
    int zeigen(const Box&) override { return IDNO; }
};

// The standard file with `treffer` one-time entries, each holding the search word once; about
// fifty characters a line, so 60,000 lines make a file of 3 MB.
QStringList dateiMitTreffern(int treffer)
{
    QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    const int kopf = int(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]));
    QStringList eintraege;
    eintraege.reserve(treffer);
    for (int i = 0; i < treffer; ++i)
        eintraege << QStringLiteral("%1.%2.2024 Zahnarzt Dr. Meier, Praxis am Markt %3")
                         .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                         .arg(1 + i / 28 % 12, 2, 10, QLatin1Char('0'))
                         .arg(i);
    for (int i = 0; i < eintraege.size(); ++i)
        z.insert(kopf + 1 + i, eintraege[i]);
    return z;
}

void BM_EditorAlleErsetzen(benchmark::State& state)
{
    const int treffer = int(state.range(0));
    QTemporaryDir ordner;
    QtDateischreiber schreiber;
    textdateiSchreiben(schreiber, ordner.filePath(QStringLiteral("vetlon.dat")), dateiMitTreffern(treffer));
    AuswertungHost host;
    const FesteUhr uhr(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    Auswertung engine(host, uhr, schreiber);
    engine.V_ST_Speicherpfad = ordner.path() + u'/';
    StilleMeldungen meldungen;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<TC_FORM_Editor>(engine, meldungen);
        e->resize(800, 600);
        e->show();
        e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
        QApplication::processEvents();
        e->suche->C_MItem_ErsetzenClick();
        Editorsuchdialog* d = e->suche->C_ReplaceDialog_Editor;
        d->suchtext->setText(QStringLiteral("Zahnarzt"));
        d->ersatz->setText(QStringLiteral("Zahnärztin"));
        state.ResumeTiming();
        d->alleErsetzen->click();
        QApplication::processEvents();
        state.PauseTiming();
        if (!e->C_RE_Vetlon->document()->toPlainText().contains(QStringLiteral("Zahnärztin")))
            state.SkipWithError("nothing was replaced");
        d->close();
        e->C_RE_Vetlon->document()->setModified(false);
        e->close();
        e.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * treffer);
}
BENCHMARK(BM_EditorAlleErsetzen)->Arg(5'000)->Arg(60'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

namespace {

void tippen(QWidget* w, Qt::Key k, const QString& text = {})
{
    QKeyEvent druck(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &los);
}

// A file whose one-time block holds a line of ten million characters between two entries.
// Measured with that line in view: one repaint (0), typing one key on the entry below it (1, key
// press and release as the keyboard gives them), typing one key into the line itself (2), which
// has Qt lay out the whole line again, and one step left at the line's far end (3).
void BM_EditorRiesenzeile(benchmark::State& state)
{
    QTemporaryDir ordner;
    QtDateischreiber schreiber;
    QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    const int kopf = int(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]));
    z.insert(kopf + 1, QStringLiteral("15.03.2024 davor"));
    z.insert(kopf + 2, QStringLiteral("16.03.2024 ") + QString(10'000'000, u'x'));
    z.insert(kopf + 3, QStringLiteral("17.03.2024 danach"));
    textdateiSchreiben(schreiber, ordner.filePath(QStringLiteral("vetlon.dat")), z);
    AuswertungHost host;
    const FesteUhr uhr(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    Auswertung engine(host, uhr, schreiber);
    engine.V_ST_Speicherpfad = ordner.path() + u'/';
    StilleMeldungen meldungen;
    auto e = std::make_unique<TC_FORM_Editor>(engine, meldungen);
    e->resize(800, 600);
    e->show();
    e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
    QApplication::processEvents();
    const int art = int(state.range(0));
    e->V_IN_GeheZuZeile = art >= 2 ? kopf + 3 : kopf + 4;
    e->C_MItem_GeheZuClick(nullptr);
    if (art == 3)
        tippen(e->C_RE_Vetlon, Qt::Key_End);
    QApplication::processEvents();
    for (auto _ : state) {
        if (art == 1 || art == 2)
            tippen(e->C_RE_Vetlon, Qt::Key_A, QStringLiteral("a"));
        else if (art == 3)
            tippen(e->C_RE_Vetlon, Qt::Key_Left);
        e->C_RE_Vetlon->viewport()->repaint();
    }
    e->C_RE_Vetlon->document()->setModified(false);
    e->close();
}
BENCHMARK(BM_EditorRiesenzeile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
