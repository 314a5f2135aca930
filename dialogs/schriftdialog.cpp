#include "dialogs/schriftdialog.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <cstdlib>
#include <tuple>

#include "dialogs/schriftdialogteile.h"
#include "settings/textschrift.h"

namespace vetlon {

namespace {

struct Stil {
    bool fett = false;
    bool kursiv = false;
    friend bool operator==(const Stil&, const Stil&) = default;
};

QFont stilschrift(const QString& familie, const QString& stil) { return QFontDatabase::font(familie, stil, 10); }

// Bold and italic as QFont counts them, so that the keys written say what the style shows.
Stil stilVon(const QFont& f) { return Stil{f.bold(), f.italic()}; }

// The row of the style of `familie` that best shows `wunsch`: bold and italic as asked, then the
// weight nearest to regular or bold, then the plainest name ("Bold" before "Condensed Bold").
int passenderStil(const QListView& stile, const QString& familie, Stil wunsch)
{
    int beste = -1;
    std::tuple<int, int, qsizetype> besterRang;
    for (int i = 0; i < stile.model()->rowCount(); ++i) {
        const QString name = stile.model()->index(i, 0).data().toString();
        const QFont f = stilschrift(familie, name);
        const Stil s = stilVon(f);
        const int abweichung = int(s.fett != wunsch.fett) + int(s.kursiv != wunsch.kursiv);
        const int gewicht = std::abs(f.weight() - (wunsch.fett ? QFont::Bold : QFont::Normal));
        const auto rang = std::make_tuple(abweichung, gewicht, name.size());
        if (beste < 0 || rang < besterRang) {
            beste = i;
            besterRang = rang;
        }
    }
    return beste;
}

// Keeps what the user wants of the font while Qt's dialog changes its lists by its own rules:
// on a change of face it selects a style by name (the first of the list when the new face has
// none of that name) and empties the size field for a size a bitmap face does not list. The
// user's own picks of a style or a size become what is wanted.
class Stilwaechter : public QObject {
public:
    Stilwaechter(QFontDialog& dialog, const Schriftdialogteile& teile, const Schriftwerte& start)
        : QObject(&dialog), m_teile(teile), m_start(start), m_wunschStil{start.fett, start.kursiv},
          m_wunschGroesse(start.groesse), m_anfangsfamilie(familie()), m_familie(m_anfangsfamilie)
    {
        wunschZeigen();
        merken();
        // Connected after Qt's own handlers, so each runs when Qt is done with a change.
        connect(m_teile.familien->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { abgleichen(Anlass::Familie); });
        connect(m_teile.stile->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { abgleichen(Anlass::Stil); });
        connect(m_teile.groesse, &QLineEdit::textChanged, this, [this] { abgleichen(Anlass::Groesse); });
        // The family list is filled anew when a font is set on the dialog or a writing system
        // chosen: what then changed was asked for.
        connect(m_teile.familien->model(), &QAbstractItemModel::modelReset, this, [this] { m_neuGesetzt = true; });
    }

    Schriftwerte antwort(const QFont& gewaehlt) const
    {
        Schriftwerte w = m_start;
        const QString f = familie();
        w.name = f == m_anfangsfamilie ? m_start.name : f;
        w.groesse = m_wunschGroesse;
        w.fett = m_wunschStil.fett;
        w.kursiv = m_wunschStil.kursiv;
        w.unterstrichen = gewaehlt.underline();
        w.durchgestrichen = gewaehlt.strikeOut();
        return w;
    }

private:
    enum class Anlass { Familie, Stil, Groesse };

    QString familie() const { return m_teile.familien->currentIndex().data().toString(); }
    Stil gezeigterStil() const
    {
        return stilVon(stilschrift(familie(), m_teile.stile->currentIndex().data().toString()));
    }
    // Zero for a field without a readable size.
    int gezeigteGroesse() const { return schriftgroesseLesen(m_teile.groesse->text(), 0); }
    void merken()
    {
        m_gezeigterStil = gezeigterStil();
        m_gezeigteGroesse = gezeigteGroesse();
    }

    void abgleichen(Anlass anlass)
    {
        if (m_innen || familie().isEmpty())
            return;
        const bool neueFamilie = familie() != m_familie;
        // Qt is still filling the lists for another face; the family list reports the end.
        if (neueFamilie && anlass != Anlass::Familie)
            return;
        m_familie = familie();
        const Stil stil = gezeigterStil();
        if (m_neuGesetzt) {
            // Each part that now shows otherwise was asked for; the rest stays.
            m_neuGesetzt = false;
            if (stil.fett != m_gezeigterStil.fett)
                m_wunschStil.fett = stil.fett;
            if (stil.kursiv != m_gezeigterStil.kursiv)
                m_wunschStil.kursiv = stil.kursiv;
            if (gezeigteGroesse() != m_gezeigteGroesse && gezeigteGroesse() > 0)
                m_wunschGroesse = gezeigteGroesse();
        } else if (neueFamilie) {
            wunschZeigen();
        } else if (anlass == Anlass::Stil) {
            // Setting a font fills the list twice: the same style reported again is no pick.
            if (stil != m_gezeigterStil)
                m_wunschStil = stil;
            groesseZeigen();
        } else if (anlass == Anlass::Groesse && gezeigteGroesse() > 0) {
            m_wunschGroesse = gezeigteGroesse();
        }
        merken();
    }

    void wunschZeigen()
    {
        if (gezeigterStil() != m_wunschStil) {
            const int zeile = passenderStil(*m_teile.stile, familie(), m_wunschStil);
            if (zeile >= 0 && zeile != m_teile.stile->currentIndex().row()) {
                m_innen = true;
                m_teile.stile->setCurrentIndex(m_teile.stile->model()->index(zeile, 0));
                m_innen = false;
            }
        }
        groesseZeigen();
    }

    void groesseZeigen()
    {
        const QString text = QString::number(m_wunschGroesse);
        if (m_teile.groesse->text() == text)
            return;
        m_innen = true;
        // Through an empty field: Qt redraws its sample only when the number it holds changes.
        m_teile.groesse->setText(QString());
        m_teile.groesse->setText(text);
        m_innen = false;
    }

    Schriftdialogteile m_teile;
    Schriftwerte m_start;
    Stil m_wunschStil;
    int m_wunschGroesse;
    QString m_anfangsfamilie;
    QString m_familie;
    Stil m_gezeigterStil;
    int m_gezeigteGroesse = 0;
    bool m_neuGesetzt = false;
    bool m_innen = false;
};

} // namespace

std::optional<Schriftwerte> schriftdialog(QWidget* eltern, const Schriftwerte& start, const QString& titel)
{
    // On the heap: the program may end while the dialog is open, and its owner with it.
    const QPointer<QFontDialog> dialog = new QFontDialog(schriftBauen(start), eltern);
    dialog->setWindowTitle(titel);
    const Schriftdialogteile teile = schriftdialogteile(*dialog);
    // Without the lists (another Qt) the dialog's own answer stands.
    const Stilwaechter* waechter = teile.familien ? new Stilwaechter(*dialog, teile, start) : nullptr;
    const bool ok = dialog->exec() == QDialog::Accepted && dialog;
    std::optional<Schriftwerte> antwort;
    if (ok)
        antwort = waechter ? waechter->antwort(dialog->selectedFont()) : schriftwerte(dialog->selectedFont(), start.farbe);
    delete dialog.data();
    return antwort;
}

} // namespace vetlon
