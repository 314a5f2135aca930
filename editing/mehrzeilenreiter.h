#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QStyleOptionTab;
class QStylePainter;

namespace vetlon {

// A tab strip that breaks its tabs into as many rows as its width needs, so that every tab
// stays in sight: no scroll arrows, and the height follows the number of rows. Rows with
// more than one line are stretched to the full width. A click selects a tab without taking
// the keyboard focus; each tab's mnemonic (Alt+letter) selects it as in an ordinary tab bar.
class Mehrzeilenreiter : public QWidget {
    Q_OBJECT
public:
    explicit Mehrzeilenreiter(QWidget* parent = nullptr);

    int addTab(const QString& text);
    int count() const { return int(m_reiter.size()); }
    int currentIndex() const { return m_aktuell; }
    QString tabText(int index) const;
    // Where a tab stands at the present width; empty for an index out of range.
    QRect tabRect(int index) const;
    // The tab under a point, or -1.
    int tabAt(const QPoint& punkt) const;
    // The number of rows at the present width.
    int reihen() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;

public slots:
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    struct Reiter {
        QString text;
        int kuerzel = 0;  // the grabbed mnemonic shortcut
    };
    struct Anordnung {
        QList<QRect> rechtecke;
        QList<int> reihe;  // row of each tab
        int reihen = 0;
    };
    // The tabs' sizes and the arrangement depend only on the captions, the font, the style and
    // the width: they are worked out once for each and kept until one of these changes.
    const QList<QSize>& reitergroessen() const;
    int reihenhoehe() const;
    Anordnung anordnen(int breite) const;
    const Anordnung& anordnung() const;  // at the present width
    void vergessen();
    void optionFuellen(QStyleOptionTab& option, int index, const Anordnung& a) const;
    void reiterZeichnen(QStylePainter& p, int index, const Anordnung& a) const;

    QList<Reiter> m_reiter;
    int m_aktuell = -1;
    int m_unterMaus = -1;
    mutable QList<QSize> m_groessen;  // empty: to be measured
    mutable Anordnung m_anordnung;
    mutable int m_anordnungsbreite = -1;  // -1: to be arranged
};

} // namespace vetlon
