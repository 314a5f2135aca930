#pragma once
#include <QWidget>

class QTabBar;
class QToolButton;

namespace vetlon {

// A tab row that scrolls by whole tabs, as desktop tab controls do: too wide for its place, it
// shows two arrows at its right end, and the first tab in view always stands whole at its left
// edge (only the last one may run under the arrows). The chosen tab is brought whole into view
// when it changes, when its caption changes and when the row is resized; the arrows move the
// row by one tab. It asks no more width than its arrows and a little of a tab, so it never
// widens its window. Qt's own tab bar scrolls by pixels and cuts the first caption in view; here
// it always has room for every tab and is moved behind a view of the row's width.
class Reiterzeile : public QWidget {
    Q_OBJECT
public:
    // Takes `reiter` into the row; its tabs keep their natural widths.
    Reiterzeile(QTabBar* reiter, QWidget* parent);

    QTabBar* reiter() const { return m_reiter; }
    // The first tab in view.
    int ersterReiter() const { return m_erster; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Lays out view, tab bar and arrows; with `gewaehltenZeigen` the chosen tab is brought whole
    // into view first.
    void anordnen(bool gewaehltenZeigen);
    void blaettern(int richtung);
    // The width the tabs have in view beside the arrows, when they are needed.
    int sichtbreite() const;
    bool mussRollen() const;

    QTabBar* m_reiter;
    QWidget* m_sicht;
    QToolButton* m_links;
    QToolButton* m_rechts;
    int m_erster = 0;
};

} // namespace vetlon
