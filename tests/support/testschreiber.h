#pragma once
// The real file writer, with failures played where a test needs them: tests run as root, where
// permissions cannot make a write fail. It also lists the writes that completed.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/dateischreiber.h"
#include "platform/textdatei.h"

namespace vetlon {

class Testschreiber : public Dateischreiber {
public:
    // Asked with the target's path at every step of a write: creating the temporary file, each
    // piece written, and the rename. A text fails that step with it.
    std::function<QString(const QString& pfad)> fehler;
    // The targets of the completed writes, in order.
    QStringList geschrieben;

    // Completed writes of files whose path ends with `endung` (all files when empty).
    int schreibvorgaenge(const QString& endung = {}) const
    {
        int n = 0;
        for (const QString& pfad : geschrieben)
            n += pfad.endsWith(endung);
        return n;
    }

    // Every step of a write to `pfad` (to any file when empty) fails with `text`; other files
    // are written.
    void sperren(const QString& pfad = {}, const QString& text = QStringLiteral("Zugriff verweigert"))
    {
        fehler = [pfad, text](const QString& p) { return pfad.isEmpty() || p == pfad ? text : QString(); };
    }

    std::unique_ptr<Schreibdatei> oeffnen(const QString& pfad, QString& fehlertext, const QString& vorbild) override
    {
        if (const QString f = gestoert(pfad); !f.isEmpty()) {
            fehlertext = f;
            return nullptr;
        }
        std::unique_ptr<Schreibdatei> echt = m_echt.oeffnen(pfad, fehlertext, vorbild);
        if (!echt)
            return nullptr;
        return std::make_unique<Datei>(*this, pfad, std::move(echt));
    }

private:
    class Datei : public Schreibdatei {
    public:
        Datei(Testschreiber& schreiber, QString pfad, std::unique_ptr<Schreibdatei> echt)
            : m_schreiber(schreiber), m_pfad(std::move(pfad)), m_echt(std::move(echt))
        {
        }
        QString anhaengen(const QByteArray& daten) override
        {
            const QString f = m_schreiber.gestoert(m_pfad);
            return f.isEmpty() ? m_echt->anhaengen(daten) : f;
        }
        QString uebernehmen() override
        {
            QString f = m_schreiber.gestoert(m_pfad);
            if (f.isEmpty())
                f = m_echt->uebernehmen();
            if (f.isEmpty())
                m_schreiber.geschrieben << m_pfad;
            return f;
        }

    private:
        Testschreiber& m_schreiber;
        QString m_pfad;
        std::unique_ptr<Schreibdatei> m_echt;
    };

    QString gestoert(const QString& pfad) const { return fehler ? fehler(pfad) : QString(); }

    QtDateischreiber m_echt;
};

// Writes a file a test starts from, as the program writes a new one.
inline Schreibergebnis textdateiAnlegen(const QString& pfad, const QStringList& zeilen)
{
    QtDateischreiber schreiber;
    return textdateiSchreiben(schreiber, pfad, zeilen);
}

} // namespace vetlon
