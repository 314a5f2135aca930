// Painting a list whose items are drawn with the drawing face of a font the settings hold (the
// check list in the bitmap face of the default skin, bold): every item asks for that face.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "platform/gui/anwendung.h"
#include "platform/gui/schriften.h"

namespace {

void BM_ListeMitZeichenschriftMalen(benchmark::State& state)
{
    // The program's faces, as at its start.
    static const bool eingerichtet = [] {
        vetlon::anwendungEinrichten(*qApp);
        return true;
    }();
    (void)eingerichtet;
    QListWidget liste;
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(10);
    f.setBold(true);
    liste.setFont(f);
    vetlon::zeichenschriftVerwenden(&liste);
    for (int i = 0; i < 60; ++i)
        liste.addItem(QStringLiteral("Zeile %1: \"01.01.2024 Termin\" ist kein gültiges Datum.").arg(i));
    liste.resize(600, 60 * liste.sizeHintForRow(0));
    QImage bild(liste.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        liste.render(&bild);
        benchmark::DoNotOptimize(bild.bits());
    }
    state.SetItemsProcessed(state.iterations() * liste.count());
}
BENCHMARK(BM_ListeMitZeichenschriftMalen)->Unit(benchmark::kMillisecond);

} // namespace
