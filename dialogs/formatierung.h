#pragma once
#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>

namespace vetlon {

// The program's own German format settings. Every conversion between dates, times and numbers
// and the text of the appointment file or the dialogs goes through them, whatever locale the
// user has chosen.
struct Formatierung {
    int waehrungsformat = 3;
    int negativesWaehrungsformat = 8;
    int waehrungsstellen = 2;
    QChar tausendertrenner = QLatin1Char('.');
    QChar dezimaltrenner = QLatin1Char(',');
    QChar datumstrenner = QLatin1Char('.');
    QString kurzesDatum = QStringLiteral("dd.MM.yyyy");
    QString langesDatum = QStringLiteral("dddd, d. MMMM yyyy");
    QChar zeittrenner = QLatin1Char(':');
    QString vormittag;
    QString nachmittag;
    QString kurzeZeit = QStringLiteral("hh:mm");
    QString langeZeit = QStringLiteral("hh:mm:ss");
    QLocale sprache{QLocale::German, QLocale::Germany};

    static Formatierung deutsch() { return Formatierung{}; }

    QString datum(const QDate& d) const { return sprache.toString(d, kurzesDatum); }
    QString langesDatumText(const QDate& d) const { return sprache.toString(d, langesDatum); }
    // An invalid date when the text is no date of the short form.
    QDate datumAus(const QString& text) const { return QDate::fromString(text.trimmed(), kurzesDatum); }
    QString zahl(double wert, int stellen) const
    {
        QString s = QString::number(wert, 'f', stellen);
        s.replace(QLatin1Char('.'), dezimaltrenner);
        return s;
    }
};

} // namespace vetlon
